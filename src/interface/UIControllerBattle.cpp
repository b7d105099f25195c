/*
 * Carries out the orders of a battle: spawning units, using powers, firing the engines, changing
 * speed and starting waves. Powers and catapults that need a target go through aiming, where the
 * press stores a static index and the Finished method uses it. The frame code calls the ballista
 * and catapult methods too, to work the enemy's engines in an invasion. Most steps branch on
 * IsAtHome, which decides whose canvas and buttons are touched.
 */
#include "battle/CatapultController.h"
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

// The one power without a target, so ButtonPressPower returns before the aiming step.
constexpr int kWarCry = 0;
/// An enemy catapult leaves alone the soldiers at this x and beyond.
constexpr float kEnemyCatapultReach = 68;

}  // namespace

// The signal goes out first, so its listeners run before the unit exists.
void UIController::ButtonPressSpawnDefenceMeelee() {
    onMeleeSpawn.Dispatch();
    SpawnDefender(UnitType::Sword);
}

// The general is given his order only at home; the spawn request itself is the same in both kinds
// of battle.
void UIController::SpawnDefender(UnitType unitType) {
    if (MainController::IsAtHome()) upgradesController->OrderGeneral();
    upgradesController->SpawnUnitRoman(false, 0, CohortStance::Defender, Faction::Humans, unitType, false, 0, 0);
}

// Both handles have to be set for their kind of battle, since the result is a reference and cannot
// be null.
Object& UIController::BattleCanvas() const {
    return MainController::IsAtHome() ? *canvasDefence : *canvasAttack;
}

// Sets the button and its icon together so that they cannot disagree. The on and off sprites are
// indexed by the same power number.
void UIController::SetPowerReady(int power, bool ready) {
    const bool atHome = MainController::IsAtHome();
    (atHome ? buttonDefencePowers : buttonAttackPowers)[power]->SetInteractable(ready);
    (atHome ? buttonDefenceIcon : buttonAttackPowersIcon)[power]->sprite =
        (ready ? buttonDefencePowerOn : buttonDefencePowerOff)[power];
}

// The button is disabled at once, for the war cry as well as for an aimed power. ShowPowers later
// sets it again from the reload counter.
void UIController::ButtonPressPower(int power) {
    SetPowerReady(power, false);
    if (MainController::IsAtHome()) UpdatePowersBoosted(true, power);
    if (power == kWarCry) {
        upgradesController->OrderGeneral();
        upgradesController->OrderGeneralWarcry();
        return;
    }
    BattleCanvas().SetActive(false);
    warfareObject->SetActive(true);
    IsShootingPower = true;
    // Power 0 has already returned, so the index starts at 0 for power 1.
    PowerIndex = power - 1;
}

void UIController::FinishedPowerShoot(bool isCanceled, Vec3 target) {
    if (!isCanceled) {
        if (MainController::IsAtHome()) upgradesController->OrderGeneral();
        upgradesController->ShootPower(target);
    }
    BattleCanvas().SetActive(true);
    warfareObject->SetActive(false);
    IsShootingPower = false;
}

void UIController::SetTowerReady(bool ready) {
    buttonDefenceTower->SetInteractable(ready);
    buttonTowerIcon->sprite = buttonTowerOnOff[ready ? 0 : 1];
}

// Serves the player's tap and, through AdvanceBallistas, the enemy's volleys.
void UIController::ButtonPressShootTower() {
    // One counter serves the whole row, so the reload starts again even for ballistas that have no
    // target and do not shoot.
    upgradesController->towerTimeReloadCounter = 0;
    SetTowerReady(false);
    for (TowerController* tower : upgradesController->towersController) {
        if (tower && tower->TargetObject()) tower->ShootVolt();
    }
    upgradesController->OrderGeneral();
    onBallistaFire.Dispatch();
}

// The saved ammunition kind picks the entry and the flag picks the array: kind 1 while reloading
// shows buttonCatapultOnOff[1].
void UIController::UpdateCatapultImage(int catapult, bool on) {
    const int ammunition = static_cast<int>(Player::CatapultAmmo[catapult]);
    buttonCatapultImageChange[catapult]->sprite = (on ? spriteCatapultAmmoButton : buttonCatapultOnOff)[ammunition];
}

void UIController::ButtonPressShootCatapult(int catapult) {
    buttonDefenceCatapult[catapult]->SetInteractable(false);
    IsShootingCatapult = true;
    CatapultIndex = catapult;
    canvasDefence->SetActive(false);
    warfareObject->SetActive(true);
}

void UIController::FinishedCatapultShoot(bool isCanceled, Vec3 target) {
    if (!isCanceled) {
        upgradesController->OrderGeneral();
        upgradesController->catapultsController[CatapultIndex]->ShootBoulder(target);
    }
    // The screen may have changed during aiming, so the canvas comes back only if the defence is
    // still on.
    if (MainController::worldScreen == WorldScreen::Defence) canvasDefence->SetActive(true);
    warfareObject->SetActive(false);
    IsShootingCatapult = false;
}

// Gathers the positions of the living soldiers within reach and shoots at one drawn at random. A
// larger cohort adds more entries and so is hit more often.
void UIController::ButtonPressShootCatapultAI(int catapult) {
    List<Vec3> targets;
    for (const Cohort* cohort : upgradesController->cohortsFriendArray) {
        if (!cohort) continue;
        for (const CohortSoldier* soldier : cohort->soldiersArray) {
            if (soldier && soldier->statsHP > 0 && soldier->Position().x < kEnemyCatapultReach) {
                targets.push_back(soldier->Position());
            }
        }
    }
    // With nobody in reach no shot is fired, and AdvanceCatapults tries again on a later frame
    // while the catapult is ready.
    if (targets.empty()) return;
    upgradesController->catapultsController[catapult]->ShootBoulder(targets[Random::Range(0, targets.Count())]);
}

void UIController::ButtonPressSpeed() {
    sfxUIController->PlaySound(SfxUI::ClickDefault);
    // The flag is flipped before the event is sent, so the event names the new speed.
    Player::SetIsFastForward(!Player::isFastForward());
    Player::CheckpointSave();
    quarnEngine->SendAnalyticCustom(Player::isFastForward() ? "battle_speedup" : "battle_speeddown");
    UpdateSpeedButton();
}

// Fast time applies only during a fight. With the flag on at the home screen, the button shows the
// fast sprite while time runs at speedNormal.
void UIController::UpdateSpeedButton() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const bool fast = Player::isFastForward();
    Time::SetScale(fast && MainController::IsFighting() ? balance.speedFast : balance.speedNormal);
    buttonSpeed->sprite = spriteSpeed[fast];
}

void UIController::ButtonPressNextWave() {
    if (IsAnyWindowOpen() || timeToEnableButtons > 0) return;
    LeaveIdleHome();
    // The sprites are chosen again from the saved ammunition before the wave, all in the ready
    // state.
    for (int i = 0; i < kCatapults; ++i) UpdateCatapultImage(i, true);
    mainController->StartWave(true);
    // Comes after StartWave because the time scale depends on IsFighting.
    UpdateSpeedButton();
    mainController->ShowWaveOffer();
}

void UIController::ButtonPressStartInvasion() {
    upgradesController->OrderGeneral();
    mainController->StartWave(false);
    UpdateSpeedButton();
}

void UIController::ButtonPressMap() {
    sfxUIController->PlaySound(SfxUI::ClickDefault);
    LeaveIdleHome();
    mainController->LoadMap();
}

}  // namespace vallum
