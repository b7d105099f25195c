#pragma once

// Models for working out a balance by hand. The game itself composes its waves by `ConfigPrefsController`.

namespace vallum {

/// A number that grows with the wave.
struct BalanceLine {
    float base = 0;
    float increment = 0;

    float At(int waveIndex) const { return base + increment * static_cast<float>(waveIndex); }
};

/// The totals of a whole wave, or one enemy's share of them.
struct WaveValues {
    float gold = 0, experience = 0, damage = 0, health = 0;
};

struct FactionBalanceDefinition {
    BalanceLine enemies, gold, experience, damage, health, armor;
};

class WavesModel {
public:
    void CalculateBalance(int waveIndex, const FactionBalanceDefinition& faction);
    /// The next enemy's armour: a share of the total while armoured enemies are left, then none.
    float GetArmorPerEnemy();

    int enemies = 0;
    int armoredEnemies = 0;
    WaveValues total, perEnemy;
    float totalArmor = 0;

private:
    int armoredLeft_ = 0;
};

struct BossesBalanceDefinition {
    BalanceLine soldiers, siegeUnits, elephants, gold, experience, damage, health;
    /// How many soldiers one such unit is worth.
    float siegeWorth = 1, elephantWorth = 1;
};

class BossesModel {
public:
    void CalculateBossBalance(int waveIndex, const BossesBalanceDefinition& bosses);

    int soldiers = 0, siegeUnits = 0, elephants = 0;
    WaveValues perSoldier, perSiegeUnit, perElephant;
};

class BalanceModel {};

}  // namespace vallum
