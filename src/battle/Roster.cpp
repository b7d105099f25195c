#include "battle/Roster.h"

#include "battle/CohortSoldier.h"

namespace vallum::Roster {
namespace {

List<CohortSoldier*> attackers, defenders;

List<CohortSoldier*>& Side(CohortStance side) {
    return side == CohortStance::Attacker ? attackers : defenders;
}

}  // namespace

void Join(CohortSoldier& soldier, CohortStance side) {
    Side(side).push_back(&soldier);
}

void Leave(CohortSoldier& soldier) {
    std::erase(attackers, &soldier);
    std::erase(defenders, &soldier);
}

const List<CohortSoldier*>& Of(CohortStance side) {
    return Side(side);
}

CohortSoldier* Nearest(CohortStance side, Vec3 from, float range, float furthestX) {
    CohortSoldier* nearest = nullptr;
    float limit = std::nextafter(range * range, std::numeric_limits<float>::infinity());
    for (CohortSoldier* soldier : Side(side)) {
        const Vec3 position = soldier->Position(), offset = position - from;
        const float squared = glm::dot(offset, offset);
        if (squared >= limit || position.x > furthestX) continue;
        nearest = soldier;
        limit = squared;
    }
    return nearest;
}

}  // namespace vallum::Roster
