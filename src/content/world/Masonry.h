#pragma once

#include "content/world/Materials.h"

namespace vallum {

enum class Parapet { Logs, Boards, Merlons, Stepped, Rounded };

/// The way in which one people, or one age of the city, builds its walls and towers.
struct Masonry {
    /// Of the model of a wall: it lifts the wall walk.
    float altitude;
    Surface body, footing, floor;
    /// Copings, arches and cornices.
    Color trim;
    Parapet parapet;
    Color cloth, door;
    /// The floor above the gate.
    float gatehouseHeight;

    bool IsTimber() const { return parapet == Parapet::Logs || parapet == Parapet::Boards; }

    /// By the wall's model, 0 to 3.
    static Masonry Roman(int model);
    /// By the place in `kFactionNames`.
    static Masonry Foreign(int faction);
};

inline constexpr const char* kFactionNames[] = {"Goblins", "Skeletons", "Wolves", "Orcs"};

/// A parapet along x, around the origin.
void BuildParapet(MeshBuilder m, const Masonry& style, float length);
/// A sharpened log.
void BuildStake(MeshBuilder m, float height, float radius = 0.15f);

}  // namespace vallum
