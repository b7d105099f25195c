#pragma once

#include "battle/Missile.h"
#include "engine/audio/Sound.h"

namespace vallum {

/// The general's rain of arrows, which are its children. It removes those still in the air when its time is up.
class ArrowsShower : public Behaviour {
public:
    float timeToDestroy = 0;
    List<Handle<Object>> arrowsArray;

    void OnFrame() override;
};

/// One arrow of the shower. It flies straight along its up axis, into an enemy of the player or the ground.
class PowerArrowBehaviour : public Missile {
public:
    float speedMove = 15;
    List<Sound> sfxHitSomething;

    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace vallum
