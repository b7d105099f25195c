/*
 * Fits the shared ammunition window to the catapults by mapping its integer kinds to
 * CatapultAmmoType and its slots to the saved catapult choices. The damage format and the capped
 * text are not overridden.
 */
#pragma once

#include "data/PlayerPrefsController.h"
#include "menus/AmmunitionMenu.h"

namespace vallum {

/// The ammunition window of the catapults.
class UICatapultMenu : public AmmunitionMenu {
public:
    int LastCatapultIndexSelected() const { return LastRefreshedSlot(); }
    void UpdateUIUpgradeCatapultAmmo(int slot) { Refresh(slot); }

    void ButtonPressUpgradeCatapultAmmoSelect(int kind) { Choose(kind); }
    void ButtonPressUpgradeCatapultAmmoBig() { Buy(kBig); }
    void ButtonPressUpgradeCatapultAmmoSmall() { Buy(kSmall); }

private:
    Ammunition AmmunitionOf(int kind) const override { return Ammunition::Of(static_cast<CatapultAmmoType>(kind)); }
    int KindIn(int slot) const override { return static_cast<int>(PlayerPrefsController::CatapultAmmo[slot]); }
    void Load(int slot, int kind) override {
        // KindIn reads the same entry back, so both casts must agree.
        PlayerPrefsController::CatapultAmmo[slot] = static_cast<CatapultAmmoType>(kind);
    }
};

}  // namespace vallum
