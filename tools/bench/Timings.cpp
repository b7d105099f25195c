/*
 * Times a stretch of play through a hook that Hands calls after each frame, and sums the times up
 * as statistics. Take fills the list and sorts it once, and Percentile relies on that order. Mean
 * and Percentile need at least one frame.
 */
#include "bench/Timings.h"

#include <fmt/core.h>

#include <chrono>
#include <numeric>
#include <utility>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "pilot/Hands.h"

namespace vallum {

Timings Timings::Take(const std::function<void()>& play, bool drawn) {
    using Clock = std::chrono::steady_clock;
    Timings timings;
    Clock::time_point start = Clock::now();
    Hands::SetAfterFrame([&] {
        // As in a game that cannot keep up: each frame is shown once the next one is gathered.
        if (drawn) Renderer::DrawFrame();
        // One reading ends a frame and starts the next, so no time between frames is lost. The
        // drawing above falls within the frame.
        const Clock::time_point now = Clock::now();
        timings.times_.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(start, now)).count());
    });
    play();
    // The hook refers to local variables, so it must be gone before they are.
    Hands::SetAfterFrame(nullptr);
    std::ranges::sort(timings.times_);
    return timings;
}

double Timings::Mean() const {
    return std::accumulate(times_.begin(), times_.end(), 0.0) / times_.Count();
}

double Timings::Percentile(int percent) const {
    // Of 600 figures, 99 percent picks index 599 * 99 / 100 = 593, and 100 percent the last, which
    // is the longest.
    return times_[(times_.Count() - 1) * percent / 100];
}

double Timings::Duration() const {
    double seconds = 0;
    // At a target of 30 frames a second, a frame of 10 ms counts as 33.3 ms and one of 50 ms as it
    // is.
    for (const double time : times_) seconds += std::max(time / 1000, 1.0 / Application::TargetFrameRate());
    return seconds;
}

void Timings::Print(std::string_view name) const {
    fmt::print("{:<26} mean {:7.3f} ms   median {:7.3f} ms   99th percentile {:7.3f} ms\n", name, Mean(),
               Percentile(50), Percentile(99));
}

}  // namespace vallum
