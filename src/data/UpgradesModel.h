#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "engine/core/List.h"

namespace vallum {

/// The gold price of every upgrade, as tables that are computed once from the balance's `upgradeDefinition`.
/// Each getter takes the current level and gives the price of the next.
class UpgradesModel {
public:
    static constexpr int kSoldierPriceCount = 90;

    void CalculateUpgrades();
    /// Within a tier the prices rise in equal steps from where the last tier ended, and add up to its budget.
    static List<int> CalculateUpgradePrices(const List<int>& budgets, const List<std::uint8_t>& upgrades,
                                            const List<float>& weight);
    /// Deals the one curve of all unit technologies out to the five kinds.
    void MatchUnitTypeWithUnitPrice(const List<int>& prices);

    const List<int>& WallPrices() const;
    const List<int>& ArcherPrices() const;
    const List<int>& TowerPrices() const;
    const List<int>& CatapultPrices() const;

    // Beyond a table's end its last price holds. Ammunition levels start at 1.
    int GetWallPrice(int level) const;
    int GetArcherPrice(int level) const;
    int GetTowerPrice(int level) const;
    int GetCatapultPrice(int level) const;
    int GetTowerAmmoBigPrice(int level) const;
    int GetTowerAmmoSmallPrice(int level) const;
    int GetCatapultAmmoBigPrice(int level) const;
    int GetCatapultAmmoSmallPrice(int level) const;

    /// The next technology level of that unit; the largest int when there is none.
    int GetUpgradeUnitPrice(CohortType type, CohortSubType subType, int unitIndex) const;
    /// `heroeIndex` is a `HeroeType`. A hero without a gold table gets a gem price.
    int GetHeroePrice(int heroeIndex, int heroeLevel) const;

private:
    int PriceOrLast(int track, int index) const;

    Array<List<int>, 12> prices_;        ///< by `PriceTrack::Id`
    Array<List<int>, 5> soldierPrices_;  ///< by `UnitType`
};

}  // namespace vallum
