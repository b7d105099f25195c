#pragma once

#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"

namespace vallum {

/// Shows or hides its target when two fingers are held still on the screen.
class DebugEnableDisable : public Behaviour {
public:
    Handle<Object> target;
    int gestureTouchCount = 2;
    float showPressTime = 0.5f;
    /// With the state that the target is about to take.
    QuarnTypedSignal<bool> switchSignal;

    void Switch();

    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnFrame() override;

private:
    /// True once for each completed hold.
    bool isGestureDone();

    bool gestureStarted = false;
    float gestureLength = 0;
};

}  // namespace vallum
