#pragma once

namespace vallum::BattleLayer {

/// The physics layers of the battlefield. The soldiers' own are split by side, so that friends cost no contacts.
enum : int {
    /// The ground, tagged "Floor". It stops missiles, and is what the player aims at.
    kFloor = 1,
    kWarfare = kFloor,
    /// Solid to soldiers: the wall on both sides of the gate, and the field's edges. Tagged "WallBoundarie".
    kBarrier,
    /// The gate's trigger.
    kGate,
    /// A soldier's solid capsule.
    kSoldier,
    /// The trigger within which a soldier comes to blows.
    kAttackerReach,
    kDefenderReach,
    /// The triggers that missiles hit.
    kHitBox,
    kMissile,
    /// The pieces of a broken door, which only lie on the ground.
    kDebris,
    /// Meets nothing: blast areas, and soldiers whose side is not known yet.
    kInert,
};

}  // namespace vallum::BattleLayer
