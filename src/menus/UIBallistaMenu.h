#pragma once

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
    Ammunition AmmunitionOf(int kind) const override;
    int KindIn(int slot) const override;
    void Load(int slot, int kind) override;
};

}  // namespace vallum
