#pragma once

#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"

namespace vallum {

class Camera;

/// Pans the battle camera with one finger, with inertia, between limits. It also holds the two flags by which the
/// windows of the battle scene say that they are open; the last writer wins.
class Touch_Battle : public Behaviour {
public:
    static constexpr float CAMERA_LIMIT_LEFT = 54;

    static inline bool IsWindowBigOpen = false;
    static inline bool IsWindowSmallOpen = false;

    /// On the present screen, wherever the camera stands, nothing beyond this x is in the picture.
    static float OutOfSightX();

    /// The field of view at full zoom-in and at full zoom-out.
    float _zoomMin = 12, _zoomMax = 19;
    float accumulatedThreshold = 0.001f;
    float speedScroll = 7.5f;
    float speedResistance = 5.5f;

    Handle<Object> cameraTransform;
    Handle<Camera> myCamera;
    /// The pan's velocity, in screen widths a second.
    float accumulatedMovementX = 0;
    QuarnTypedSignal<float> onScreenMoveRight;

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void TouchingBackground(bool isTouching) { isTouchingBackground = isTouching; }
    void MoveCameraToSpawnPoint();
    void MoveCameraToWalls();

private:
    void Pan();

    bool isTouchingBackground = false;
    float amountMove = 0;
};

}  // namespace vallum
