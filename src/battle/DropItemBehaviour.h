#pragma once

#include "engine/scene/Template.h"

namespace vallum {

class Camera;
class UIController;

/// The gems that slain invaders drop. A fixed budget is spread over a window of won waves; each gem is thrown across
/// the field, flies to the gem counter and is credited there.
class DropItemBehaviour : public Behaviour {
public:
    List<Template> gemPrefabs;
    /// Their counterparts on the display, named as the gem followed by "UI".
    List<Template> gemUIPrefabs;

    void OnCreate() override;

    void StartWave();
    void DropGems(Vec3 startPosition);
    void GetCamera();
    void Drop(Object& dropItem, Vec3 startPosition, Vec3 middleHighPosition, Vec3 middleLowPosition,
              Vec3 middleHighPosition2, Vec3 finalPosition, float timeMove);
    void Gather(Object& item);
    void DroppableAnimationEnd(Object& item);

private:
    int gemsAmount = 0;
    int gemsCounter = 0;
    bool dropAllReaminingGems = false;
    bool canDropGems = false;
    Handle<Camera> myCamera;
    Handle<UIController> uiController;
};

}  // namespace vallum
