/*
 * Ends a missile's flight, times its stay and draws the streak behind it; after Stick, Linger
 * counts timeToDestroy down.
 */
#include "battle/Missile.h"

#include "battle/CohortSoldier.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace vallum {

void Missile::Stick() {
    isStucked_ = true;
    Tweens::Cancel(Owner());
    Collider& trigger = *Sibling<Collider>();
    // Needs the collider, so it comes before the trigger's removal.
    trigger.MoveToContact();
    DestroyNow(&trigger);
    DestroyNow(Sibling<Body>());
}

void Missile::Linger() {
    if (!isStucked_) return;
    timeToDestroy -= Time::Delta();
    if (timeToDestroy <= 0) Destroy(Owner());
}

void Missile::Strike(Object& hitBox, float damage) {
    hitBox.Get<CohortSoldierArrowReceiver>()->Hitted(damage);
}

void Trail::Follow(Vec3 head, Vec3 position) {
    if (!line) return;
    line->points = {head, places_[0], places_[1], places_[2]};
    time_ += Time::Delta();
    // With frames of 0.033 seconds and a flag of 0.05, the places shift every second frame.
    if (time_ < timeTrailFlag) return;
    time_ = 0;
    places_ = {position, places_[0], places_[1]};
}

}  // namespace vallum
