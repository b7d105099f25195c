#include "battle/Touch_Battle.h"

#include "battle/MainController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

/// How far the camera may go to the left and to the right, zoomed out and zoomed in, and the x from which a figure is
/// out of the picture even then, on the widest screen.
struct Limits {
    float leftOut, leftIn, rightOut, rightIn, outOfSight;
};
constexpr Limits kHomeLimits{Touch_Battle::CAMERA_LIMIT_LEFT, 52.5f, 72, 76, 78};
constexpr Limits kInvasionLimits{Touch_Battle::CAMERA_LIMIT_LEFT, 53, 85, 88.8f, 91};
constexpr float kWallView = 61;

const Limits& LimitsHere() {
    return MainController::IsAtHome() ? kHomeLimits : kInvasionLimits;
}

}  // namespace

void Touch_Battle::OnCreate() {
    const bool invasion = MainController::worldScreen == WorldScreen::Attack;
    cameraTransform = Object::FindWithTag(invasion ? "CameraAttack" : "CameraDefence");
    myCamera = cameraTransform->Get<Camera>();
    // Canvases in the world are seen through the one camera that stays on.
    Object::FindWithTag(invasion ? "CameraDefence" : "CameraAttack")->SetActive(false);
    QuarnInjector::the().SetObject<Touch_Battle>(this);
}

void Touch_Battle::OnDestroy() {
    QuarnInjector::the().RemoveObject<Touch_Battle>();
}

void Touch_Battle::OnFrame() {
    if (!IsWindowBigOpen && isTouchingBackground && Input::Touches().Count() == 1) Pan();

    if (std::abs(accumulatedMovementX) > accumulatedThreshold) {
        // In a very long frame the glide ends, instead of swinging back.
        amountMove = accumulatedMovementX * std::min(Time::UnscaledDelta(), 1 / speedResistance);
        accumulatedMovementX -= amountMove * speedResistance;
    } else {
        amountMove = accumulatedMovementX = 0;
    }
}

void Touch_Battle::Pan() {
    const Touch& touch = Input::Touches()[0];
    if (touch.phase == TouchPhase::Began) accumulatedMovementX = 0;
    const float speed = touch.delta.x / Screen::Width() / Time::UnscaledDelta();
    if (!std::isfinite(speed) || speed == 0) return;

    // The two cameras look at the field from opposite sides.
    const float push = MainController::IsAtHome() ? -speed : speed;
    if (push * accumulatedMovementX < 0) accumulatedMovementX = 0;
    accumulatedMovementX += push;
    if (MainController::IsAtHome()) onScreenMoveRight.Dispatch(accumulatedMovementX);
}

float Touch_Battle::OutOfSightX() {
    return LimitsHere().outOfSight;
}

void Touch_Battle::OnAfterFrame() {
    const Limits& limits = LimitsHere();
    const float zoom = InverseLerp(_zoomMax, _zoomMin, myCamera->fieldOfView);
    Vec3 position = cameraTransform->LocalPosition();
    position.x = Clamp(position.x + amountMove * speedScroll, Lerp(limits.leftOut, limits.leftIn, zoom),
                       Lerp(limits.rightOut, limits.rightIn, zoom));
    cameraTransform->SetLocalPosition(position);
}

void Touch_Battle::MoveCameraToSpawnPoint() {
    accumulatedMovementX = (cameraTransform->Position().x - CAMERA_LIMIT_LEFT) * -0.85f;
}

void Touch_Battle::MoveCameraToWalls() {
    accumulatedMovementX = (cameraTransform->Position().x - kWallView) * -0.55f;
}

}  // namespace vallum
