#pragma once

#include "battle/Missile.h"
#include "data/Enums.h"

namespace vallum {

/// A ballista's bolt. One push sends it along its right axis, through every attacker in its way and into the ground.
class ArrowVoltBehaviour : public Missile {
public:
    float forceMove = 0;
    /// Seconds that it may fly.
    float timeToDestroyNotStucked = 0;
    /// It stops in the first attacker instead.
    bool stuckInSoldiers = false;
    Trail trail;

    void StartShoot(TowerAmmoType ammoType);

    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    TowerAmmoType ammoType_ = TowerAmmoType::Big;
};

}  // namespace vallum
