#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// The picker of a potion slot: one entry for each potion pack of the balance, with the stock that is still free.
/// Picking a potion of which none is left leads to the store.
class UIPotionsInvasionPopup : public MenuWindow {
public:
    using SelectPotionCallback = Callback<>;

    List<Handle<Label>> nameTexts, amountTexts;
    List<Handle<Image>> potionImages;

    void Initialize(int slot, SelectPotionCallback callback);
    void SelectPotion(int potionId);
    void Close();
    void Hide();

private:
    void OnBackKey() override { Close(); }

    SelectPotionCallback selectPotionCallback;
    int slotId = 0;
};

/// The three slots in which the player puts potions before an invasion starts.
class UIPotionsInvasion : public Behaviour {
public:
    static constexpr int kSlots = 3;

    Array<Handle<Image>, kSlots> potionImages, plusImages;
    Array<Handle<Label>, kSlots> descriptionTexts;
    Handle<UIPotionsInvasionPopup> uiPotionsInvasionPopup;

    void AddPotion(int slot);
    void RemovePotion(int slot);
    /// Opens the picker for the slot that was last tapped.
    void ShowInvasionPopup();
    void UpdateWindow();

    void OnStart() override;

private:
    int slotId = 0;
};

/// The list of the potions that the attacking army has drunk, each with its total effect.
class UIPotionsActivated : public Behaviour {
public:
    List<Handle<Object>> potionsPanels;
    List<Handle<Image>> potionImages;
    List<Handle<Label>> potionDescriptions;

    void Initialize();
};

}  // namespace vallum
