#pragma once

#include "data/UpgradeSignals.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"
#include "interface/MenuWindow.h"

namespace vallum {

struct GeneralTechnology;

/// The window in which the player spends experience points on the general's three powers and on the bonuses of the
/// city and the army. It is made anew for every opening, and destroys itself when it is closed.
class UIGeneralTechnology : public MenuWindow {
public:
    enum class GeneralTab { Powers, Base, Army };

    struct Item {
        /// Its parent takes the selection frame, and its `icon` goes to the description.
        Handle<Button> button;
        Handle<Object> levelContainer;
        Handle<Label> textUpgradeLevel;
        /// Says what is missing while the item is locked; none for an item that never is.
        Handle<Object> lockNote;
    };
    struct Page {
        Handle<Button> button;
        Handle<Image> imageTab;
        Handle<Object> window;
        List<Item> items;
    };

    /// By `GeneralTab`.
    Array<Page, 3> pages;
    List<Handle<Object>> powerBuffs;
    Handle<Object> buffDescriptionGo;
    Handle<Label> buffDescriptionText, textExperiencePoints;

    Handle<Object> descriptionPanel, levelObject, priceObject, lockRequired;
    Handle<Image> descriptionImage, upgradeBar;
    Handle<Label> textDescriptionTitle, textDescription, textLevel, textCost, textUpgrade, textLockRequired;
    /// What the next level gives: a power's damage and cooldown in the first, a bonus in the second.
    Handle<Object> powerDescription, armydescription;
    Handle<Label> textEffectPowerDataA, textEffectPowerDataB, textEffectBonusData;
    Handle<Button> buttonUpgrade, buttonClose;

    /// While it is set the window cannot be closed.
    bool lockWindow = false;
    /// While it is set the back key does nothing.
    bool xpForVideoPopupOpen = false;

    QuarnTypedSignal<PowerUpgrade> onPowerUpgrade;
    QuarnSignal onClosePopup;

    /// What the keys of an item's texts begin with: "GENERAL/base4".
    static std::string TextStem(GeneralTab tab, int index);

    void OpenWindow(int tab);
    void SelectPowerButton(int index) { SelectPower(index, false); }
    void SelectPower(int index, bool /*showVideoReward*/) { Select(index); }
    void SelectDefaultPower() { SelectPower(0, false); }
    void SelectBase(int index) { Select(index); }
    void SelectArmy(int index) { Select(index); }
    void ButtonUpgrade();
    /// Takes a level of the selected item back and refunds it.
    void DowngradePower();
    void ButtonClose();
    void UpdateWindow();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBackKey() override;

    void Select(int index);
    void UpdateDescription();
    void UpdatePowerBuff();
    const Page& CurrentPage() const { return pages[static_cast<int>(currentTab)]; }
    const GeneralTechnology& Selected() const;

    GeneralTab currentTab = GeneralTab::Powers;
    int upgradeIndexSelected = 0;
    Handle<Object> selectedObject;
};

}  // namespace vallum
