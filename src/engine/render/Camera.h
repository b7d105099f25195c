#pragma once

#include "engine/core/Color.h"
#include "engine/render/Census.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Looks along its object's z axis. It works without a window.
class Camera : public Behaviour, public Census<Camera> {
public:
    /// The camera that draws the world: of those that are enabled on an active object, the oldest. May be none.
    static Handle<Camera> Main();

    Camera();

    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, on a screen of 16:9 or wider. A narrower screen sees the same width, and so more height.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 300;
    Color background = Color::Black();

    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelsAndDistance) const;
    Ray ScreenRay(Vec2 pixels) const;
    /// How many pixels a unit covers at that distance in front of the camera.
    float PixelsPerUnit(float distance) const;
    glm::mat4 ViewProjection() const;

private:
    /// Half the width and height of the view at that distance.
    Vec2 HalfView(float distance) const;

    int serial_;
};

}  // namespace vallum
