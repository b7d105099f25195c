/*
 * Maps between world space and screen pixels. The two point conversions, the pixel scale and the
 * projection matrix all take the view's extent from `HalfView`, so they agree on what is visible.
 * Nothing is cached: the owner's pose and the screen's size are read anew in each call.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Screen.h"

namespace vallum {
namespace {

constexpr float kDesignAspect = 16.0f / 9;

int camerasMade = 0;

}  // namespace

Camera::Camera() : serial_(camerasMade++) {}

Handle<Camera> Camera::Main() {
    Camera* oldest = nullptr;
    ForEachRunning([&](Camera& camera) {
        // The census reorders its list when a member is destroyed, so age is told by serial, not
        // by position.
        if (!oldest || camera.serial_ < oldest->serial_) oldest = &camera;
    });
    return oldest;
}

Vec2 Camera::HalfView(float distance) const {
    const float aspect = Screen::Aspect();
    // At 4:3 the factor is 4/3: 60 degrees at distance 1 give 0.770 by 1.026, as wide as at 16:9.
    const float halfHeight =
        orthographic ? orthographicSize
                     : distance * std::tan(fieldOfView * kDegToRad / 2) * std::max(1.0f, kDesignAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(Owner().Rotation()) * (point - Owner().Position());
    // Keeps the division finite in the camera's own plane; the z returned stays unclamped,
    // negative behind the camera.
    const float distance = std::abs(seen.z) < 1e-5f ? 1e-5f : seen.z;
    return {(Vec2(seen) / HalfView(distance) + 1.0f) * Screen::Size() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelsAndDistance) const {
    const Vec2 across = (Vec2(pixelsAndDistance) / Screen::Size() * 2.0f - 1.0f) * HalfView(pixelsAndDistance.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, pixelsAndDistance.z);
}

Ray Camera::ScreenRay(Vec2 pixels) const {
    const Vec3 start = ScreenToWorld({pixels, nearPlane});
    return {start, Normalized(ScreenToWorld({pixels, farPlane}) - start)};
}

float Camera::PixelsPerUnit(float distance) const {
    return Screen::Height() / (2 * HalfView(distance).y);
}

glm::mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView(1);
    // At distance 1 the half height is the tangent of half the angle, so `atan` recovers the
    // widened angle.
    const glm::mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                     : glm::perspectiveLH_NO(2 * std::atan(half.y), Screen::Aspect(), nearPlane, farPlane);
    return projection * glm::translate(glm::mat4_cast(Inverse(Owner().Rotation())), -Owner().Position());
}

}  // namespace vallum
