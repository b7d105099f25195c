#pragma once

#include "engine/scene/Behaviour.h"

namespace vallum {

/// Lets the physics move an object, with the colliders on and below it. Its mass is 1.
///
/// The object is shown between the last two steps, so that it moves evenly at any frame rate. Setting the object's
/// position puts the body there. What a step reads and writes of it lies on two lines.
class alignas(64) Body : public Behaviour {
public:
    Vec3 velocity{0};
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity{0};
    bool useGravity = false;
    /// It is only ever pushed sideways, like someone on his feet.
    bool keepsHeight = false;
    /// The share of its speed and spin that a body with gravity loses in a second of touching something solid.
    float friction = 4;

    /// A kinematic body moves only by `MovePosition`; it pushes others and is not pushed.
    /// A change either way stops it, and a body that is set free feels anew whatever it touches.
    void SetKinematic(bool kinematic);

    /// Acts for the next step.
    void AddForce(Vec3 force) { force_ += force; }
    /// Where the last step left it.
    Vec3 Position();
    /// Goes there in the next step.
    void MovePosition(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void FollowObject();
    void Integrate();
    void Show(float share);

    Vec3 position_{0};
    Vec3 previous_{0};
    Vec3 shown_{0};
    Vec3 force_{0};
    Vec3 move_{0};
    bool kinematic_ = false;
    unsigned releases_ = 0;
};

}  // namespace vallum
