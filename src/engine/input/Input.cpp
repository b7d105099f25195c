/*
 * Collects input as it is fed and hands it out frame by frame. The feeding functions only fill
 * queues; `BeginFrame` swaps them in, so what the game reads stays the same for the whole frame.
 * Touch events are replayed one at a time onto the list of live touches, and those that come too
 * early stay queued for the next frame.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Log.h"

namespace vallum::Input {
namespace {

struct Keyboard {
    List<Key> keys;
    std::string text;
    float wheel = 0;
};

Keyboard fed, current;
List<Touch> fedTouches, touches;
Vec2 pointer{0};
List<Callback<>> backKeyCaptors;

/// Returns false when the event has to wait for a later frame, because its finger began or ended in this one.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
    } else {
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        // A cancel event carries no position of its own, so the touch keeps its last one.
        if (event.phase != TouchPhase::Canceled) {
            // Several moves in one frame add up, so `delta` covers the whole way since the last
            // frame.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        if (event.IsOver()) {
            touch->phase = event.phase;
        } else if (touch->delta != Vec2(0)) {
            touch->phase = TouchPhase::Moved;
        }
    }
    if (event.finger == 0 && event.phase != TouchPhase::Canceled) pointer = event.position;
    return true;
}

}  // namespace

const List<Touch>& Touches() {
    return touches;
}

bool Pressed(Key key) {
    return current.keys.Contains(key);
}

void CaptureBackKey(Callback<> handler) {
    backKeyCaptors.push_back(std::move(handler));
}

float Wheel() {
    return current.wheel;
}

Vec2 PointerPosition() {
    return pointer;
}

const std::string& TypedText() {
    return current.text;
}

void FeedTouchDown(int finger, Vec2 position) {
    fedTouches.push_back({finger, TouchPhase::Began, position});
}

void FeedTouchMove(int finger, Vec2 position) {
    fedTouches.push_back({finger, TouchPhase::Moved, position});
}

void FeedTouchUp(int finger, Vec2 position) {
    fedTouches.push_back({finger, TouchPhase::Ended, position});
}

void FeedKey(Key key) {
    fed.keys.push_back(key);
}

void FeedWheel(float notches) {
    fed.wheel += notches;
}

void FeedText(std::string_view text) {
    fed.text += text;
}

void CancelTouches() {
    // Waiting events are dropped first; a queued touch that never began is thus never seen by the
    // game.
    fedTouches.clear();
    for (const Touch& touch : touches) fedTouches.push_back({touch.finger, TouchPhase::Canceled});
}

void BeginFrame() {
    current = std::exchange(fed, {});
    std::erase_if(backKeyCaptors, [](const Callback<>& captor) { return !captor; });
    // The key is erased before the handler runs, so `Pressed` does not report it. The handler is
    // called through a copy, because it may itself capture the key and make the list reallocate.
    if (!backKeyCaptors.empty() && std::erase(current.keys, Key::Back) > 0) Guarded(Callback(backKeyCaptors.back()));

    // Touches that ended were visible for the last frame and go now, before new events could reuse
    // their finger.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    for (const Touch& event : std::exchange(fedTouches, {})) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. A down, move and up fed together give `Began` now; the move and the up follow in the
        // next frame.
        const bool fingerWaits = std::ranges::count(fedTouches, event.finger, &Touch::finger) > 0;
        if (fingerWaits || !Apply(event)) fedTouches.push_back(event);
    }
}

}  // namespace vallum::Input
