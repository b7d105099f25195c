#pragma once

#include "data/Enums.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vallum {

class CohortSoldier;

/// The soldiers of each side who are in action, in the order in which they joined it. It spares every search for an
/// enemy the walk over tags and behaviours.
namespace Roster {

void Join(CohortSoldier& soldier, CohortStance side);
void Leave(CohortSoldier& soldier);

/// For use at once, not for keeping.
const List<CohortSoldier*>& Of(CohortStance side);
/// Those of them who ride elephants, in the same order.
const List<CohortSoldier*>& ElephantsOf(CohortStance side);
/// The nearest within `range` whose x is at most `furthestX`, or none. Of two as near, the first to have joined.
CohortSoldier* Nearest(CohortStance side, Vec3 from, float range, float furthestX = std::numeric_limits<float>::max());

}  // namespace Roster
}  // namespace vallum
