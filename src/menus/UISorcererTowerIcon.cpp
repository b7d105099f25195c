/*
 * Keeps the tower's icon in step with the controller's status, which it also advances: OnFrame
 * draws a finished potion once and then turns kFinished into kAnnounced, after which
 * UpdateIconStatus leaves the icon alone. The camera glide is guarded by sorcererTowerCameraMoved,
 * a flag that lives outside the icon. The announcement window glides to the same place but neither
 * reads nor sets that flag.
 */
#include "menus/UISorcererTowerIcon.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "engine/ui/Image.h"
#include "framework/QuarnInjector.h"
#include "menus/SorcererTowerController.h"

namespace vallum {
namespace {

using ConfigPrefsController::sorcererTowerCameraMoved;
using Tower = SorcererTowerController;

constexpr float kBusyFillPerFrame = 0.01f;
constexpr float kCameraAtTower = Touch_Battle::CAMERA_LIMIT_LEFT;

}  // namespace

void UISorcererTowerIcon::OnCreate() {
    QuarnInjector::the().SetObject<UISorcererTowerIcon>(this);
}

void UISorcererTowerIcon::OnDestroy() {
    QuarnInjector::the().RemoveObject<UISorcererTowerIcon>();
    // A glide that was under way ends with the scene.
    CameraMovedCompleted();
}

void UISorcererTowerIcon::OnFrame() {
    int& status = sorcererTowerController->status;
    if (MainController::worldScreen != WorldScreen::Upgrade || status == Tower::kIdle) return;
    UpdateIconStatus();
    // This has to follow UpdateIconStatus, which returns early on kAnnounced and would never draw
    // the finished state.
    if (status == Tower::kFinished) status = Tower::kAnnounced;
}

void UISorcererTowerIcon::UpdateIconStatus() {
    const int status = sorcererTowerController->status;
    if (status == Tower::kAnnounced) return;
    if (status == Tower::kCrafting) {
        // The ring grows by a hundredth each frame and starts again at 0 once past 1, so it shows
        // activity and not the real progress of the craft.
        const float fill = imageButtonFill->fillAmount + kBusyFillPerFrame;
        ShowState(true, false, fill > 1 ? 0 : fill);
    } else {
        const bool finished = status == Tower::kFinished;
        ShowState(finished, finished, finished ? 1 : 0);
    }
    SetIconGlow(status != Tower::kCrafting);
}

void UISorcererTowerIcon::OnGlowing() {
    if (sorcererTowerController->status != Tower::kFinished || !PlayerPrefsController::sorcererTowerTutorialDone())
        return;
    // The exchange sets the flag and tells whether it was set before, so a second glow during a
    // glide starts no second one.
    if (!std::exchange(sorcererTowerCameraMoved, true)) MoveCamera();
}

void UISorcererTowerIcon::MoveCamera() {
    Economy::GlideHomeCamera(kCameraAtTower, 1, {this, &UISorcererTowerIcon::CameraMovedCompleted});
}

void UISorcererTowerIcon::CameraMovedCompleted() {
    sorcererTowerCameraMoved = false;
}

void UISorcererTowerUnlocked::OnStart() {
    Touch_Battle::IsWindowSmallOpen = true;
}

void UISorcererTowerUnlocked::CloseWindow() {
    PlaySound(SfxUI::ClickDefault);
    MoveCamera();
    Touch_Battle::IsWindowSmallOpen = false;
    Owner().SetActive(false);
}

void UISorcererTowerUnlocked::MoveCamera() {
    Economy::GlideHomeCamera(kCameraAtTower, 0);
}

}  // namespace vallum
