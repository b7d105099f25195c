/*
 * Helpers for laying out land: they decide which points are worth detail, bend paths, paint and
 * pave the ground, and keep count of which spots are free. Noise depends on position alone, and
 * both kinds of paint take their uneven edges from it. Plots and Scatter do not know each other,
 * so the function given to Scatter has to ask Plots itself.
 */
#include "content/world/Terrain.h"

#include <glm/common.hpp>

#include "content/world/Battlefield.h"

namespace vallum {
namespace {

// Lifts paint just clear of the ground plane, yet below the kerb and stones of Pave.
constexpr float kPaintHeight = 0.008f;

}  // namespace

bool IsEverSeen(Vec2 point, float lastCameraX) {
    constexpr float kFirstCameraX = 54, kYaw = 20 * kDegToRad;
    // Measured along the ground from below the camera, with room for tall things and their shadows.
    constexpr float kNearest = 18, kFarthest = 68, kWidening = 0.41f, kMargin = 5;
    const auto seenFrom = [&](float cameraX) {
        const Vec2 away = point - Vec2(cameraX, Battlefield::kHomeCamera.z);
        return Vec2(away.x * std::cos(kYaw) + away.y * std::sin(kYaw),
                    away.y * std::cos(kYaw) - away.x * std::sin(kYaw));
    };
    const Vec2 first = seenFrom(kFirstCameraX), last = seenFrom(lastCameraX);
    return first.x > -first.y * kWidening - kMargin && last.x < last.y * kWidening + kMargin && last.y > kNearest &&
           first.y < kFarthest;
}

float Noise(Vec2 point) {
    const Vec2 cell = glm::floor(point), t = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto at = [&](int x, int y) {
        // Seeded by the corner's own coordinates, so neighbouring cells agree on the corners they
        // share and no seam shows.
        return Generator((ToInt(cell.x) + x) * 7919 + (ToInt(cell.y) + y) * 104729).Value();
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

Course::Course(std::initializer_list<Vec2> corners) : points_(corners) {
    // Each round cuts the corners and doubles the number of points, so 3 corners become 48 points.
    // Both ends stay where they are.
    constexpr int kRoundings = 4;
    for (int round = 0; round < kRoundings; ++round) {
        List<Vec2> rounded{points_.front()};
        for (int i = 1; i < points_.Count(); ++i) {
            for (const float share : {0.25f, 0.75f}) rounded.push_back(glm::mix(points_[i - 1], points_[i], share));
        }
        rounded.push_back(points_.back());
        points_ = rounded;
    }
}

Vec2 Course::Across(int index) const {
    const Vec2 along =
        glm::normalize(points_[std::min(index + 1, points_.Count() - 1)] - points_[std::max(index - 1, 0)]);
    return {-along.y, along.x};
}

float Course::DistanceTo(Vec2 point) const {
    // A squared distance, so a course without points is 1000 away from everything. Only the points
    // are measured, not the stretches between them.
    float nearest = 1e6f;
    for (const Vec2 own : points_)
        nearest = std::min(nearest, (own.x - point.x) * (own.x - point.x) + (own.y - point.y) * (own.y - point.y));
    return std::sqrt(nearest);
}

void Course::Paint(MeshBuilder m, float halfWidth, const Surface& surface, float raggedness, float softness,
                   float offset) const {
    m.On(Mesh::Layer::Decal)
        .Grid(
            4, points_.Count(),
            [&](int column, int row) {
                const float side = column < 2 ? 1 : -1;
                const bool rim = column == 0 || column == 3;
                // Reading the noise 40 units off to either side lets the two edges wander
                // independently. Both columns of one edge share the probe, so the fade keeps its
                // width.
                const Vec2 probe = points_[row] + side * 40.0f;
                const float wander = raggedness * (Noise(probe * 0.3f) + Noise(probe * 1.1f) * 0.6f - 0.8f);
                const float reach = halfWidth + wander + (rim ? softness : 0);
                return MeshBuilder::Corner{OnGround(points_[row] + Across(row) * (offset + side * reach), kPaintHeight),
                                           surface.color.WithAlpha(rim ? 0 : surface.color.a)};
            },
            surface);
}

void PaintPatch(MeshBuilder m, Vec2 center, Vec2 radii, const Surface& surface, float softness) {
    const int corners = radii.x > 1 ? 20 : 9;
    m.On(Mesh::Layer::Decal)
        .Grid(
            corners + 1, 3,
            [&](int column, int ring) {
                const float angle = 2 * kPi * column / corners;
                const Vec2 ray(std::cos(angle), std::sin(angle));
                // From 0.72 to 1.22 of the radii. The noise is read around a circle, so the last
                // column closes on the first.
                const float reach = ring == 0 ? 0 : 0.72f + 0.5f * Noise(center + ray * 1.6f);
                const Vec2 point = center + ray * (radii * reach + (ring == 2 ? softness : 0));
                return MeshBuilder::Corner{OnGround(point, kPaintHeight),
                                           surface.color.WithAlpha(ring == 2 ? 0 : surface.color.a)};
            },
            surface);
}

void Pave(MeshBuilder m, const Rect& area, Color stone) {
    constexpr float kKerb = 0.14f, kThickness = 0.014f;
    m = m.On(Mesh::Layer::Ground).Inked(0);
    m.Box(OnGround(area.Center()), {area.Width() + 2 * kKerb, kThickness, area.Height() + 2 * kKerb},
          stone.Shaded(0.8f));
    m.Box(OnGround(area.Center()), {area.Width(), 2 * kThickness, area.Height()}, Materials::Paving(stone));
}

MeshBuilder Plots::Take(MeshBuilder m, Vec2 center, float radius) {
    Reserve(center, radius);
    return m.At(OnGround(center));
}

bool Plots::TryTake(Vec2 center, float radius) {
    const auto touches = [&](const Circle& circle) {
        // Circles that merely touch at their edges may both stand.
        return glm::distance(circle.center, center) < circle.radius + radius;
    };
    if (std::ranges::any_of(taken_, touches)) return false;
    Reserve(center, radius);
    return true;
}

void Scatter(const Rect& area, float spacing, Generator& chance, const std::function<void(Vec2)>& place) {
    // The last squares may reach past the area by less than one spacing, and so may their points.
    // The spacing must be positive, or the loops never end.
    for (float z = area.max.y; z > area.min.y; z -= spacing) {
        for (float x = area.min.x; x < area.max.x; x += spacing)
            place({x + chance.Value() * spacing, z - chance.Value() * spacing});
    }
}

}  // namespace vallum
