/*
 * Teaches the battle screen over two waves: start a wave, send a cohort, raise the wall, fight
 * again, train the swords and open the general's window. OnStart gathers the controllers that the
 * steps use, and ActivateStep picks a row of the step table. Welcome shuts the home controls,
 * later steps reopen those they need, and Finish opens them again. Most steps bind their end
 * through ContinueOn, whereas the purchases of the wall and the swords are watched by callbacks
 * that judge what was bought.
 */
#include "tutorials/TutorialController.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "interface/BattleHintController.h"
#include "interface/UIController.h"
#include "interface/UIGeneralTechnology.h"
#include "interface/UIIconManager.h"
#include "interface/UIUnitsTechnology.h"
#include "menus/CastleUpgradeController.h"
#include "menus/UIUnlockPopupGeneric.h"
#include "menus/UIWindowBonus.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
using Frontline = CanvasFrontlineUtil;

/// The last index of an older, shorter tutorial.
constexpr int kFormerLastStep = 12;
/// The level that brings the first ballista.
constexpr int kWantedWallLevel = 3;
// The popup for closing the units window bears this number although its step is row 11 of the
// table, so the step's index cannot be used to load it.
constexpr int kCloseUnitsPopup = 12;
constexpr float kTopGlowScale = 1.35f;

/// The castle panel cannot be closed until the wall is raised, so a lost first wave must not leave the player before
/// a wall that cannot be paid for.
void MakeWallAffordable() {
    const auto price = static_cast<float>(CastleTrack::Of(CastleUpgradeType::Wall).price);
    // Tops up to the price and takes nothing away: with a price of 50, a player with 20 gets 50
    // and one with 80 keeps 80. The panel is refreshed afterwards so that it is drawn from the new
    // sum.
    Progress::playerMoney = std::max(Progress::playerMoney(), price);
    Inject<UIController>()->UpdateUIUpgrade();
}

}  // namespace

void TutorialController::OnCreate() {
    QuarnInjector::the().SetObject<TutorialController>(this);
    Tutorial::OnCreate();
}

void TutorialController::OnStart() {
    mainController = Inject<MainController>();
    uiController = Inject<UIController>();
    touchBattle = Inject<Touch_Battle>();
    castleUpgradeController = Inject<CastleUpgradeController>();
    uiIconManager = Inject<UIIconManager>();
    battleHintController = Inject<BattleHintController>();
    // Without a stored language the language window comes first, and no step runs until
    // ActivateTutorial is called again.
    if (Prefs::HasKey("selectedLanguage")) {
        ActivateTutorial();
    } else {
        Instantiate("Windows/CanvasLanguage");
    }
}

void TutorialController::OnDestroy() {
    QuarnInjector::the().RemoveObject<TutorialController>();
}

void TutorialController::CheckTutorialCompleted() {
    // In the present table 12 is a step in the middle, so a stored 12 would pass for an unfinished
    // tutorial and start it over. It has to be translated before the base class compares it with
    // the last step.
    if (currentTutorialIndex == kFormerLastStep) currentTutorialIndex = kDone;
    Tutorial::CheckTutorialCompleted();
}

void TutorialController::SaveTutorialCompleted() {
    RemoveAllExtraCanvases();
    Tutorial::SaveTutorialCompleted();
    // Comes last, so that listeners find the completion stored and the extra canvases dealt with.
    tutorialCompleted.Dispatch();
}

void TutorialController::RemoveAllExtraCanvases() {
    // A tutorial that is already complete gets here from OnCreate, by way of
    // CheckTutorialCompleted and SaveTutorialCompleted, before OnStart has fetched the controller.
    if (!uiController) return;
    const UIController& ui = *uiController;
    for (const Button* button : {ui.nextWaveButton, ui.castleButton, ui.unitsButton}) {
        DestroyCanvasAndRaycaster(&button->Owner());
    }
    DestroyCanvasAndRaycaster(ui.unitSpawnPanel);
    DestroyCanvasAndRaycaster(ui.upgradeWallPanel);
}

void TutorialController::ActivateStep(int step) {
    using T = TutorialController;
    // The step index picks the row, so a step that is put in or moved needs the same change in the
    // enum.
    static constexpr Array<StepOf<T>, kDone + 1> kSteps{{
        {nullptr, &T::Welcome},
        {"tutorial_begin", &T::AskForWave},
        {"new_base_tutorial_step_01", &T::AskForCohort},
        {"new_base_tutorial_step_02", &T::WatchFirstWave},
        {"new_base_tutorial_step_04", &T::AskForCastle},
        {"new_base_tutorial_step_05", &T::AskForWall},
        {"new_base_tutorial_step_06", &T::AskToCloseCastle},
        {nullptr, &T::WatchSecondWave},
        {nullptr, &T::Praise},
        {"new_base_tutorial_step_09", &T::AskForUnits},
        {"new_base_tutorial_step_10", &T::AskForSwords},
        {"new_base_tutorial_step_11", &T::AskToCloseUnits},
        {nullptr, &T::AskForGeneral},
        {nullptr, &T::WaitForGeneral},
        {"new_base_tutorial_complete", &T::Finish},
    }};
    Run(kSteps[step]);
}

void TutorialController::Welcome() {
    CreateStepPopup(kWelcome);
    SetHomeAvailable(false);
    uiIconManager->SetActive(false);
}

void TutorialController::AskForWave() {
    CreateStepPopup(kStartWave);
    Frontline::SendUIInstanceToFront(uiController->nextWaveButton->Owner());
    uiController->SetNextWaveAvailable(true);
    // Started beside each other, these three glows are all on the list that the next
    // AnimateButtonGlow clears.
    SetNextWaveGlow(true);
    ContinueOn(mainController->onWaveStart);
}

void TutorialController::AskForCohort() {
    DestroyLastPopup();
    CreateStepPopup(kSpawnCohort);
    // Works on the popup just created, so it has to follow CreateStepPopup.
    BattleHintController::LimitFreeze(*currentPopup);
    Frontline::SendUIInstanceToFront(*uiController->unitSpawnPanel);
    AnimateButtonGlow(*imageMeleeSpawnGlow, true);
    ContinueOn(uiController->onMeleeSpawn);
    // The wave may be decided without a cohort, and then there is nothing left to press.
    ContinueOn(mainController->onWaveEnd);
}

void TutorialController::WatchFirstWave() {
    CallAfter(scrollHandDelay, {this, &TutorialController::ShowScrollHand});
    ClearStage();
    ClearGlow();
    ContinueOn(uiController->onWaveAnimationEnd);
}

void TutorialController::AskForCastle() {
    uiController->SetNextWaveAvailable(false);
    CreateStepPopup(kOpenCastle);
    Frontline::SendUIInstanceToFront(uiController->castleButton->Owner());
    uiController->SetCastleAvailable(true);
    AnimateButtonGlow(*imageCastleGlow, true);
    ContinueOn(uiController->onCastleOpen);
}

void TutorialController::AskForWall() {
    uiController->SetCastleAvailable(false);
    castleUpgradeController->SetCloseAvailable(false);
    MakeWallAffordable();
    Frontline::SendUIInstanceToFront(*uiController->upgradeWallPanel);
    // The wall may need more than one purchase to reach the wanted level, so this callback stays
    // on until CheckCastleWallBuy removes it.
    castleUpgradeController->onWallUpgrade.AddCallback({this, &TutorialController::CheckCastleWallBuy});
    DestroyLastPopup();
    CreateStepPopup(kRaiseWall);
    AnimateButtonGlow(*imageBuyWallGlow, true);
}

void TutorialController::CheckCastleWallBuy(CastleUpgrade upgrade) {
    // Level 2 refills the money for the next purchase and keeps waiting. Level 3 gives no more
    // money, removes the callback and ends the step.
    if (upgrade.level < kWantedWallLevel) MakeWallAffordable();
    if (upgrade.level != kWantedWallLevel) return;
    castleUpgradeController->onWallUpgrade.RemoveCallback({this, &TutorialController::CheckCastleWallBuy});
    // If the step has ended in another way, the purchase must not skip the one after it.
    if (currentTutorialIndex == kRaiseWall) ContinueTutorial();
}

void TutorialController::AskToCloseCastle() {
    ClearStage();
    uiController->SetUpgradeCastleAvailable(false);
    uiController->UpdateUIUpgrade();
    AnimateButtonGlow(*imageCloseCastleGlow, true);
    QuarnInjector::the().TryOrDelegateInjection<UIUnlockPopupGeneric>({this, &TutorialController::OnNewTowerUnlock});
    ContinueOn(castleUpgradeController->onPopupClose);
}

// Reports the close of the unlock popup without moving the tutorial; that is left to the castle
// panel's own close. The popup has to be injectable by the time this is called.
void TutorialController::OnNewTowerUnlock() {
    Inject<UIUnlockPopupGeneric>()->onClosePopup.AddSingleCallback([] { Report("new_base_tutorial_step_07"); });
}

void TutorialController::WatchSecondWave() {
    // SetNextWaveGlow adds its glows to those already lit, so the one on the castle's close button
    // has to go first.
    ClearGlow();
    SetNextWaveGlow(true);
    uiController->SetNextWaveAvailable(true);
    uiController->SetUpgradeCastleAvailable(true);
    uiController->SetOptionsStoreAvailable(false);
    battleHintController->SetBattleHintEnabled(true);
    // Bound to the start of the wave, so the ballista is not pointed out while the player still
    // has to press for the wave.
    mainController->onWaveStart.AddSingleCallback({this, &TutorialController::OnSecondWaveStart});
    ContinueOn(uiController->onWaveAnimationEnd);
}

void TutorialController::OnSecondWaveStart() {
    balistaGlow->SetActive(true);
    uiController->onBallistaFire.AddSingleCallback({this, &TutorialController::OnBalistaFire});
    Report("new_base_tutorial_step_08");
}

void TutorialController::OnBalistaFire() {
    balistaGlow->SetActive(false);
}

void TutorialController::Praise() {
    SetNextWaveGlow(false);
    // The player may have got through the wave without firing. ClearGlow does not reach this
    // object, as it is not on the list of glows.
    balistaGlow->SetActive(false);
    uiController->SetNextWaveAvailable(false);
    battleHintController->SetBattleHintEnabled(false);
    CreateStepPopup(kPraise);
}

void TutorialController::AskForUnits() {
    GivePlayerMoneyUnitUpgrades();
    DestroyLastPopup();
    CreateStepPopup(kOpenUnits);
    uiController->SetUnitsAvailable(true);
    Frontline::SendUIInstanceToFront(uiController->unitsButton->Owner());
    AnimateButtonGlow(*imageUnitsGlow, true);
    // Keeps the window for AskForSwords, which dereferences it and so needs it set before this
    // step ends.
    QuarnInjector::the().TryOrDelegateInjection<UIUnitsTechnology>(
        {this, &TutorialController::SetNewUIUnitsTechnology});
    ContinueOn(uiController->onUnitUpgradeOpen);
}

void TutorialController::GivePlayerMoneyUnitUpgrades() {
    const int price =
        ConfigPrefsController::upgradesModel.GetUpgradeUnitPrice(CohortType::Mixed, CohortSubType::None, 0);
    // Adds the whole price when the player is short, unlike the top-up for the wall: with 30 in
    // hand and a price of 100 the result is 130. A player with 100 or more gets nothing.
    if (Progress::playerMoney() < price) Progress::playerMoney += price;
}

void TutorialController::SetNewUIUnitsTechnology() {
    uiUnitsTechnology = Inject<UIUnitsTechnology>();
}

void TutorialController::AskForSwords() {
    uiController->SetUnitsAvailable(false);
    Frontline::SendUIInstanceToFront(*uiUnitsTechnology->windowDescription);
    DestroyLastPopup();
    CreateStepPopup(kTrainSwords);
    AnimateButtonGlow(*uiUnitsTechnology->tutorialGlowUpgrade, true);
    uiUnitsTechnology->SetCloseAvailable(false);
    // Other units can be upgraded here too, so the callback stays on until the right purchase
    // removes it.
    uiUnitsTechnology->onUnitUpgrade.AddCallback({this, &TutorialController::CheckFarmerBuy});
    QuarnInjector::the().LiveReferenceDelegation<UIUnlockPopupGeneric>(
        {this, &TutorialController::SetNewUnlockPopupFarmer});
}

void TutorialController::CheckFarmerBuy(UnitUpgrade upgrade) {
    // Sword at level 1 is what the step waits for. Another unit, or Sword at level 2, leaves the
    // callback in place and the step open.
    if (upgrade.type != UnitType::Sword || upgrade.level != 1) return;
    uiUnitsTechnology->onUnitUpgrade.RemoveCallback({this, &TutorialController::CheckFarmerBuy});
    if (currentTutorialIndex == kTrainSwords) ContinueTutorial();
}

void TutorialController::SetNewUnlockPopupFarmer() {
    // Holds the value before the increment. At 0 the first event is reported; at 1 the second is,
    // and that popup's close may end the step; later popups pass unnoticed.
    const int count = farmerPopupCount++;
    if (count == 0) Report("new_base_tutorial_step_12");
    if (count != 1) return;
    Report("new_base_tutorial_step_13");
    // ContinueOn binds to whatever step is current. Without this check, a popup that arrives after
    // the swords are bought would tie its close to the request to leave the window and end that
    // step too early.
    if (currentTutorialIndex == kTrainSwords) ContinueOn(Inject<UIUnlockPopupGeneric>()->onClosePopup);
}

void TutorialController::AskToCloseUnits() {
    ClearStage();
    AnimateButtonGlow(*uiUnitsTechnology->tutorialGlowClose, true);
    uiUnitsTechnology->SetCloseAvailable(true);
    // The close of this popup ends the step as well as the close of the window does, whichever
    // comes first.
    CreateStepPopup(kCloseUnitsPopup);
    ContinueOn(uiUnitsTechnology->onClosePopup);
}

void TutorialController::AskForGeneral() {
    // Closing the window may end the step before the request to close it is answered, and nothing else would take
    // that request away.
    DestroyLastPopup();
    // Shuts the whole home screen again, so that the general is the one control of it that the
    // next line reopens.
    SetHomeAvailable(false);
    uiController->SetGeneralAvailable(true);
    AnimateButtonGlow(*imageGeneralGlow, true);
    ContinueOn(uiController->onGeneralUpgradeOpen);
}

void TutorialController::WaitForGeneral() {
    ClearGlow();
    // The window has to exist by now, since the next line dereferences it.
    QuarnInjector::the().TryInjectInstance(uIGeneralTechnology);
    ContinueOn(uIGeneralTechnology->onClosePopup);
}

void TutorialController::Finish() {
    SetHomeAvailable(true);
    uiIconManager->SetActive(true);
    Progress::GivePlayerTutorialCompletedMoney();
    SaveTutorialCompleted();
}

void TutorialController::SetNewUIGeneralTechnology(Entity* instance) {
    // An instance of another type leaves the handle null.
    uIGeneralTechnology = dynamic_cast<UIGeneralTechnology*>(instance);
}

void TutorialController::SetBonusCloseContinue(UIWindowBonus& bonus) {
    bonus.onPopupClose.AddSingleCallback([] { Report("new_base_tutorial_step_14"); });
    // Ends the step that is current when this method is called, not the one current when the bonus
    // window closes. If the tutorial has moved on by then, the close is merely reported.
    ContinueOn(bonus.onPopupClose);
}

// Switches six controls of the home screen together. Steps that want a single one shut them all
// and then open theirs, so the order of the two calls matters.
void TutorialController::SetHomeAvailable(bool available) {
    uiController->SetCastleAvailable(available);
    uiController->SetGeneralAvailable(available);
    uiController->SetUnitsAvailable(available);
    uiController->SetMapAvailable(available);
    uiController->SetNextWaveAvailable(available);
    uiController->SetOptionsStoreAvailable(available);
}

// Does not go through AnimateButtonGlow, which would put out the first glow on lighting the
// second.
void TutorialController::SetNextWaveGlow(bool enabled) {
    AnimateNextWaveGlow(*imageNextWaveGlow, enabled, false);
    AnimateNextWaveGlow(*imageNextWaveTopGlow, enabled, true);
    AnimateNextWaveGlow(*imageNextWaveTopGlowChild, enabled, true);
}

void TutorialController::AnimateNextWaveGlow(Image& glow, bool enabled, bool scale) {
    Tweens::Cancel(glow.Owner());
    // An earlier swing may have been stopped anywhere between 1 and 1.35, so the size is reset
    // before a new one begins.
    glow.Owner().SetLocalScale(kOne);
    glow.Owner().SetActive(enabled);
    if (!enabled) return;
    // Rises from faint to full, the other way round from AnimateButtonGlow.
    StartGlow(glow, kGlowAlpha, 1);
    if (scale)
        Tweens::Scale(glow.Owner(), Vec3(kTopGlowScale), timeAnimationGlow)
            .With(easeAnimationGlow)
            .PingPong()
            .Unscaled();
}

void TutorialController::ShowScrollHand() {
    Report("new_base_tutorial_step_03");
    tutorialScrollPopup = Instantiate("Canvas/Tutorial/CanvasTutorial_Scroll");
    touchBattle->onScreenMoveRight.AddSingleCallback({this, &TutorialController::RemoveScrollHand});
    mainController->onWaveEnd.AddSingleCallback({this, &TutorialController::RemoveScrollHand});
}

void TutorialController::RemoveScrollHand() {
    // Both the scroll and the end of the wave call this. The handle is emptied as it is read, so
    // the second call does not pass on the same popup again.
    Destroy(std::exchange(tutorialScrollPopup, nullptr));
}

}  // namespace vallum
