#pragma once

#include <optional>

#include "data/Enums.h"

namespace vallum {

/// Each unit has three technology levels; the next unit of its kind goes on from there.
inline constexpr int kLevelsPerUnit = 3;

/// How a kind of unit is spawned and priced.
struct CohortKind {
    CohortType type;
    CohortSubType subType;
};

constexpr CohortKind CohortKindOf(UnitType unit) {
    switch (unit) {
        case UnitType::Archer: return {CohortType::Ranged, CohortSubType::Javaline};
        case UnitType::Spear: return {CohortType::Mixed, CohortSubType::Spear};
        case UnitType::Mounted: return {CohortType::Mixed, CohortSubType::Mounted};
        case UnitType::Siege: return {CohortType::Siege, CohortSubType::None};
        default: return {CohortType::Mixed, CohortSubType::None};
    }
}

/// The reverse, where the sub-type decides first.
constexpr std::optional<UnitType> UnitTypeOf(CohortType type, CohortSubType subType) {
    switch (subType) {
        case CohortSubType::None: return type == CohortType::Siege ? UnitType::Siege : UnitType::Sword;
        case CohortSubType::Spear: return UnitType::Spear;
        case CohortSubType::Mounted: return UnitType::Mounted;
        case CohortSubType::Javaline: return UnitType::Archer;
        default: return std::nullopt;
    }
}

}  // namespace vallum
