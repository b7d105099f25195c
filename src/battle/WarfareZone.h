#pragma once

#include <optional>

#include "engine/scene/Template.h"

namespace vallum {

class Camera;
class UIController;

/// Lets the player pick a point on the ground for a catapult or a power: a marker follows the finger, and lifting the
/// finger fires. It runs while the display shows its object.
class WarfareZone : public Behaviour {
public:
    Template prefabTarget = "Powers/Target";
    Handle<UIController> uiController;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    void DestroyTarget(bool isCanceled, Vec3 position);

private:
    std::optional<Vec3> PickGround() const;

    bool fingerSeen_ = false;
    bool fingerOnWidget_ = false;
    bool touchStarted = false;
    Vec3 positionTarget{0};
    Handle<Object> targetObject;
    Handle<Camera> enabledCamera;
};

}  // namespace vallum
