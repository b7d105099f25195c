#pragma once

#include "data/Enums.h"
#include "engine/ui/Label.h"
#include "framework/QuarnSignal.h"

namespace vallum {

class CityIcon;
class QuarnEngine;
class UIWindowAttack;
class UIWindowUpgradeColony;

/// The interface of the map: the gold, the attack and colony windows, the way home, the ads, and the popups that are
/// owed for the last conquest.
class UIMapController : public Behaviour {
public:
    Handle<Object> boosted, moneyBoosted;
    Handle<Label> textMoneyBoosted, textMoney;
    Handle<Object> mainMenu, attackMenu, upgradeMenu;

    /// The attack window has opened.
    QuarnSignal onCityAttack;

    void UpdateTopStats();
    void ButtonCityUpgrade(CityIcon& cityIcon);
    /// For the city that `EnemyPrefsController` holds.
    void ButtonCityAttack();
    void ButtonCloseMenu(bool showBanner);
    void ButtonMainMenu();
    void AnimateCityIcon(int index);
    void TryShowBanner(bool showBanner);
    void ShowInterstitial();
    void CheckBoosts();
    void CheckAchievements();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Returns whether there was anything to announce.
    static bool AnnounceUnlocks();
    void PlaySound(SfxUI sound) const;

    Handle<UIWindowAttack> uiWindowAttack;
    Handle<UIWindowUpgradeColony> uiWindowUpgradeColony;
    Handle<QuarnEngine> quarnEngine;
};

}  // namespace vallum
