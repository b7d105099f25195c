/*
 * Works out how far a volume must move to leave another whose core it overlaps, and how far along
 * a motion it first touches one.
 */
#include "engine/physics/Volume.h"

namespace vallum {

Vec3 Volume::WayOutOfCore(const Volume& other, bool sideways) const {
    const float radii = radius + other.radius;
    const Vec3 offset = center - other.center;
    const Vec3 depth = halfCore + other.halfCore + radii - glm::abs(offset);
    int axis = depth.z < depth.x ? 2 : 0;
    if (!sideways && depth.y < depth[axis]) axis = 1;
    Vec3 way{0};
    // The sign keeps to the side where the centre already lies; with equal centres the way is
    // positive.
    way[axis] = offset[axis] < 0 ? -depth[axis] : depth[axis];
    return way;
}

std::optional<float> Volume::Sweep(Vec3 motion, const Volume& other) const {
    // The distance is convex along a straight line, so Newton's steps close in on the touch and never pass it.
    constexpr int kMostSteps = 12;
    constexpr float kCloseEnough = 1e-4f;
    Volume moved = *this;
    float share = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec3 gap = moved.GapFrom(other);
        const float distance = glm::length(gap), clearance = distance - radius - other.radius;
        if (clearance <= kCloseEnough) break;
        const float closing = -glm::dot(gap, motion) / distance;
        if (closing <= 0) return std::nullopt;
        // `closing` is the approach over the whole motion, so a clearance of 3 with a closing of 6
        // adds half of it.
        share += clearance / closing;
        if (share > 1) return std::nullopt;
        moved.center = center + motion * share;
    }
    return share;
}

}  // namespace vallum
