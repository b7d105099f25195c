/*
 * Pans the map camera with one finger and pushes it back whenever its view crosses the map's edge.
 * Every move goes through MoveBy, which also notes the position that OnDestroy stores for the next
 * visit.
 */
#include "map/Touch_Map.h"

#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "framework/QuarnInjector.h"
#include "tutorials/UIWindowTutorial.h"

namespace vallum {
namespace {

const Rect kMap{{-15.3f, -10}, {15.3f, 10.3f}};

}  // namespace

void Touch_Map::OnCreate() {
    QuarnInjector::the().SetObject<Touch_Map>(this);
    UpdateCameraPosition();
}

void Touch_Map::OnFrame() {
    if (IsWindowOpen || UIWindowTutorial::WindowOpen) {
        // Forgets the finger, so a swipe begun before the window opened does not carry on once it
        // closes.
        touchIndex = -1;
        return;
    }
    if (Input::Touches().Count() == 1) Follow(Input::Touches().front());
    KeepOnMap();
}

void Touch_Map::OnDestroy() {
    PlayerPrefsController::SaveMapCameraPosition(position_.x, position_.y);
}

void Touch_Map::UpdateCameraPosition() {
    if (Prefs::HasKey("cameraX") && Prefs::HasKey("cameraY")) {
        PlayerPrefsController::LoadMapCameraPosition(myCamera->Owner());
    }
    // Runs without a stored place too, and through MoveBy it fills position_ even when nothing has
    // to be shifted.
    KeepOnMap();
}

void Touch_Map::LookAt(Vec2 point) {
    MoveBy(point - Vec2(myCamera->Owner().LocalPosition()));
    KeepOnMap();
}

void Touch_Map::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        start_ = touch.position;
        touchIndex = touch.finger;
    } else if (touch.phase == TouchPhase::Moved && touch.finger == touchIndex) {
        // At _zoomMax the factor is 0 and gives moveSpeedMax, at _zoomMin it is 1 and gives
        // moveSpeedMin.
        const float speed =
            Lerp(moveSpeedMax, moveSpeedMin, InverseLerp(_zoomMax, _zoomMin, myCamera->orthographicSize));
        // Old minus new position moves the camera against the finger. At speed 8, a swipe over
        // half the screen's height moves it 4 units.
        MoveBy((std::exchange(start_, touch.position) - touch.position) * speed / Screen::Size().y);
    } else if (touch.IsOver()) {
        touchIndex = -1;
    }
}

void Touch_Map::KeepOnMap() {
    const Vec3 low = myCamera->ScreenToWorld({0, 0, myCamera->nearPlane});
    const Vec3 high = myCamera->ScreenToWorld({Screen::Size(), myCamera->nearPlane});
    // A left edge at -16 shifts the camera by 0.7. Should the view be larger than the map, the
    // left and the top edge take precedence.
    MoveBy({low.x < kMap.min.x ? kMap.min.x - low.x : std::min(kMap.max.x - high.x, 0.0f),
            high.y > kMap.max.y ? kMap.max.y - high.y : std::max(kMap.min.y - low.y, 0.0f)});
}

void Touch_Map::MoveBy(Vec2 offset) {
    Object& camera = myCamera->Owner();
    camera.SetLocalPosition(camera.LocalPosition() + Vec3(offset, 0));
    position_ = camera.LocalPosition();
}

}  // namespace vallum
