#pragma once

#include "data/UpgradeSignals.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"

namespace vallum {

class SfxUIController;
class UIController;
class UpgradesController;

/// One of the four things that the castle panel sells, as it stands now.
struct CastleTrack {
    static constexpr int kFirstTowerWallLevel = 3;
    static constexpr int kFirstCatapultWallLevel = 21;

    static CastleTrack Of(CastleUpgradeType type);

    int& level;
    int maximum;
    const List<int>& prices;
    /// Of the next level.
    int price;
    /// The wall is high enough for it.
    bool unlocked;
};

/// The castle panel: it opens and closes it, and sells the levels of the wall, the archers, the ballistas and the
/// catapults. The display draws the panel, and enables a buy button only while its purchase is possible.
class CastleUpgradeController : public Behaviour {
public:
    Handle<Object> castlePanel, Background;
    Handle<Button> closeButton;

    QuarnSignal onPopupClose;
    QuarnTypedSignal<CastleUpgrade> onWallUpgrade, onArchersUpgrade;

    static bool CheckCanUpgrade(int level, int maxLevel, const List<int>& prices);
    static bool CanUpgrade(CastleUpgradeType type);
    static bool canUpgradeWall() { return CanUpgrade(CastleUpgradeType::Wall); }
    static bool canUpgradeArchers() { return CanUpgrade(CastleUpgradeType::Archer); }
    static bool canUpgradeTowers() { return CanUpgrade(CastleUpgradeType::Tower); }
    static bool canUpgradeCatapults() { return CanUpgrade(CastleUpgradeType::Catapult); }
    static bool hasUpgradeAvailable();

    void ButtonPressUpgradeWall();
    void ButtonPressUpgradeArcher();
    void ButtonPressUpgradeBallista();
    void ButtonPressUpgradeCatapult();
    void SaveAndUpdateVisuals();

    void OpenPopup();
    void ClosePopup();
    bool closeAvailable() const { return closeButton->interactable(); }
    void SetCloseAvailable(bool available) { closeButton->SetInteractable(available); }

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CastleUpgrade Buy(CastleUpgradeType type, const Handle<Image>& bar);

    Handle<UIController> uiController;
    Handle<SfxUIController> sfxUIController;
    Handle<UpgradesController> upgradesController;
};

}  // namespace vallum
