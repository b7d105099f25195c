/*
 * Drives a bolt that physics moves after a single push. In flight it draws its trail and runs down
 * its time; once stuck it only lingers. A contact may stick it, wound an attacker, or do both.
 */
#include "battle/ArrowVoltBehaviour.h"

#include "battle/BattleRules.h"
#include "battle/BattleTags.h"
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace vallum {

void ArrowVoltBehaviour::StartShoot(TowerAmmoType ammoType) {
    ammoType_ = ammoType;
    Owner().SetParent(nullptr);
    trail.Begin(Owner().Position());
    Sibling<Body>()->AddForce(Owner().Right() * forceMove);
}

void ArrowVoltBehaviour::OnFrame() {
    if (IsStucked()) return Linger();
    trail.Follow(Owner().Position(), Owner().Position());
    timeToDestroyNotStucked -= Time::Delta();
    if (timeToDestroyNotStucked <= 0) Destroy(Owner());
}

void ArrowVoltBehaviour::OnContactEnter(Collider& other) {
    if (IsStucked()) return;
    Object& touched = other.Owner();
    const bool attacker = touched.HasTag(BattleTag::kAttackerHitBox);

    // An attacker stops the bolt only if `stuckInSoldiers` is set, anything else only if it is the
    // floor. A bolt that passes through stays unstuck, so its next contact counts too.
    if (attacker ? stuckInSoldiers : touched.HasTag(BattleTag::kFloor)) {
        Stick();
        DestroyNow(trail.line);
        Owner().SetParent(&touched);
        // Dropping the local x and z centres the bolt on the attacker and keeps its height.
        if (attacker) Owner().SetLocalPosition(kUp * Owner().LocalPosition().y);
    }
    if (attacker) {
        const bool siege = touched.GetAbove<Cohort>()->type == CohortType::Siege;
        Strike(touched, BattleRules::AmmoDamage(arrowATK, ammoType_ == TowerAmmoType::Big, siege));
    }
}

}  // namespace vallum
