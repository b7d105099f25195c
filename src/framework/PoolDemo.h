#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Body;
class QuarnPool;

/// Shows a pool at work: takes a copy from it at a steady rate and sends it on its way.
class SpawnerBehaviour : public Behaviour {
public:
    Handle<QuarnPool> pool;
    Vec3 velocity{0};
    float spawnTime = 0;

    void OnFrame() override;

private:
    float timer = 0;
};

/// The spawner's copy: drifts in a random colour until it leaves a trigger, and so goes back to its pool.
class PoolInstanceBehaviour : public Behaviour {
public:
    Vec3 velocity{0, 0, 1};

    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactExit(Collider& other) override;

private:
    Handle<Body> rigidbody;
};

}  // namespace vallum
