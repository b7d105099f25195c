/*
 * Walks the player through one purchase in the general's window and then out of it. OnStart
 * decides whether there are points enough to begin; after that the base class moves from step to
 * step as popups close and the window's signals arrive. The window is locked at the welcome, and
 * the closing step settles the lock anew.
 */
#include "tutorials/GeneralTutorialController.h"

#include "data/PlayerPrefsController.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "interface/UIGeneralTechnology.h"
#include "menus/UIUnlockPopupGeneric.h"

namespace vallum {
namespace {

constexpr int kPointsNeeded = 2;

}  // namespace

void GeneralTutorialController::OnCreate() {
    QuarnInjector::the().SetObject<GeneralTutorialController>(this);
    Tutorial::OnCreate();
}

void GeneralTutorialController::OnStart() {
    uiGeneralTechnology = Inject<UIGeneralTechnology>();
    // With 0 or 1 points nothing is stored, so a later opening tries again.
    if (PlayerPrefsController::playerExpPoints() < kPointsNeeded) return RemoveAllExtraCanvases();
    ActivateTutorial();
}

void GeneralTutorialController::OnDestroy() {
    QuarnInjector::the().RemoveObject<GeneralTutorialController>();
}

void GeneralTutorialController::RemoveAllExtraCanvases() {
    DestroyCanvasAndRaycaster(uiGeneralTechnology->descriptionPanel);
}

void GeneralTutorialController::ActivateStep(int step) {
    switch (step) {
        case kWelcome:
            Report("tutorial_general_step_01");
            uiGeneralTechnology->lockWindow = true;
            return CreateStepPopup(kWelcome);
        case kBuyPower: return AskForPower();
        case kClose: return AskToClose();
        case kDone: Report("tutorial_general_step_03"); return ClearGlow();
    }
}

void GeneralTutorialController::AskForPower() {
    // A power that is already trained may cost more than the player has.
    if (!uiGeneralTechnology->buttonUpgrade->interactable()) return ContinueTutorial();
    CreateStepPopup(kBuyPower);
    CanvasFrontlineUtil::SendUIInstanceToFront(*uiGeneralTechnology->descriptionPanel);
    AnimateButtonGlow(*imageUpgradeGlow, true);
    uiGeneralTechnology->onPowerUpgrade.AddSingleCallback({this, &GeneralTutorialController::OnBattlehornUpgrade});
}

void GeneralTutorialController::OnBattlehornUpgrade() {
    // Closing the popup may have ended this step already. The index is then kClose, and a later
    // purchase must not push it on to kDone.
    if (currentTutorialIndex == kBuyPower) ContinueTutorial();
}

void GeneralTutorialController::AskToClose() {
    Report("tutorial_general_step_02");
    ClearStage();
    AnimateButtonGlow(*imageCloseGlow, true);
    // The announcement of a new power unlocks the window as it closes.
    uiGeneralTechnology->lockWindow = Inject<UIUnlockPopupGeneric>() != nullptr;
    ContinueOn(uiGeneralTechnology->onClosePopup);
    // Stored before the window closes, so leaving now does not bring the tutorial back. The
    // present index stays at kClose, and the signal can still lead to kDone.
    SaveTutorialCompleted();
}

}  // namespace vallum
