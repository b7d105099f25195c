#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

class Body;

/// The room that an object takes up. Solid colliders push each other's bodies apart; a trigger pushes nothing and
/// tells the behaviours of both objects when it touches another collider. Only layers that meet do either
/// (`Physics::LetMeet`).
///
/// Sizes are in the object's own space. A turned box counts as its bounds, and a capsule is always upright.
///
/// What the physics reads of it every step lies on two lines: the shape on the first, the body and the motion on the
/// second.
class alignas(64) Collider : public Behaviour {
public:
    Vec3 center{0};

private:
    Vec3 halfCore_;
    float radius_;

public:
    bool isTrigger = false;
    /// For missiles, however they are moved: a trigger that touches all along its way, the nearest thing first.
    bool swept = false;

private:
    bool placed_ = false;
    Handle<Body> body_;
    /// In the present step: its offset from its body, and the way that it came.
    Vec3 offset_{0};
    Vec3 motion_{0};

public:
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// The box around it in the world, as its object stands now.
    Bounds WorldBounds() const { return Measure().Box(); }
    /// For a swept trigger inside `OnContactEnter`: takes its object back to where the touch began.
    void MoveToContact();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Vec3 halfCore, float radius, Vec3 localCenter, int layer)
        : center(localCenter), halfCore_(halfCore), radius_(radius), layer_(layer) {}

private:
    friend class PhysicsWorld;

    Volume Measure() const;

    int layer_;

    /// Given anew whenever it is enabled. It puts contacts in an order that is the same in every run.
    unsigned serial_ = 0;
    /// Its place while it is off the physics' lists, which keep it otherwise.
    Volume volume_;
    Vec3 contactCenter_{0};
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 localCenter = kZero, int layer = 0)
        : Collider(size * 0.5f, 0, localCenter, layer) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 localCenter = kZero, int layer = 0)
        : Collider(kZero, radius, localCenter, layer) {}
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 localCenter = kZero, int layer = 0)
        : Collider({0, std::max(height * 0.5f - radius, 0.0f), 0}, radius, localCenter, layer) {}
};

}  // namespace vallum
