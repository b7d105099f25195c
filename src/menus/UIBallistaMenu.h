/*
 * Fits the shared ammunition window to the ballistas: the public methods forward to the base
 * class, and the private overrides supply the ballistas' ammunition, stored choice and texts.
 */
#pragma once

#include "data/PlayerPrefsController.h"
#include "menus/AmmunitionMenu.h"

namespace vallum {

/// The ammunition window of the ballistas.
class UIBallistaMenu : public AmmunitionMenu {
public:
    int LastTowerIndexSelected() const { return LastRefreshedSlot(); }
    void UpdateUIUpgradeTowerAmmo(int slot) { Refresh(slot); }

    void ButtonPressUpgradeTowerAmmoSelect(int kind) { Choose(kind); }
    void ButtonPressUpgradeBallistaAmmoBig() { Buy(kBig); }
    void ButtonPressUpgradeBallistaAmmoSmall() { Buy(kSmall); }

private:
    Ammunition AmmunitionOf(int kind) const override { return Ammunition::Of(static_cast<TowerAmmoType>(kind)); }
    int KindIn(int slot) const override { return static_cast<int>(PlayerPrefsController::TowerAmmo[slot]); }
    void Load(int slot, int kind) override {
        // Kinds travel as plain integers, so they must equal the TowerAmmoType values that KindIn
        // and AmmunitionOf cast as well.
        PlayerPrefsController::TowerAmmo[slot] = static_cast<TowerAmmoType>(kind);
    }
    const char* DamageFormat(int kind) const override {
        return kind == kBig ? "###,###,###.##" : AmmunitionMenu::DamageFormat(kind);
    }
    // The big kind differs from the others in both its damage format and its text at the cap.
    std::string CappedText(int kind) const override { return kind == kBig ? MaximumText() : "MAX"; }
};

}  // namespace vallum
