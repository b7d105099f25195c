#pragma once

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
    Ammunition AmmunitionOf(int kind) const override;
    int KindIn(int slot) const override;
    void Load(int slot, int kind) override;
};

}  // namespace vallum
