/*
 * Turns the first touch into an aim on the ground. A press creates the marker, each later frame
 * moves it by a ray from the camera, and lifting the finger or leaving the ground ends the aim
 * through DestroyTarget, which tells the interface whether to fire or cancel.
 */
#include "battle/WarfareZone.h"

#include "battle/BattleLayer.h"
#include "battle/MainController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

constexpr float kRayLength = 500;
constexpr float kMarkerHeight = 0.05f;

}  // namespace

void WarfareZone::OnStart() {
    enabledCamera = Object::FindWithTag(MainController::IsAtHome() ? "CameraDefence" : "CameraAttack")->Get<Camera>();
}

void WarfareZone::OnEnable() {
    // The object is shown again for each aim, so a touch remembered from the last one must not
    // count.
    fingerSeen_ = false;
}

// Only the warfare layer stops the ray. The marker height replaces the height that was hit, so the
// result is flat even on uneven ground.
std::optional<Vec3> WarfareZone::PickGround() const {
    const auto hit = Physics::Raycast(enabledCamera->ScreenRay(Input::PointerPosition()), kRayLength,
                                      Physics::MaskOf(BattleLayer::kWarfare));
    if (!hit) return std::nullopt;
    return Vec3(hit->point.x, kMarkerHeight, hit->point.z);
}

void WarfareZone::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches()[0];
    // The finger that pressed the weapon's button was down before the aiming began, and its lifting is not ours.
    if (touch.phase == TouchPhase::Began) {
        const List<Object*> hits = Interface::HitAll(touch.position);
        fingerSeen_ = true;
        fingerOnWidget_ = !hits.empty() && !hits[0]->IsWithin(Owner());
    }
    if (!fingerSeen_) return;
    // A finger on another button or on a window puts no marker down, so its lifting gives the aim up.
    const std::optional<Vec3> ground = fingerOnWidget_ ? std::nullopt : PickGround();

    if (touch.phase == TouchPhase::Began && ground) {
        // The new marker takes the handle before the old one is destroyed, so a second press never
        // leaves two.
        Destroy(std::exchange(targetObject, Instantiate(prefabTarget, *ground, Euler(90, 0, 0))));
        touchStarted = true;
    } else if (touch.IsOver()) {
        // Firing needs a marker, ground under the finger and a regular end of the touch. The
        // cancelling call after it reaches the interface only if a shooting flag is still set.
        if (touchStarted && ground && touch.phase == TouchPhase::Ended) DestroyTarget(false, positionTarget = *ground);
        DestroyTarget(true, kZero);
    }

    if (!touchStarted) return;
    if (ground) {
        targetObject->SetPosition(positionTarget = *ground);
    } else {
        // Sliding off the ground ends the aim for good, since only a new press creates a marker.
        DestroyTarget(true, kZero);
    }
}

void WarfareZone::DestroyTarget(bool isCanceled, Vec3 position) {
    Destroy(targetObject);
    touchStarted = false;
    if (UIController::IsShootingCatapult) {
        uiController->FinishedCatapultShoot(isCanceled, position);
    } else if (UIController::IsShootingPower) {
        uiController->FinishedPowerShoot(isCanceled, position);
    }
}

}  // namespace vallum
