/*
 * Ties each price curve of an upgrade definition to the names of its two lists, so that code can
 * handle all curves in one loop or pick one by its id. A row holds pointers to members and no
 * data, so the same constant table serves every `UpgradeDefinition` object.
 */
#pragma once

#include "data/Definitions.h"

namespace vallum {

/// One price curve of `UpgradeDefinition`: its two lists, and their names in the balance text.
struct PriceTrack {
    // The values index `kPriceTracks`, so both must keep the same order: Towers is 2, and row 2
    // holds "towersUpgrades". A new id needs its row at the same place and a larger array size.
    enum Id {
        Wall,
        Archers,
        Towers,
        Catapults,
        TowerAmmoBig,
        TowerAmmoSmall,
        CatapultAmmoBig,
        CatapultAmmoSmall,
        Soldier,
        HeroeGladiator,
        HeroeDarkKing,
        HeroeGolden
    };

    // The two names do not follow one pattern, as "towersUpgrades" goes with "towerWeight", so
    // neither can be derived from the other.
    const char* levelsName;
    // Used with an object: for the Wall row, `definition.*track.levels` is
    // `definition.wallUpgrades`.
    UpgradeDefinition::Levels UpgradeDefinition::*levels;
    const char* weightsName;
    UpgradeDefinition::Weights UpgradeDefinition::*weights;
};

/// By `PriceTrack::Id`.
inline constexpr Array<PriceTrack, 12> kPriceTracks{{
    {"wallUpgrades", &UpgradeDefinition::wallUpgrades, "wallWeight", &UpgradeDefinition::wallWeight},
    {"archersUpgrades", &UpgradeDefinition::archersUpgrades, "archersWeight", &UpgradeDefinition::archersWeight},
    {"towersUpgrades", &UpgradeDefinition::towersUpgrades, "towerWeight", &UpgradeDefinition::towerWeight},
    {"catapultsUpgrades", &UpgradeDefinition::catapultsUpgrades, "catapultWeight", &UpgradeDefinition::catapultWeight},
    {"towerAmmoBigUpgrades", &UpgradeDefinition::towerAmmoBigUpgrades, "towerAmmoBigWeight",
     &UpgradeDefinition::towerAmmoBigWeight},
    {"towerAmmoSmallUpgrades", &UpgradeDefinition::towerAmmoSmallUpgrades, "towerAmmoSmallWeight",
     &UpgradeDefinition::towerAmmoSmallWeight},
    {"catapultAmmoBigUpgrades", &UpgradeDefinition::catapultAmmoBigUpgrades, "catapultAmmoBigWeight",
     &UpgradeDefinition::catapultAmmoBigWeight},
    {"catapultAmmoSmallUpgrades", &UpgradeDefinition::catapultAmmoSmallUpgrades, "catapultAmmoSmallWeight",
     &UpgradeDefinition::catapultAmmoSmallWeight},
    {"soldierUpgrades", &UpgradeDefinition::soldierUpgrades, "soldierWeight", &UpgradeDefinition::soldierWeight},
    {"heroeGladiatorUpgrades", &UpgradeDefinition::heroeGladiatorUpgrades, "heroeGladiatorWeight",
     &UpgradeDefinition::heroeGladiatorWeight},
    {"heroeDarkKingUpgrades", &UpgradeDefinition::heroeDarkKingUpgrades, "heroeDarkKingWeight",
     &UpgradeDefinition::heroeDarkKingWeight},
    {"heroeGoldenUpgrades", &UpgradeDefinition::heroeGoldenUpgrades, "heroeGoldenWeight",
     &UpgradeDefinition::heroeGoldenWeight},
}};

}  // namespace vallum
