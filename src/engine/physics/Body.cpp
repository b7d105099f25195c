/*
 * Keeps the simulated place of a body apart from the place where its object is shown. `Integrate`
 * advances the former by a fixed step, and `Show` blends the last two steps into the object.
 * `shown_` remembers what was last written there, which is how `FollowObject` notices that someone
 * else moved it.
 */
#include "engine/physics/Body.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace vallum {

void Body::OnEnable() {
    position_ = previous_ = shown_ = Owner().Position();
    PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Body::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    velocity = angularVelocity = kZero;
    if (!kinematic) ++releases_;
}

Vec3 Body::Position() {
    FollowObject();
    return position_;
}

void Body::MovePosition(Vec3 position) {
    move_ = position - Position();
}

void Body::FollowObject() {
    const Vec3 actual = Owner().Position();
    if (actual != shown_) position_ = previous_ = shown_ = actual;
}

void Body::Integrate() {
    constexpr float kStep = Time::kPhysicsStep;
    previous_ = position_;
    // The move and the force are used up even by a kinematic body, so neither lingers until it is
    // set free.
    position_ += std::exchange(move_, kZero);
    const Vec3 force = std::exchange(force_, kZero);
    if (kinematic_) return;

    // Velocity changes before position: a force of 50 on a body at rest adds 1 to its speed and
    // moves it 0.02 in the same step.
    velocity += force * kStep;
    if (useGravity) velocity.y -= Physics::kGravity * kStep;
    position_ += velocity * kStep;
}

void Body::Show(float share) {
    Object& object = Owner();
    FollowObject();
    if (const Vec3 between = Lerp(previous_, position_, share); between != shown_) {
        object.SetPosition(between);
        // Read back rather than copied from `between`, since a stored position that differs by
        // rounding would look like a move from outside.
        shown_ = object.Position();
    }
    if (angularVelocity != kZero) {
        const float degrees = glm::length(angularVelocity) * Time::Delta();
        if (degrees > 1e-3f) object.SetRotation(AngleAxis(degrees, Normalized(angularVelocity)) * object.Rotation());
    }
}

}  // namespace vallum
