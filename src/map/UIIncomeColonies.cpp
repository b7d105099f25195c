/*
 * Counts real seconds towards the next payout, adds the colonies' gold when the interval is full
 * and refreshes whichever window shows prices. The counter lives in the player's progress and not
 * in the panel, so the map and the home city continue the same bar. OnFrame drives Pay, which
 * recalculates, pays, saves and then updates the windows, in that order.
 */
#include "map/UIIncomeColonies.h"

#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "interface/UIUnitsTechnology.h"
#include "map/UIMapController.h"
#include "map/UIWindowAttack.h"
#include "map/UIWindowUpgradeColony.h"
#include "menus/UIBallistaMenu.h"
#include "menus/UICatapultMenu.h"
#include "menus/UIHeroesMenu.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

void UIIncomeColonies::OnCreate() {
    QuarnInjector::the().SetObject<UIIncomeColonies>(this);
}

void UIIncomeColonies::OnStart() {
    // Comes first, since the choice of panel below depends on incomeColonies.
    CalculateIncome();
    const bool earns = incomeColonies > 0;
    withIncomePanel->SetActive(earns);
    if (noIncomePanel) noIncomePanel->SetActive(!earns);
    if (textNoIncome && !earns) textNoIncome->SetText(FormatNumber(std::floor(Progress::playerMoney())));
    Owner().SetActive(earns);
}

void UIIncomeColonies::OnFrame() {
    const float interval = ConfigPrefsController::gameBalance.colonyIncomeTime;
    // Past the limit the bar stands still and nothing is paid until ResetHackControl sets the idle
    // time back to 0.
    if (timeHackLimit < timeHackLimitFlag) {
        // Unscaled, so changing the game's speed does not change the income.
        Progress::timeIncomeCounter += Time::UnscaledDelta();
        if (Progress::timeIncomeCounter >= interval) Pay();
    }
    // The check keeps the division from zero; while the game is paused, the idle time does not
    // grow.
    if (Time::Scale() > 0) timeHackLimit += Time::UnscaledDelta() / Time::Scale();
    imageIncome->fillAmount = Progress::timeIncomeCounter / interval;
}

void UIIncomeColonies::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIIncomeColonies>();
}

void UIIncomeColonies::CalculateIncome() {
    int income = 0;
    // Starts at 1 because city 0 is the capital, which pays no colony income.
    for (int city = 1; city < Progress::CitiesConquered.Count(); ++city) {
        if (!Progress::CitiesConquered[city]) continue;
        // The sum stops at the largest value instead of wrapping round to a negative income.
        income = SaturatingAdd(income, ConfigPrefsController::GetIncomeColony(city, Progress::CitiesLevel[city]));
    }
    const float bonusPerLevel = ConfigPrefsController::gameBalance.generalBaseIncomeColonyPerLevel;
    // The bonus is taken from the whole sum and rounded down once: income 10, 0.25 per level and
    // level 3 give 7.5, so 7 is added and 17 paid.
    incomeColonies = SaturatingAdd(income, FloorToInt(bonusPerLevel * income * Progress::GeneralTechBase_IncomeColony));
    if (incomeColonies > 0) textIncome->SetText("+ " + FormatNumber(incomeColonies));
}

void UIIncomeColonies::Pay() {
    // Seconds beyond the interval are dropped, so one long frame brings a single payout.
    Progress::timeIncomeCounter = 0;
    // A colony may have been won or upgraded since the last payout.
    CalculateIncome();
    Progress::playerMoney += incomeColonies;
    if (isMapScene) Inject<UIMapController>()->UpdateTopStats();
    Progress::CheckpointSave();
    UpdateUINewIncome();
}

void UIIncomeColonies::UpdateUINewIncome() {
    if (isMapScene) {
        if (uiWindowUpgradeColony->Owner().Active()) uiWindowUpgradeColony->UpdateWindow(false);
        if (uiWindowAttack->Owner().Active()) uiWindowAttack->UpdateJustAttackButton();
    } else if (MainController::worldScreen == WorldScreen::Upgrade) {
        // On other screens of this scene there is no price window to refresh.
        UpdateHomeWindow();
    }
}

void UIIncomeColonies::UpdateHomeWindow() {
    // The castle panel goes first; otherwise the first menu found by its tag is redrawn, for the
    // item selected last.
    if (objectUpgradeMenu->Active()) return Inject<UIController>()->UpdateUIUpgrade();
    if (const auto ballista = Object::FindWithTag("Canvas_Ballista")) {
        const auto menu = ballista->Get<UIBallistaMenu>();
        menu->UpdateUIUpgradeTowerAmmo(menu->LastTowerIndexSelected());
    } else if (const auto catapult = Object::FindWithTag("Canvas_Catapult")) {
        const auto menu = catapult->Get<UICatapultMenu>();
        menu->UpdateUIUpgradeCatapultAmmo(menu->LastCatapultIndexSelected());
    } else if (const auto heroes = Object::FindWithTag("Canvas_Hero")) {
        const auto menu = heroes->Get<UIHeroesMenu>();
        menu->UpdateUIUpgradeHeroe(menu->LastHeroIndexSelected());
    } else if (const auto units = Object::FindWithTag("Canvas_Units")) {
        units->Get<UIUnitsTechnology>()->UpdateDescription();
    }
}

}  // namespace vallum
