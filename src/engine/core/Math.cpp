/*
 * Builds and takes apart rotations, with degrees outside and radians inside. `Euler` and
 * `EulerAngles` must agree on the order of the axes; change one and the other has to follow.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace vallum {
namespace {

/// Brings an angle into [0, 360) and removes the rounding noise, so that rules may compare it with 0 or 180.
float TidyDegrees(double radians) {
    // Rounds to a thousandth of a degree. Adding 360 before the remainder lifts negative angles:
    // -90 becomes 270, and 360 itself becomes 0.
    const double degrees = std::round(radians * 180 / glm::pi<double>() * 1000) / 1000;
    return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, the turns about y and z share one axis and cannot be told
    // apart. The whole turn is given to y, and z is 0.
    if (std::abs(sinX) > 0.999999) {
        return {sinX > 0 ? 90 : 270, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {TidyDegrees(std::asin(sinX)), TidyDegrees(std::atan2(m[2][0], m[2][2])),
            TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, so their cross product vanishes. For a steep `forward` of (0, 1,
    // 0) the substitute is (0, 0, -1), which gives x as (1, 0, 0).
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Inverse(Quat rotation) {
    // The conjugate equals the inverse only for a quaternion of unit length.
    return glm::conjugate(rotation);
}

}  // namespace vallum
