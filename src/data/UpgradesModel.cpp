/*
 * Turns the balance's budgets, level counts and weights into price tables, and looks prices up in
 * them. `CalculateUpgrades` has to run before the getters that read those tables. The soldier
 * curve is dealt out to the unit kinds by a fixed string of letters, and unit prices are then read
 * from these lists, not from the curve.
 */
#include "data/UpgradesModel.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/PriceTracks.h"
#include "data/UnitKinds.h"
#include "engine/core/Math.h"

namespace vallum {
namespace {

/// Which kind each soldier price goes to, cheapest first; the letters are in the order of `UnitType`.
constexpr std::string_view kKindLetters = "APSMG";
// Letter i names the kind that gets price i: the three cheapest go to S, the next two to P.
constexpr std::string_view kKindByPrice =
    "SSSPPSPSSP"
    "PPASAASSPA"
    "SSAPASPMSM"
    "MSSPPGPGGS"
    "SSPAGSMPAG"
    "SMPAGSMSSS"
    "PAGSMPAGSMPAGSMPAGSMPAGSMPAGSM";
// The dealing loop reads one letter for each soldier price, so a shorter string would be read past
// its end.
static_assert(kKindByPrice.size() == UpgradesModel::kSoldierPriceCount);

}  // namespace

void UpgradesModel::CalculateUpgrades() {
    const UpgradeDefinition& curves = ConfigPrefsController::gameBalance.upgradeDefinition;
    for (int id = 0; id < kPriceTracks.Count(); ++id) {
        prices_[id] =
            CalculateUpgradePrices(curves.budgets, curves.*kPriceTracks[id].levels, curves.*kPriceTracks[id].weights);
    }
    // Must follow the loop, which fills the soldier curve.
    MatchUnitTypeWithUnitPrice(prices_[PriceTrack::Soldier]);
}

// With weight 1, a first tier of 4 levels and budget 100 has a step of 100 / (1+2+3+4) = 10 and
// gives 10, 20, 30, 40. A second tier of 4 levels and budget 300 starts from 40: 300 - 160 leaves
// 140, the step is 14, and the prices are 54, 68, 82, 96.
List<int> UpgradesModel::CalculateUpgradePrices(const List<int>& budgets, const List<std::uint8_t>& upgrades,
                                                const List<float>& weight) {
    List<int> prices;
    int last = 0;
    for (int tier = 0; tier < upgrades.Count(); ++tier) {
        const int levels = upgrades[tier];
        // A tier without weight is free. `last` keeps its value, so the next tier goes on from the
        // last price before the gap.
        if (weight[tier] == 0) {
            prices.insert(prices.end(), levels, 0);
            continue;
        }
        const int budget = FloorToInt(weight[tier] * budgets[tier]);
        // The product is taken in 64 bits, where it cannot overflow as an int could.
        const float spare = static_cast<float>(budget - std::int64_t{last} * levels);
        // The divisor is the sum 1 + 2 + ... + levels; the minimum of 1 avoids a division by zero
        // in a tier without levels.
        const float step = spare / static_cast<float>(std::max(levels * (levels + 1) / 2, 1));
        for (int k = 1; k <= levels; ++k) prices.push_back(SaturatingAdd(last, ToInt(step * k)));
        last = prices.empty() ? 0 : prices.back();
    }
    return prices;
}

void UpgradesModel::MatchUnitTypeWithUnitPrice(const List<int>& prices) {
    // Emptied first, or a second calculation would append to the old prices.
    soldierPrices_ = {};
    for (int i = 0; i < std::min(prices.Count(), kSoldierPriceCount); ++i) {
        soldierPrices_[kKindLetters.find(kKindByPrice[i])].push_back(prices[i]);
    }
}

const List<int>& UpgradesModel::WallPrices() const {
    return prices_[PriceTrack::Wall];
}

const List<int>& UpgradesModel::ArcherPrices() const {
    return prices_[PriceTrack::Archers];
}

const List<int>& UpgradesModel::TowerPrices() const {
    return prices_[PriceTrack::Towers];
}

const List<int>& UpgradesModel::CatapultPrices() const {
    return prices_[PriceTrack::Catapults];
}

// Only the upper end is bounded: `index` must not be negative, and the table needs at least one
// price.
int UpgradesModel::PriceOrLast(int track, int index) const {
    return prices_[track][std::min(index, prices_[track].Count() - 1)];
}

int UpgradesModel::GetWallPrice(int level) const {
    return PriceOrLast(PriceTrack::Wall, level);
}

int UpgradesModel::GetArcherPrice(int level) const {
    return PriceOrLast(PriceTrack::Archers, level);
}

int UpgradesModel::GetTowerPrice(int level) const {
    return PriceOrLast(PriceTrack::Towers, level);
}

int UpgradesModel::GetCatapultPrice(int level) const {
    return PriceOrLast(PriceTrack::Catapults, level);
}

int UpgradesModel::GetTowerAmmoBigPrice(int level) const {
    return PriceOrLast(PriceTrack::TowerAmmoBig, level - 1);
}

int UpgradesModel::GetTowerAmmoSmallPrice(int level) const {
    return PriceOrLast(PriceTrack::TowerAmmoSmall, level - 1);
}

int UpgradesModel::GetCatapultAmmoBigPrice(int level) const {
    return PriceOrLast(PriceTrack::CatapultAmmoBig, level - 1);
}

int UpgradesModel::GetCatapultAmmoSmallPrice(int level) const {
    return PriceOrLast(PriceTrack::CatapultAmmoSmall, level - 1);
}

int UpgradesModel::GetUpgradeUnitPrice(CohortType type, CohortSubType subType, int unitIndex) const {
    constexpr int kUnaffordable = std::numeric_limits<int>::max();
    const auto kind = UnitTypeOf(type, subType);
    // The cast makes a negative index huge, so this one comparison refuses both ends.
    if (!kind || static_cast<std::size_t>(unitIndex) >= PlayerPrefsController::UnitsTech(*kind).size()) {
        return kUnaffordable;
    }
    const List<int>& prices = soldierPrices_[static_cast<int>(*kind)];
    // Each unit takes up `kLevelsPerUnit` entries in its kind's list: with three levels each, unit
    // 2 at level 1 reads entry 7.
    const int index = SaturatingAdd(kLevelsPerUnit * unitIndex, PlayerPrefsController::UnitsTech(*kind)[unitIndex]);
    return prices.HasIndex(index) ? prices[index] : kUnaffordable;
}

int UpgradesModel::GetHeroePrice(int heroeIndex, int heroeLevel) const {
    // The tables bear the names of heroes who have since been replaced.
    switch (static_cast<HeroeType>(heroeIndex)) {
        case HeroeType::Gladiator: return prices_[PriceTrack::HeroeGolden][heroeLevel];
        case HeroeType::Arcani: return prices_[PriceTrack::HeroeGladiator][heroeLevel];
        case HeroeType::BarbarianCommander: return prices_[PriceTrack::HeroeDarkKing][heroeLevel];
        // The gem price depends on the hero alone; `heroeLevel` plays no part.
        default: return ConfigPrefsController::GetHeroPrice(heroeIndex);
    }
}

}  // namespace vallum
