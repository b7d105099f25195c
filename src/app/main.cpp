/*
 * Opens the window, starts the game, runs its frame loop and closes everything in order. The
 * command line is parsed before anything opens, so a bad option or a request for help ends the
 * program without a window. The loop ends on a signal, a quit request or a closed window, and all
 * three lead to the same shutdown.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/Startup.h"
#include "engine/Loop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace vallum {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// A signal handler may safely write only a few kinds of object, and this type is one of them.
volatile std::sig_atomic_t terminated = 0;

/// Runs and draws frames until the game or the player ends it. A minimised window is the game in the background.
void Run(bool debugGestures) {
    Window::Events last;
    Clock::time_point frameStart = Clock::now();
    while (!terminated && !Application::QuitRequested()) {
        // At 60 frames a second this waits until about 16.7 ms after the last frame began; if that
        // moment has passed, it returns at once.
        std::this_thread::sleep_until(frameStart + Duration(1.0 / Application::TargetFrameRate()));
        const Clock::time_point now = Clock::now();
        const double seconds = Duration(now - std::exchange(frameStart, now)).count();

        const Window::Events events = Window::PollEvents(debugGestures);
        if (events.closeRequested) return;
        // The time measured passed under the previous state, so it is last that decides whether it
        // was spent in the background.
        if (last.minimized) Time::PassInBackground(seconds);
        if (events.focused != last.focused) Loop::SetFocused(events.focused);
        // The turn in which the window is minimised or restored draws no frame. The time spent
        // away therefore never reaches Loop::Frame as one huge step.
        if (events.minimized != last.minimized) {
            Input::CancelTouches();
            Audio::SetPaused(events.minimized);
            Loop::SetPaused(events.minimized);
        } else if (!events.minimized) {
            Loop::Frame(static_cast<float>(seconds));
            Guarded(Renderer::DrawFrame);
            // With time to spare the frame is shown at once. Otherwise the next one is gathered while its pixels are
            // filled, and it shows in between.
            if (Clock::now() < frameStart + Duration(1.0 / Application::TargetFrameRate())) Renderer::Show();
        }
        last = events;
    }
}

}  // namespace
}  // namespace vallum

int main(int argc, char** argv) {
    using namespace vallum;

    CLI::App commandLine("Vallum: defend your city and conquer the Roman world.", "vallum");
    Startup startup(commandLine);
    bool fullscreen = false;
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    if (const auto exitCode = startup.Parse(argc, argv)) return *exitCode;

    // The handler only sets the flag, so the loop finishes its turn and the normal shutdown below
    // still runs.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { terminated = 1; });
    Random::Seed(std::random_device()());
    try {
        Window::Open(fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
        startup.Begin();
    } catch (const std::exception& error) {
        Window::Close();
        return Startup::Fail(error.what());
    }

    Audio::Open();
    Run(startup.DebugConsole());
    // The game ends while audio and window are still open, and only then are they closed.
    Startup::End();
    Audio::Close();
    Window::Close();
    return Application::ExitCode();
}
