#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/render/Sprite.h"

namespace vallum {

/// A hero, a line of Roman soldiers or a band of mercenaries that can march in an invasion. As it is made here, it
/// stands for an empty slot of the army.
struct ArmyCard {
    ArmyType type = ArmyType::None;
    Faction faction = Faction::Humans;
    /// The `UnitType` that the battle is handed.
    int unitIndex = -1;
    int level = 0;
    int cost = 0;
    /// Its place among all cards of its type, by which the formation is stored.
    int indexFormation = -1;
    std::string title;
    Sprite sprite;

    explicit operator bool() const { return type != ArmyType::None; }
    bool IsSameUnit(const ArmyCard& other) const {
        return type == other.type && indexFormation == other.indexFormation;
    }
};

/// The cards that the player owns, priced for the city under attack.
struct ArmyCatalogue {
    List<Sprite> spriteUnitsHeroArray, spriteUnitsMercenaryArray;
    /// By `UnitType`, one for each level.
    Array<List<Sprite>, 5> spriteUnitsSoldierArray;

    List<ArmyCard> Cards(ArmyType type) const;
    /// What a unit of that base cost takes to march on the city under attack.
    static int Price(float baseCost);

private:
    List<ArmyCard> Heroes() const;
    List<ArmyCard> Soldiers() const;
    List<ArmyCard> Mercenaries() const;
};

}  // namespace vallum
