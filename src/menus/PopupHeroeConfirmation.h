#pragma once

#include "data/Definitions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// Presents a hero before the store sells him for gems. While it is open it holds the flag of the small windows, so
/// that the back key leaves the store behind it alone.
class PopupHeroeConfirmation : public MenuWindow {
public:
    using CallbackFunction = Callback<const StorePackDefinition&, int>;

    Handle<Label> txtUnitName, txtUnitDescription, txtUnitPrice, txtHealth, txtAttack, txtDefence;
    Handle<Image> imgUnit, attackBar, healthBar, defenseBar;

    /// `onBuy` gets the pack and the price back; it pays and grants.
    void Initialize(const StorePackDefinition& pack, int price, CallbackFunction onBuy);
    /// Pays, and then closes.
    void Buy();
    void CloseWindow();

private:
    void OnBackKey() override { CloseWindow(); }
    void Dismiss();

    StorePackDefinition packData;
    int finalPrice = 0;
    CallbackFunction callback;
};

}  // namespace vallum
