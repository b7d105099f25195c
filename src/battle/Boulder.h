#pragma once

#include "battle/Missile.h"
#include "engine/scene/Template.h"

namespace vallum {

class Cohort;
class SphereCollider;
class UpgradesController;

/// A missile that only the ground stops, and that wounds everyone around where it comes down.
class Boulder : public Missile {
public:
    Template prefabExplosion;
    /// Its bounds are the blast.
    Handle<SphereCollider> mySphereCollider;

protected:
    static UpgradesController& Armies();
    void Blast(const List<Handle<Cohort>>& cohorts, bool isBonusSiege) const;
    /// Beds it in the ground, and returns the explosion that it raises.
    Handle<Object> Settle();
};

}  // namespace vallum
