#pragma once

#include "data/Enums.h"

// What the upgrade signals carry. Each level is the one just reached.

namespace vallum {

struct CastleUpgrade {
    CastleUpgradeType type = CastleUpgradeType::Wall;
    int level = 0;
};

struct PowerUpgrade {
    int powerIndex = 0;
    int level = 0;
};

struct UnitUpgrade {
    UnitType type = UnitType::Sword;
    int cardSelected = 0;  ///< the unit within that kind
    int level = 0;
};

}  // namespace vallum
