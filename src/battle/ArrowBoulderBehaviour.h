#pragma once

#include "battle/Boulder.h"
#include "data/Enums.h"
#include "engine/audio/Sound.h"

namespace vallum {

/// A catapult's boulder. It rests in the basket until it is sent along its arc.
class ArrowBoulderBehaviour : public Boulder {
public:
    List<Sound> sfxHit;

    void SetTarget(Vec3 initialPosition, Vec3 middlePosition, Vec3 finalPosition, float timeArrow, float damage,
                   CatapultAmmoType ammoType);
    /// Wounds whoever attacks the catapult's city.
    void CheckRadiusEffectCollision(bool isBonusSiege);

    void OnFrame() override { Linger(); }
    void OnContactEnter(Collider& other) override;
    void OnDestroy() override { Destroy(explosion_); }

private:
    CatapultAmmoType ammoType_ = CatapultAmmoType::Big;
    bool isShooted_ = false;
    Handle<Object> explosion_;
};

}  // namespace vallum
