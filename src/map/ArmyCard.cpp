/*
 * Builds the cards of the army units the player can field, priced for the selected city. `Cards`
 * picks the builder by army type; each builder walks a fixed table, skips what the progress has
 * not unlocked and passes the base cost through `Price`. The position in that table is also the
 * index into the progress, the names and the sprites, so these must keep the same order.
 */
#include "map/ArmyCard.h"

#include <span>

#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "data/UnitLine.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Config = ConfigPrefsController;

/// One above the track's highest complete node, and no more than its last.
int CardLevel(std::span<const int> track) {
    // Searches down from the top for the highest complete node. With 3 levels per node, 3, 1, 0
    // gives 1 and an untouched track 0, while 3, 3, 3 gives 3 and is capped at 2. The result
    // indexes the sprites of a soldier, so the cap matters; the track must not be empty.
    int level = static_cast<int>(track.size());
    while (level > 0 && track[level - 1] < kLevelsPerUnit) --level;
    return std::min(level, static_cast<int>(track.size()) - 1);
}

}  // namespace

int ArmyCatalogue::Price(float baseCost) {
    const auto& multipliers = Config::gameBalance.colony_cost;
    const int city = EnemyPrefsController::LevelIndexSelected;
    // A city without a multiplier of its own costs the plain base price. With a multiplier of
    // 1.25, a base cost of 100 becomes 125.
    return ToInt(baseCost * (multipliers.HasIndex(city) ? multipliers[city] : 1));
}

List<ArmyCard> ArmyCatalogue::Cards(ArmyType type) const {
    switch (type) {
        case ArmyType::Heroe: return Heroes();
        case ArmyType::Soldier: return Soldiers();
        case ArmyType::Mercenary: return Mercenaries();
        // Any other type yields an empty list, so callers get no cards instead of an error.
        default: return {};
    }
}

List<ArmyCard> ArmyCatalogue::Heroes() const {
    // Position is the hero's number and the value its kind of unit, so hero 2 is a `Sword`. The
    // card carries both: the kind as `unitIndex`, the number as `indexFormation`.
    constexpr Array<UnitType, 4> kUnits{UnitType::Mounted, UnitType::Archer, UnitType::Sword, UnitType::Spear};
    List<ArmyCard> cards;
    for (int hero = 0; hero < kUnits.Count(); ++hero) {
        // A hero of level 0 is not owned yet and gets no card.
        if (Progress::HeroeLvl[hero] <= 0) continue;
        cards.push_back({.type = ArmyType::Heroe,
                         .unitIndex = static_cast<int>(kUnits[hero]),
                         .cost = Price(Config::gameBalance.unitStats_Hero_Cost),
                         .indexFormation = hero,
                         .title = Config::unitsStats_Hero_Name[hero],
                         .sprite = spriteUnitsHeroArray[hero]});
    }
    return cards;
}

List<ArmyCard> ArmyCatalogue::Soldiers() const {
    const GameBalance& balance = Config::gameBalance;
    // By `UnitType`.
    const Array<float, 5> baseCosts{balance.unitStats_Roman_Ranged_Cost, balance.unitStats_Roman_Spear_Cost,
                                    balance.unitStats_Roman_Melee_Cost, balance.unitStats_Roman_Mounted_Cost,
                                    balance.unitStats_Roman_Siege_Cost};
    List<ArmyCard> cards;
    for (int unit = 0; unit < baseCosts.Count(); ++unit) {
        const auto line = static_cast<UnitType>(unit);
        // Closed lines are skipped, but `unit` keeps counting by `UnitType`, so the cards after a
        // gap still get the right cost, name and sprite.
        if (!UnitLine::Of(line).IsOpen()) continue;
        const int level = CardLevel(Progress::UnitsTech(line));
        cards.push_back({.type = ArmyType::Soldier,
                         .unitIndex = unit,
                         .level = level,
                         .cost = Price(baseCosts[unit]),
                         .indexFormation = unit,
                         .title = Config::unitsStats_Soldier_Name[unit],
                         .sprite = spriteUnitsSoldierArray[unit][level]});
    }
    return cards;
}

List<ArmyCard> ArmyCatalogue::Mercenaries() const {
    struct Band {
        Faction faction;
        UnitType unit;
        float baseCost;
    };
    const GameBalance& balance = Config::gameBalance;
    // The row number is the mercenary's identity: it selects the unlock flag, the name, the sprite
    // and `indexFormation`. Moving a row means moving the entries of all of these.
    const Array<Band, 9> bands{{
        {Faction::Goblins, UnitType::Archer, balance.unitStats_Italian_Ranged_Cost},
        {Faction::Goblins, UnitType::Mounted, balance.unitStats_Italian_Mounted_Cost},
        {Faction::Goblins, UnitType::Sword, balance.unitStats_Italian_Melee_Cost},
        {Faction::Skeletons, UnitType::Spear, balance.unitStats_Gaul_Spear_Cost},
        {Faction::Skeletons, UnitType::Sword, balance.unitStats_Gaul_Melee_Cost},
        {Faction::Wolves, UnitType::Archer, balance.unitStats_Iberian_Ranged_Cost},
        {Faction::Wolves, UnitType::Mounted, balance.unitStats_Iberian_Mounted_Cost},
        {Faction::Orcs, UnitType::Sword, balance.unitStats_Carthaginian_Spear_Cost},
        {Faction::Orcs, UnitType::Archer, balance.unitStats_Carthaginian_Melee_Cost},
    }};
    List<ArmyCard> cards;
    for (int band = 0; band < bands.Count(); ++band) {
        if (!Progress::UnitsTechMercenary[band]) continue;
        const int price = Price(bands[band].baseCost);
        // The discount is a share of the price already adjusted for the city and grows with each
        // level of the general's technology. A price of 200, a share of 0.125 and level 2 give 50
        // off, so the card costs 150.
        const int discount =
            ToInt(balance.generalArmyMercenaryCostPerLevel * price * Progress::GeneralTechArmy_MercenaryCost);
        cards.push_back({.type = ArmyType::Mercenary,
                         .faction = bands[band].faction,
                         .unitIndex = static_cast<int>(bands[band].unit),
                         .level = 1,
                         .cost = price - discount,
                         .indexFormation = band,
                         .title = Config::unitsStats_Mercenary_Name[band],
                         .sprite = spriteUnitsMercenaryArray[band]});
    }
    return cards;
}

}  // namespace vallum
