#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"

namespace vallum {

class ArrowBoulderBehaviour;

/// A catapult behind the wall, with one big boulder or five small ones in its basket. An order starts its animation
/// "Shoot", whose events "FireBoulder" and "Reload" let them go and bring new ones.
class CatapultController : public Behaviour {
public:
    /// Kept from catapult level 10 and 25 on.
    List<Handle<Object>> upgradesObject;
    CatapultAmmoType catapultSelected = CatapultAmmoType::Big;
    /// How far the small boulders scatter.
    float errorRadius = 0;
    /// It is ready once the counter has reached `timeReload`.
    float timeReload = 0;
    float timeReloadCounter = 0;
    Template prefabBoulderBig, prefabBoulderSmall;
    Handle<Object> transformParentBoulder, boulderPosition;
    Sound sfxReload, sfxShoot;

    void SetInitialStatus();
    void Reload();
    void ShootBoulder(Vec3 positionTarget);
    void FireBoulder();

    void OnCreate() override;
    void OnFrame() override;

private:
    float BoulderDamage() const;

    Vec3 positionTarget_{0};
    List<Handle<ArrowBoulderBehaviour>> boulders_;
};

}  // namespace vallum
