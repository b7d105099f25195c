#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vallum {

/// An archer on a wall or an elephant.
struct ArcherDesign {
    std::string path, figure;
    Faction faction = Faction::Humans;
    bool ridesElephant = false;
    float maxRange = 0, rateOfFire = 0, timeArrowPerMeter = 0, precisionRadiusError = 0;
};

/// Everything that sets one cohort template apart from the others. Health and damage are the balance's, not its.
struct CohortDesign {
    std::string path, figure;
    Faction faction = Faction::Humans;
    CohortType type = CohortType::Mixed;
    CohortSubType subType = CohortSubType::None;
    /// Only heroes have one.
    HeroeType perk = HeroeType::None;

    int soldiers = 0;
    /// Between ranks, and between files.
    Vec2 spacing{0};
    float moveSpeed = 0, findTargetDistance = 0, safeDistance = 0, destroyTime = 0, armor = 0;
    int javalinesAmount = 0;
    float javalineRange = 0, javalineReloadSpeed = 0, precisionRadiusError = 0;

    /// A soldier's solid body, the length and width within which he comes to blows, and what missiles hit.
    float radius = 0, height = 0;
    Vec2 reach{0};
    Vec3 hitBox{0};

    bool horse = false;
    /// The size of the dust that it raises when it moves; 0 for none.
    float dust = 0;
    List<ArcherDesign> archers;
    std::string meleeSound, rangedSound, dieSound, gallopSound, trumpetSound;
};

/// assets/units.json. An entry takes whatever it leaves out from the kind that it is "like", and stands for "models"
/// templates, numbered from "first" on.
struct UnitTable {
    List<CohortDesign> cohorts;
    List<ArcherDesign> wallArchers;
    int generals = 0;

    /// Throws when the file is damaged.
    static UnitTable Load();
};

}  // namespace vallum
