#pragma once

#include <glm/common.hpp>
#include <optional>

#include "engine/core/Math.h"

namespace vallum {

/// The one shape that the physics knows: everything within `radius` of a box along the world's axes.
/// A sphere has a point for its core, an upright capsule a line, and a box no radius.
struct Volume {
    Vec3 center{0};
    Vec3 halfCore{0};
    float radius = 0;

    Bounds Box() const { return {center - halfCore - radius, center + halfCore + radius}; }

    /// The shortest way from the other's core to this one's; zero when they overlap.
    Vec3 GapFrom(const Volume& other) const {
        const Vec3 offset = center - other.center, reach = halfCore + other.halfCore;
        return offset - glm::clamp(offset, -reach, reach);
    }
    bool Touches(const Volume& other) const { return Touches(other, GapFrom(other)); }
    /// The same for the `gap` that `GapFrom` gave, which a crowd measures once for both questions.
    bool Touches(const Volume& other, Vec3 gap) const {
        return glm::dot(gap, gap) <= (radius + other.radius) * (radius + other.radius);
    }

    /// The shortest move that takes this out of `other`, which it touches across `gap`. With `sideways` it is level.
    /// A crowd asks it for every push, each waiting on the one before, so the usual case is compiled into the caller.
    Vec3 WayOutOf(const Volume& other, Vec3 gap, bool sideways) const {
        if (sideways) gap.y = 0;
        if (const float distance = glm::length(gap); distance > kLeastGap) {
            return gap * ((radius + other.radius) / distance - 1);
        }
        return WayOutOfCore(other, sideways);
    }
    /// The share of `motion` after which this first touches `other`, or none.
    std::optional<float> Sweep(Vec3 motion, const Volume& other) const;

private:
    /// Below this the gap has no direction to leave by.
    static constexpr float kLeastGap = 1e-5f;

    /// The way out when the cores overlap: by the nearest face.
    Vec3 WayOutOfCore(const Volume& other, bool sideways) const;
};

}  // namespace vallum
