/*
 * Holds the table of the five soldier lines and works out from it which node must be complete
 * before another. Within a line each node waits for the one before it, while node 0 waits for the
 * line's opener; completion is read from the player's technology levels.
 */
#include "data/UnitLine.h"

#include <algorithm>

#include "data/AnaliticConstants.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/text/Format.h"

namespace vallum {

namespace Events = AnaliticConstants;

constinit const Array<UnitLine, 5> UnitLine::kAll{{
    {UnitType::Sword, "melee", "UNITS/meleeweak", Events::UNIT_SWORDMEN_LEVELUP, 0, std::nullopt},
    {UnitType::Spear, "spear", "UNITS/spearweak", Events::UNIT_SPEAR_LEVELUP, 3, Branch{UnitType::Sword, 0}},
    {UnitType::Mounted, "mounted", "UNITS/mountedweak", Events::UNIT_MOUNTED_LEVELUP, 6, Branch{UnitType::Spear, 2}},
    {UnitType::Archer, "ranged", "UNITS/rangedweak", Events::UNIT_JAVELINE_LEVELUP, 5, Branch{UnitType::Spear, 1}},
    {UnitType::Siege, "siege", "UNITS/meleeweak", Events::UNIT_BATTERYRAM_LEVELUP, 6, Branch{UnitType::Archer, 1}},
}};

const UnitLine& UnitLine::Of(UnitType type) {
    // The result is dereferenced at once, so a type needs a row in `kAll`.
    return *std::ranges::find(kAll, type, &UnitLine::type);
}

std::string UnitLine::TitleKey(int node) const {
    return FormatText("UNITS/{0}{1}", name, node);
}

std::optional<UnitLine::Branch> UnitLine::Predecessor(int node) const {
    // Mounted node 2 needs Mounted 1; Mounted node 0 needs its opener, Spear 2.
    return node > 0 ? Branch{type, node - 1} : opener;
}

bool UnitLine::Branch::IsComplete() const {
    return PlayerPrefsController::UnitsTech(line)[node] >= kLevelsPerUnit;
}

}  // namespace vallum
