/*
 * Times a still touch frame by frame and flips the target once it has lasted long enough.
 */
#include "debug/DebugEnableDisable.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace vallum {

void DebugEnableDisable::OnFrame() {
    if (isGestureDone()) Switch();
}

void DebugEnableDisable::Switch() {
    const bool shown = !target->ActiveSelf();
    switchSignal.Dispatch(shown);
    target->SetActive(shown);
}

bool DebugEnableDisable::isGestureDone() {
    const List<Touch>& touches = Input::Touches();
    if (touches.Count() != gestureTouchCount) {
        gestureLength = 0;
        gestureStarted = false;
        return false;
    }
    if (touches.back().phase == TouchPhase::Began) gestureStarted = true;
    if (touches.front().IsOver()) {
        gestureLength = 0;
    } else if (touches.front().delta == Vec2(0)) {
        // Movement pauses the count without resetting it.
        gestureLength += Time::UnscaledDelta();
    }
    // The mark is spent only when the time is up; holding on then does nothing until another touch
    // begins.
    return gestureLength > showPressTime && std::exchange(gestureStarted, false);
}

}  // namespace vallum
