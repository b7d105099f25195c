/*
 * Turns wave-dependent lines into the totals of a wave and then into shares for one enemy. Both
 * models evaluate their lines through `TotalsAt` and divide with `Scaled`.
 */
#include "data/BalanceModels.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vallum {
namespace {

// Takes either definition, as both have these four lines.
template <class Definition>
WaveValues TotalsAt(const Definition& lines, int waveIndex) {
    return {lines.gold.At(waveIndex), lines.experience.At(waveIndex), lines.damage.At(waveIndex),
            lines.health.At(waveIndex)};
}

WaveValues Scaled(const WaveValues& values, float factor) {
    return {values.gold * factor, values.experience * factor, values.damage * factor, values.health * factor};
}

}  // namespace

void WavesModel::CalculateBalance(int waveIndex, const FactionBalanceDefinition& faction) {
    // At least one enemy, so the division below can't be by zero.
    enemies = std::max(ToInt(faction.enemies.At(waveIndex)), 1);
    total = TotalsAt(faction, waveIndex);
    perEnemy = Scaled(total, 1.0f / enemies);
    totalArmor = faction.armor.At(waveIndex);
    // The added 1 keeps the divisor in `GetArmorPerEnemy` above zero.
    armoredEnemies = armoredLeft_ = Random::Range(0, enemies) + 1;
}

// Call once per enemy, since each call uses up a share: 30 armour over 3 gives 10, 10, 10, then 0.
float WavesModel::GetArmorPerEnemy() {
    if (armoredLeft_ == 0) return 0;
    --armoredLeft_;
    return totalArmor / armoredEnemies;
}

void BossesModel::CalculateBossBalance(int waveIndex, const BossesBalanceDefinition& bosses) {
    soldiers = ToInt(bosses.soldiers.At(waveIndex));
    siegeUnits = ToInt(bosses.siegeUnits.At(waveIndex));
    elephants = ToInt(bosses.elephants.At(waveIndex));
    // Counts the wave in soldiers: 4 soldiers, 2 siege units worth 3 and 1 elephant worth 5 make
    // 15. A total damage of 150 then gives 10, 30 and 50 each.
    const float worth = soldiers + siegeUnits * bosses.siegeWorth + elephants * bosses.elephantWorth;
    perSoldier = Scaled(TotalsAt(bosses, waveIndex), 1 / std::max(worth, 1.0f));
    perSiegeUnit = Scaled(perSoldier, bosses.siegeWorth);
    perElephant = Scaled(perSoldier, bosses.elephantWorth);
    Log::Info("[Bosses Model] Siege base damage: {}, damageSiege: {}", perSoldier.damage, perSiegeUnit.damage);
}

}  // namespace vallum
