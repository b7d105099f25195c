/*
 * The spawner takes copies from a pool, puts them at its own position and gives them a velocity. A
 * copy switches itself off when a contact ends, which returns it to the pool.
 */
#include "framework/PoolDemo.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "framework/QuarnPool.h"

namespace vallum {

void SpawnerBehaviour::OnFrame() {
    timer += Time::Delta();
    if (timer <= spawnTime) return;
    const auto instance = pool->GetInstance(true);
    // The timer stays full, so the next frame tries again.
    if (!instance) return;

    instance->Owner().SetParent(&Owner());
    instance->Owner().SetPosition(Owner().Position());
    instance->Sibling<PoolInstanceBehaviour>()->velocity = velocity;
    // Keeps the overshoot: with a spawn time of 1, 1.25 leaves 0.25.
    timer -= spawnTime;
}

void PoolInstanceBehaviour::OnStart() {
    rigidbody = Sibling<Body>();
    if (!rigidbody) rigidbody = Owner().Add<Body>();
}

void PoolInstanceBehaviour::OnEnable() {
    if (const auto renderer = Sibling<MeshRenderer>())
        renderer->color = {Random::Value(), Random::Value(), Random::Value()};
}

void PoolInstanceBehaviour::OnPhysicsStep() {
    rigidbody->MovePosition(rigidbody->Position() + velocity * Time::kPhysicsStep);
}

void PoolInstanceBehaviour::OnContactExit(Collider&) {
    Owner().SetActive(false);
}

}  // namespace vallum
