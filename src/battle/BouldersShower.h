#pragma once

#include "battle/Boulder.h"
#include "engine/audio/Sound.h"

namespace vallum {

class Body;

/// The general's rain of boulders, which are its children. It hurls them down, and removes them a while after the last
/// has landed.
class BouldersShower : public Behaviour {
public:
    float timeToDestroy = 0;
    List<Handle<Body>> bouldersRigidbodyArray;
    /// For each boulder, whether it has landed.
    List<bool> isStucked;
    Sound sfxStart, sfxHit;

    /// Sounds once for the whole shower, at the first landing that can be heard.
    void PlaySfxHit();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool playedSfxHit_ = false;
};

/// One boulder of the shower.
class PowerBoulderBehaviour : public Boulder {
public:
    Handle<BouldersShower> boulderShower;
    int boulderIndex = 0;
    /// The effect of its flight.
    Handle<Object> particlesToDestroy;

    /// Wounds the player's enemies.
    void CheckRadiusEffectCollision() const;

    void OnStart() override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace vallum
