#pragma once

#include "content/world/Materials.h"
#include "engine/core/Random.h"

namespace vallum {

/// Points on the ground are (x, z). All land is modelled as the home camera sees it, with the far side towards +z;
/// the lands of invasions are then mirrored.
inline Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// Whether a camera can see this point, on any shape of screen, when it pans no further than `lastCameraX`.
bool IsEverSeen(Vec2 point, float lastCameraX);

/// Smooth, from 0 to 1, with hills about one unit wide.
float Noise(Vec2 point);

/// A winding line on the ground: a road, a river.
class Course {
public:
    Course() = default;
    /// Rounds the corners.
    Course(std::initializer_list<Vec2> corners);

    const List<Vec2>& Points() const { return points_; }
    /// To the left of the course at one of its points.
    Vec2 Across(int index) const;
    float DistanceTo(Vec2 point) const;

    /// Paints a band along it. Its edges wander by `raggedness` and fade over `softness`.
    void Paint(MeshBuilder m, float halfWidth, const Surface& surface, float raggedness, float softness,
               float offset = 0) const;

private:
    List<Vec2> points_;
};

/// Paints an uneven round patch on the ground.
void PaintPatch(MeshBuilder m, Vec2 center, Vec2 radii, const Surface& surface, float softness = 0.12f);
/// Paves a rectangle of the ground, with a kerb.
void Pave(MeshBuilder m, const Rect& area, Color stone);

/// Remembers which ground is taken, so that nothing grows through anything else.
class Plots {
public:
    /// Takes the ground, whatever is there, and gives a pen for it.
    MeshBuilder Take(MeshBuilder m, Vec2 center, float radius);
    /// Takes it only when it is free.
    bool TryTake(Vec2 center, float radius);
    void Reserve(Vec2 center, float radius) { taken_.push_back({center, radius}); }

private:
    struct Circle {
        Vec2 center;
        float radius;
    };
    List<Circle> taken_;
};

/// Calls `place` for a point somewhere in each square of that size.
void Scatter(const Rect& area, float spacing, Generator& chance, const std::function<void(Vec2)>& place);

}  // namespace vallum
