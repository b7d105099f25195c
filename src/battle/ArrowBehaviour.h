#pragma once

#include "battle/Missile.h"
#include "engine/scene/Template.h"

namespace vallum {

class CohortSoldier;

/// A javelin or an arrow. It follows a curve and sticks in the first enemy, the gate or the ground; its tag says whom
/// it may hit.
class ArrowBehaviour : public Missile {
public:
    /// From the hand or the bow to where a missile appears.
    static inline const Vec3 kReleaseOffset{0.07f, 0.02f, 0};

    /// Makes a tagged missile whose up axis points along `heading`. `SetTarget` sends it off.
    static ArrowBehaviour& Create(const Template& kind, Vec3 position, Vec3 heading, std::string_view tag);

    Trail trail;

    /// `wallArcherTarget`, if any, is wounded even when the arrow comes down beside him.
    void SetTarget(Vec3 middlePosition, Vec3 finalPosition, float timeArrow, float damage,
                   CohortSoldier* wallArcherTarget);
    void DestroyLineRenderer();

    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    bool StopsAt(const Object& touched) const;

    Handle<CohortSoldier> wallArcherTarget_;
};

}  // namespace vallum
