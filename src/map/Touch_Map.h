#pragma once

#include "engine/render/Camera.h"

namespace vallum {

struct Touch;

/// The map's camera: one finger pans it, it never looks past the map's edge, and it keeps its place between visits.
class Touch_Map : public Behaviour {
public:
    /// While a window of the map is open the cities, the pan and the hints rest.
    static inline bool IsWindowOpen = false;

    /// How far the camera goes for a swipe as long as the screen is high, fully zoomed in and fully zoomed out.
    float moveSpeedMin = 0, moveSpeedMax = 0;
    float _zoomMin = 0, _zoomMax = 0;
    Handle<Camera> myCamera;

    /// Goes back to the stored place, if there is one.
    void UpdateCameraPosition();
    void LookAt(Vec2 point);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Follow(const Touch& touch);
    void KeepOnMap();
    void MoveBy(Vec2 offset);

    int touchIndex = -1;
    Vec2 start_{0};
    /// The camera's, noted for when the camera itself is gone.
    Vec2 position_{0};
};

}  // namespace vallum
