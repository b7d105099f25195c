#pragma once

#include "engine/scene/Object.h"

namespace vallum::LayoutObjectSystem {

/// One named arrangement of a list of objects. Each array holds an entry for each object; a shorter one leaves the
/// remaining objects alone in that respect.
struct LayoutObject {
    std::string stateName = "abc";
    List<bool> enables;
    List<Vec3> positions;
    /// Widgets take their size from `sizeDeltas`, other objects their scale from `scales`.
    List<Vec3> scales;
    List<Vec2> sizeDeltas;
    List<Quat> rotations;

    void Save(const List<Handle<Object>>& objectReferences);
    void Load(const List<Handle<Object>>& objectReferences) const;
};

/// Switches a group of objects between prepared arrangements.
class LayoutState : public Behaviour {
public:
    List<Handle<Object>> objectsReference;
    List<LayoutObject> layouts;
    std::string currentState;

    /// An unknown name changes nothing.
    void Show(const std::string& stateName);
};

}  // namespace vallum::LayoutObjectSystem

namespace vallum {
using LayoutObjectSystem::LayoutObject;
using LayoutObjectSystem::LayoutState;
}  // namespace vallum
