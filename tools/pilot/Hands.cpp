#include "pilot/Hands.h"

#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspector.h"

namespace vallum::Hands {
namespace {

std::function<void()> afterFrame;

int FramesIn(float seconds) {
    return CeilToInt(seconds * Application::TargetFrameRate() - 1e-3);
}

}  // namespace

void Frame() {
    if (!Application::QuitRequested()) Loop::Frame(1.0f / Application::TargetFrameRate());
    if (afterFrame) afterFrame();
}

void SetAfterFrame(std::function<void()> action) {
    afterFrame = std::move(action);
}

void Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || Application::QuitRequested()) return false;
        Frame();
    }
    return true;
}

void Away(double seconds) {
    Loop::SetFocused(false);
    Loop::SetPaused(true);
    Time::PassInBackground(seconds);
    Loop::SetPaused(false);
    Loop::SetFocused(true);
    Frame();
}

void Tap(Vec2 point) {
    Drag(point, point, 0);
}

bool TryTap(std::string_view widget) {
    const auto point = Inspector::TapPoint(widget);
    if (point) Tap(*point);
    return point.has_value();
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedTouchDown(0, from);
    Frame();
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedTouchMove(0, from + (to - from) * (static_cast<float>(frame) / frames));
        Frame();
    }
    Input::FeedTouchUp(0, to);
    Frame();
    // One more, in which whatever the touch opened begins to run.
    Frame();
}

void Back() {
    Input::FeedKey(Key::Back);
    Frame();
    Frame();
}

}  // namespace vallum::Hands
