#pragma once

#include "content/world/Materials.h"

/// Small things and parts of buildings. Each stands at the pen's origin; what has a front turns it to -z.
namespace vallum::Props {

/// A pen whose -z is this one's +x: for fronts that face the field.
inline MeshBuilder Fieldward(MeshBuilder m) {
    return m.Turned(-90);
}

struct ArchShape {
    float halfWidth;
    /// The height at which the curve begins, and how much it rises from there.
    float spring, rise;
    float top;
    float depth;
};
/// The masonry over an opening, without the piers beside it.
void Arch(MeshBuilder m, const ArchShape& shape, const Surface& wall, Color ring);
void Column(MeshBuilder m, float height, float radius, Color shaft = Materials::kMarble,
            Color capital = Materials::kMarble);
/// Over a rectangle of that size, with the ridge along x.
void GableRoof(MeshBuilder m, Vec2 size, float height, const Surface& roof, const Surface& gable);
void HipRoof(MeshBuilder m, Vec2 size, float height, const Surface& roof);
void Dome(MeshBuilder m, float radius, const Surface& surface);
/// A flat rectangle on a wall, by the middle of its lower edge.
void Panel(MeshBuilder m, Vec3 base, Vec2 size, const Surface& surface);
/// The same with a round head.
void ArchedPanel(MeshBuilder m, Vec3 base, Vec2 size, const Surface& surface);
/// Hangs from the origin.
void Banner(MeshBuilder m, Vec2 size, Color cloth, Color trim = Materials::kGold);
void Flag(MeshBuilder m, float height, Color cloth);
/// About the origin.
void RoundShield(MeshBuilder m, float radius, Color face, Color boss = Materials::kGold);
void Eagle(MeshBuilder m);
void Statue(MeshBuilder m, Color color);
/// Its flame belongs at `height`.
void Brazier(MeshBuilder m, float height);
/// About the origin, with its axle along z.
void Wheel(MeshBuilder m, float radius);

void Barrel(MeshBuilder m);
void Amphora(MeshBuilder m);
void Stores(MeshBuilder m);
void Shot(MeshBuilder m);
void Haystack(MeshBuilder m);
void Cart(MeshBuilder m);
void Sheep(MeshBuilder m);
void Well(MeshBuilder m);
void Fountain(MeshBuilder m);
void Stall(MeshBuilder m, Color awning);
void Tent(MeshBuilder m, Color stripe);
void Boat(MeshBuilder m, Color sail);
/// Along x from the origin.
void Fence(MeshBuilder m, float length);

/// Rows along x on tilled earth, around the origin.
using Crop = void (*)(MeshBuilder m, Vec2 size);
void Wheat(MeshBuilder m, Vec2 size);
void Greens(MeshBuilder m, Vec2 size);
void Vines(MeshBuilder m, Vec2 size);

}  // namespace vallum::Props
