/*
 * Keeps three parallel lists for each side: all soldiers, elephant riders, and the pairs that
 * Nearest scans. Join and Leave must change them together, or a search could return a soldier who
 * has left.
 */
#include "battle/Roster.h"

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"

namespace vallum::Roster {
namespace {

/// A search reads only where each one stands, straight from his object.
struct Member {
    const Object* object;
    CohortSoldier* soldier;
};

struct Side {
    List<CohortSoldier*> soldiers, elephants;
    List<Member> members;
};

Side attackers, defenders;

Side& SideOf(CohortStance side) {
    return side == CohortStance::Attacker ? attackers : defenders;
}

}  // namespace

void Join(CohortSoldier& soldier, CohortStance side) {
    Side& joined = SideOf(side);
    joined.soldiers.push_back(&soldier);
    // The soldier's cohortParent must be set before he joins.
    if (soldier.cohortParent->IsElephant()) joined.elephants.push_back(&soldier);
    joined.members.push_back({&soldier.Owner(), &soldier});
}

void Leave(CohortSoldier& soldier) {
    // The side is not passed in, so both are swept; erasing an absent soldier does nothing.
    for (Side* side : {&attackers, &defenders}) {
        std::erase(side->soldiers, &soldier);
        std::erase(side->elephants, &soldier);
        std::erase_if(side->members, [&](const Member& member) { return member.soldier == &soldier; });
    }
}

const List<CohortSoldier*>& Of(CohortStance side) {
    return SideOf(side).soldiers;
}

const List<CohortSoldier*>& ElephantsOf(CohortStance side) {
    return SideOf(side).elephants;
}

CohortSoldier* Nearest(CohortStance side, Vec3 from, float range, float furthestX) {
    CohortSoldier* nearest = nullptr;
    // One float step above the square lets a soldier at exactly `range` pass the strict test
    // below. Afterwards the limit is the best distance itself, so an equally near later one is
    // skipped.
    float limit = std::nextafter(range * range, std::numeric_limits<float>::infinity());
    for (const Member& member : SideOf(side).members) {
        const Vec3 position = member.object->Position(), offset = position - from;
        const float squared = glm::dot(offset, offset);
        if (squared >= limit || position.x > furthestX) continue;
        nearest = member.soldier;
        limit = squared;
    }
    return nearest;
}

}  // namespace vallum::Roster
