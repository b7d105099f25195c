#pragma once

#include "engine/scene/Object.h"

/// The working parts of the defences, without looks. The builders of walls, towers and catapults hang their models on
/// the objects that these return, and fill the controllers' lists of decorations.
namespace vallum {

class CatapultController;
class GateController;
class TowerController;

/// Tags the object "Gate" and gives it its trigger, sounds and controller. It should stand on the ground in the middle
/// of the doorway. The leaves and decorations are the caller's to wire.
GateController& AddGate(Object& gate, int gateLevel);

/// Makes the pieces, which are children of `door`, tumble into the city in a cloud of dust. Each piece's origin is its
/// middle; it comes to rest `restingHeight` above the ground.
void AddBrokenDoor(Object& door, const List<Object*>& pieces, float restingHeight = 0.1f);

/// Both mounts have y up and shoot along z.
struct BallistaRig {
    TowerController& controller;
    /// Turns about the vertical.
    Object& swivel;
    /// Also tilts, and recoils with a shot.
    Object& stock;
};
/// Adds the child "ballista" to a tower, with its pivot at that local position. It begins facing the field.
BallistaRig AddBallista(Object& tower, Vec3 pivot);

struct CatapultRig {
    CatapultController& controller;
    /// Turns about z at the axle. The model of the arm lies along its -x, with the basket at `-armLength`.
    Object& arm;
};
/// A catapult that throws towards +x.
CatapultRig AddCatapult(Object& catapult, Vec3 axle, float armLength);

}  // namespace vallum
