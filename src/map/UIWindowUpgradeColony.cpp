/*
 * Shows a colony's levels side by side and sells the next one. Level() refers straight into the
 * stored levels in PlayerPrefsController, so raising it changes the data itself. UpdateWindow has
 * to run for the current cityIcon before a purchase, because it sets the upgradeCost that
 * ButtonUpgradeCity takes off, and it runs again afterwards to move the columns on.
 */
#include "map/UIWindowUpgradeColony.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "map/UIIncomeColonies.h"
#include "map/UIMapController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

constexpr int kTopLevel = CityIcon::kTopLevel;
constexpr float kEffectSeconds = 0.5f;

}  // namespace

void UIWindowUpgradeColony::UpdateWindow(bool updateCityIcon) {
    Cities();
    textTitle->SetText(cityIcon->cityName);
    for (int level = 0; level <= kTopLevel; ++level) textIncomeOld[level]->SetText(IncomeText(level));

    if (const int next = Level() + 1; next <= kTopLevel) {
        upgradeCost = ConfigPrefsController::GetUpgradeCostColony(cityIcon->cityIndex, next);
        textIncomeNew[next]->SetText(IncomeText(next));
        textCost[next]->SetText(ToText(upgradeCost));
        buttonUpgrade[next]->SetInteractable(PlayerPrefsController::playerMoney() >= upgradeCost);
    } else {
        upgradeCost = -1;
        buttonUpgrade[kTopLevel]->SetInteractable(false);
    }
    if (updateCityIcon) cityIcon->SetStatus();
}

void UIWindowUpgradeColony::Cities() {
    // At level 2 the columns 0 to 2 look reached and those from 3 on look closed, while column 3
    // is also marked as on sale.
    for (int level = 0; level <= kTopLevel; ++level) {
        cityUnlocked[level]->SetActive(level <= Level());
        cityOff[level]->SetActive(level > Level());
        upgradeCity[level]->SetActive(level == Level() + 1);
    }
}

void UIWindowUpgradeColony::ButtonUpgradeCity() {
    // At the top upgradeCost is -1, and without this return the purchase would add 1 to the money.
    if (Level() >= kTopLevel) return;
    const auto uiMapController = Inject<UIMapController>();
    // Has to come before the level rises, since it lights the effect at Level() + 1.
    UnlockAnimation();
    PlayInterfaceSound(SfxUI::ClickBuy);
    PlayerPrefsController::playerMoney -= upgradeCost;
    uiMapController->UpdateTopStats();

    ++Level();
    uiIncomeColonies->CalculateIncome();
    Inject<QuarnEngine>()->SendAnalyticCustom("level_up_colony", "colony_level", ToText(Level()));
    PlayerPrefsController::SaveCitiesConquered();
    UpdateWindow(true);
    uiMapController->CheckAchievements();
}

void UIWindowUpgradeColony::UnlockAnimation() {
    const Handle<Object> effect = unlockedEffect[Level() + 1];
    effect->SetActive(true);
    // The handle is captured, because after a purchase Level() + 1 names a different column by the
    // time the half second is over.
    CallAfter(kEffectSeconds, {effect, [effect] { effect->SetActive(false); }});
}

int& UIWindowUpgradeColony::Level() const {
    return PlayerPrefsController::CitiesLevel[cityIcon->cityIndex];
}

std::string UIWindowUpgradeColony::IncomeText(int level) const {
    const int income = ConfigPrefsController::GetIncomeColony(cityIcon->cityIndex, level);
    return "+ " + FormatNumber(income) + " / " + ToUpper(Translate("NORMAL/minute"));
}

}  // namespace vallum
