#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class CohortSoldier;
class SpriteRenderer;

/// The health bar that follows a hero through every battle. Its own object carries the bar's back.
class HeroHealth : public Behaviour {
public:
    Handle<Object> healthBarFrontTransform;
    Handle<CohortSoldier> mySoldier;
    /// Where the bar stands at home, and in an invasion.
    Array<Handle<Object>, 2> transformHealthExample;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Handle<SpriteRenderer> front_, back_;
    float initialHP_ = 0;
    Vec3 initialPosition_{0};
};

}  // namespace vallum
