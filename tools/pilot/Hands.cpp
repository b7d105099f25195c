#include "pilot/Hands.h"

#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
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

void Gesture(int fingers, float travel, float seconds) {
    const auto feedAll = [&](void (*feed)(int, Vec2), float progress) {
        for (int finger = 0; finger < fingers; ++finger) {
            feed(finger, Screen::Size() * Vec2(0.5f + 0.05f * finger, 0.3f) + Vec2(0, travel * progress));
        }
        Frame();
    };
    feedAll(Input::FeedTouchDown, 0);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) feedAll(Input::FeedTouchMove, static_cast<float>(frame) / frames);
    feedAll(Input::FeedTouchUp, 1);
    Frame();
}

bool TryType(std::string_view field, std::string_view text) {
    const List<WidgetReport> widgets = Inspector::Widgets();
    const auto widget = std::ranges::find(widgets, field, &WidgetReport::name);
    const Handle<InputField> input = widget == widgets.end() ? nullptr : widget->object->Get<InputField>();
    if (!input || !TryTap(field)) return false;
    for (std::size_t letters = input->text().size(); letters > 0; --letters) {
        Input::FeedKey(Key::Backspace);
        Frame();
    }
    Input::FeedText(text);
    Input::FeedKey(Key::Enter);
    Frame();
    return true;
}

void Back() {
    Input::FeedKey(Key::Back);
    Frame();
    Frame();
}

}  // namespace vallum::Hands
