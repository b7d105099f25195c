#pragma once

#include "menus/SorcererTowerWindow.h"

namespace vallum {

/// The sorcerer tower's list of potions: it shows their stock, starts a craft, and collects a finished one as it opens.
class UISorcererTowerMenu : public SorcererTowerWindow {
public:
    /// Each like the balance's potions.
    List<Handle<Image>> potionImages;
    List<Handle<Label>> potionAmountText, potionNames, potionDescriptions, potionCraftButtonText;

    void Initialize();
    void UpdateWindow();
    void CraftPotion(int potionId);
    void ButtonNotification(bool on);
    void Close();
    /// The popup may have added a second potion to the stock.
    void RewardPopupCloseHandler() override;

private:
    void OnBackKey() override;
};

}  // namespace vallum
