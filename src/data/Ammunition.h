#pragma once

#include "data/Enums.h"

namespace vallum {

class UpgradesModel;

/// One kind of ammunition of the ballistas or of the catapults, as the balance and the player's progress have it now.
struct Ammunition {
    static Ammunition Of(TowerAmmoType kind);
    static Ammunition Of(CatapultAmmoType kind);

    /// Of the next level.
    int Price() const;
    /// Of one missile, without any technology.
    float BareDamage(int atLevel) const { return damageBase + damagePerLevel * atLevel; }
    /// The same from one of the player's engines.
    float Damage(int atLevel) const { return BareDamage(atLevel) * (1 + bonus); }

    int& level;
    int maximum;
    int (UpgradesModel::*priceAt)(int level) const;
    float damageBase, damagePerLevel;
    /// The share that the general's technology adds.
    float bonus;
};

}  // namespace vallum
