#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"

namespace vallum {

/// The ballista of a tower. It keeps turning towards the nearest attacker in range, and looses one big bolt or five
/// small ones when it is ordered to.
class TowerController : public Behaviour {
public:
    /// Kept from tower level 10, 25, 50 and 75 on.
    List<Handle<Object>> upgradesObject;
    TowerAmmoType ballistaSelected = TowerAmmoType::Big;
    float findTargetDistance = 0;
    Template prefabVoltBig, prefabVoltSmall;
    /// Bolts appear here and fly along its right axis.
    Handle<Object> voltPosition;
    float syncTime = 0.5f;
    Handle<Object> pivotYTransform, pivotXTransform;
    List<Sound> sfxShoot;
    /// Pitch and yaw, in degrees a second.
    float speedRotationX = 15, speedRotationY = 30;

    const Handle<Object>& TargetObject() const { return targetObject_; }

    void SetInitialStatus();
    void CheckSituation();
    void SearchEnemies();
    void AimTarget();
    void ShootVolt();

    void OnCreate() override;
    void OnFrame() override;

private:
    float BoltDamage() const;

    Handle<Object> targetObject_;
    float checkSituationTimeCounter_ = 0;
};

}  // namespace vallum
