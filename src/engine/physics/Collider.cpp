/*
 * Ties a collider to the nearest body found from its object and measures its shape in the world
 * for the physics.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace vallum {

void Collider::OnEnable() {
    body_ = Owner().GetAbove<Body>();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::SetLayer(int layer) {
    if (layer == layer_) return;
    // Leaves the physics while the old layer is still set, and joins again under the new one.
    if (Running()) OnDisable();
    layer_ = layer;
    if (Running()) OnEnable();
}

Volume Collider::Measure() const {
    const glm::mat4& matrix = Owner().Matrix();
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const Vec3 place = Vec3(matrix[3]) + x * center.x + y * center.y + z * center.z;
    if (radius_ > 0) {
        const float scale = glm::length(y);
        return {place, halfCore_ * scale, radius_ * scale};
    }
    // Absolute axes give the bounds of a turned box: half sizes (2, 1, 1) turned 90 degrees about
    // y become (1, 1, 2).
    return {place, glm::abs(x) * halfCore_.x + glm::abs(y) * halfCore_.y + glm::abs(z) * halfCore_.z, 0};
}

void Collider::MoveToContact() {
    Owner().SetPosition(Owner().Position() + contactCenter_ - Measure().center);
}

}  // namespace vallum
