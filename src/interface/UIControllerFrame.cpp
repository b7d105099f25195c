/*
 * Advances the battle display by one frame: it answers the back key, writes the figures and moves
 * the reload bars. The counters live in the battle controllers; some are advanced here, others are
 * just read. At home a full counter enables a button for the player, while in an invasion it makes
 * the enemy shoot or spawn without a tap. Powers and spawns are handled only during a fight.
 */
#include "battle/CatapultController.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/BankWindows.h"
#include "economy/RouletteController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "interface/UIController.h"
#include "interface/UIPotionsInvasion.h"
#include "map/UIIncomeColonies.h"
#include "tutorials/UIWindowTutorial.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Enemy = EnemyPrefsController;

const GameBalance& Balance() {
    return ConfigPrefsController::gameBalance;
}

}  // namespace

// The first ballista slot stands for the whole row: while it is empty, neither the reload nor the
// volley is worked.
void UIController::OnFrame() {
    if (timeToEnableButtons > 0) {
        timeToEnableButtons -= Time::Delta();
        // It refuses taps until then, and so looks it.
        nextWaveButton->SetInteractable(timeToEnableButtons <= 0);
    }
    if (Input::BackPressed()) WatchBackKey();
    ShowFigures();
    AdvanceWarCry();
    if (upgradesController->towersController[0]) AdvanceBallistas();
    if (MainController::IsFighting()) ShowPowers();
    AdvanceCatapults();
    if (MainController::IsFighting()) AdvanceSpawns();
}

// The wheel's popup and an unfinished bank tutorial swallow the key before anything else is asked.
// The store's handle is tested before its state because that window may not have been opened yet.
void UIController::WatchBackKey() {
    if (rouletteController->popupOpen()) return;
    if (UIBankMenu::bankWindowOpen && !Player::bankTutorialDone()) return;
    // The key belongs to the window that is open. Before an enemy city that may be the store or the potion picker.
    const bool taken = MainController::worldScreen == WorldScreen::Upgrade
                           ? UIWindowTutorial::WindowOpen || IsAnyWindowOpen()
                           : isShowingAnimation || (canvasStore && canvasStore->Active()) ||
                                 uiPotionsInvasion->uiPotionsInvasionPopup->Owner().Active();
    if (!taken) ButtonPressPause();
}

void UIController::ShowFigures() {
    if (upgradesController->gateController) {
        // Damage can take the life below zero; the text and the bar then stop at 0.
        const float life = std::max(mainController->gateLifeActual, 0.0f);
        gateLifeText->SetText(FormatNumber(life) + " / " + FormatNumber(mainController->gateLife));
        gateLifeImage->fillAmount = life / mainController->gateLife;
    }

    playerLevelText->SetText(levelAbbreviatedText + " " + FormatNumber(Player::playerLevel));
    const auto& thresholds = Player::playerExpLevels;
    // The current level indexes the threshold for the next one, so a level equal to the count has
    // no entry. With 150 experience and a threshold of 200 the bar fills 0.75; at the last level
    // it is full and the text says so.
    const bool rising = Player::playerLevel < thresholds.Count();
    playerLevelImage->fillAmount = rising ? Player::playerExp / thresholds[Player::playerLevel] : 1;
    playerExpCountText->SetText(rising ? ToText(ToInt(Player::playerExp)) : maxBigText);

    const std::string money = FormatNumber(std::floor(Player::playerMoney()));
    playerMoneyText->SetText(money);
    // This label exists only at times, so it is tested first; it repeats the money text already
    // built.
    if (uiIncomeColonies->textNoIncome) uiIncomeColonies->textNoIncome->SetText(money);
    rubyAmountText->SetText(ToText(Player::playerRubies()));

    playerWaveImage->fillAmount = waveController->waveTimeActual / waveController->waveTime;
}

void UIController::AdvanceWarCry() {
    // A reference, so the countdown is written back into the controller.
    float& left = upgradesController->timeWarcryActual;
    if (left <= 0) return;
    // Stopping at exactly 0 makes the comparison below reliable. FinishWarCry runs once, since the
    // next frame returns at the top.
    left = std::max(left - Time::Delta(), 0.0f);
    playerWarcryImage->fillAmount = left / upgradesController->timeWarcry;
    if (left == 0) upgradesController->FinishWarCry();
}

// Adds to the shared reload counter, then offers or fires the volley. The counter is not capped:
// it stays full while nobody is in range, so the volley is ready as soon as a ballista finds a
// target.
void UIController::AdvanceBallistas() {
    const int level = MainController::IsAtHome() ? Player::TowerLvl : Enemy::TowerLvl;
    const float base = Balance().cooldownTowerBase;
    // The bonus grows in proportion to the base. If the base were 2 and the share per level 0.1,
    // level 5 would reload 2 + 2 * 0.1 * 5 = 3 per unit of time. The recharge boost multiplies the
    // result.
    float reloaded = Time::Delta() * (base + base * Balance().cooldownTowerPerLevel * level);
    if (Player::GetBoostValue(BoostType::RECHARGE) > 0) {
        reloaded *= ConfigPrefsController::GetBoostDefinition(BoostType::RECHARGE)->modifier;
    }
    const float counter = upgradesController->towerTimeReloadCounter += reloaded;
    buttonTowerImage->fillAmount = counter / upgradesController->towerTimeReload;

    const auto aims = [](const TowerController* tower) { return tower && tower->TargetObject(); };
    // A full counter is not enough: at least one ballista must have a target, or the reload would
    // be spent on nothing.
    const bool ready = counter >= upgradesController->towerTimeReload &&
                       std::ranges::any_of(upgradesController->towersController, aims);
    if (MainController::IsAtHome()) {
        SetTowerReady(ready);
    } else if (ready && MainController::IsFighting()) {
        ButtonPressShootTower();
    }
}

void UIController::ShowPowers() {
    const auto& fills = MainController::IsAtHome() ? buttonDefencePowersImage : buttonAttackPowersImage;
    for (int power = 0; power < kPowers; ++power) {
        if (PowerLevel(power) <= 0) continue;
        // The counter is just read here; the power's button follows it on each frame of a fight.
        const float counter = mainController->timeReloadPowerCounter[power];
        fills[power]->fillAmount = counter / mainController->timeReloadPower[power];
        SetPowerReady(power, counter >= mainController->timeReloadPower[power]);
    }
}

// Unlike the ballistas, the catapults keep their own counters, which are read here and not
// advanced. At home the button is set again from the counter each time, so the disabling done by a
// press lasts only until this runs.
void UIController::AdvanceCatapults() {
    for (int i = 0; i < kCatapults; ++i) {
        const CatapultController* catapult = upgradesController->catapultsController[i];
        if (!catapult) continue;
        buttonCatapultImage[i]->fillAmount = catapult->timeReloadCounter / catapult->timeReload;
        const bool ready = catapult->timeReloadCounter >= catapult->timeReload;
        if (MainController::IsAtHome()) {
            buttonDefenceCatapult[i]->SetInteractable(ready);
            UpdateCatapultImage(i, ready);
        } else if (ready && MainController::IsFighting()) {
            ButtonPressShootCatapultAI(i);
        }
    }
}

void UIController::AdvanceSpawns() {
    const float readiness = upgradesController->timeSpawn;
    // The number of cohorts that can be called now. If one needed 0.5, a readiness of 1 would give
    // 2.
    const int cohorts = ToInt(readiness / Balance().spawnTimeRequiredPerUnit);
    playerSpawnImage->fillAmount = readiness;
    playerSpawnText->SetText(cohorts == 2 ? "2" : cohorts == 1 ? "1" : "0");

    if (MainController::IsAtHome()) {
        for (Button* button : buttonDefenceUnits)
            button->SetInteractable(readiness >= Balance().spawnTimeRequiredPerUnit);
    } else if (upgradesController->enemyTimeSpawn >= Enemy::SpawnTimeUnits) {
        // Keeps the configured size between one soldier and the largest cohort the waves allow.
        const int soldiers = Clamp(Enemy::SoldiersPerCohort, 1, WaveController::MAX_UNITS_PER_COHORT);
        upgradesController->SpawnUnitBarbarian(CohortStance::Defender, Enemy::FactionSelected,
                                               upgradesController->GetUnitType(), Enemy::UnitsSkin, soldiers, 0);
    }
}

}  // namespace vallum
