/*
 * Gives boulders their shared landing: finding the armies, wounding cohorts within the blast and
 * bedding in the ground.
 */
#include "battle/Boulder.h"

#include "battle/BattleTags.h"
#include "battle/Cohort.h"
#include "battle/UpgradesController.h"
#include "engine/physics/Collider.h"

namespace vallum {

UpgradesController& Boulder::Armies() {
    // Needs a tagged controller that carries an `UpgradesController`; neither result is tested.
    return *Object::FindWithTag(BattleTag::kController)->Get<UpgradesController>();
}

void Boulder::Blast(const List<Handle<Cohort>>& cohorts, bool isBonusSiege) const {
    const Bounds area = mySphereCollider->WorldBounds();
    // A copy, since a kill may lead to anything.
    for (Cohort* cohort : List<Handle<Cohort>>(cohorts)) {
        if (cohort) cohort->CheckRadiusCollision(area, arrowATK, isBonusSiege);
    }
}

// From (3, 0.4, 7) the boulder goes to (3, 0, 7) and the explosion to (3, 0.025, 7). The caller
// has to destroy what is returned.
Handle<Object> Boulder::Settle() {
    constexpr float kAboveGrass = 0.025f;
    const Vec3 onGround = Owner().Position() * Vec3(1, 0, 1);
    Owner().SetPosition(onGround);
    return Instantiate(prefabExplosion, onGround + kUp * kAboveGrass, Euler(90, 0, 0));
}

}  // namespace vallum
