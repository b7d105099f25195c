#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Animator;

/// The general, who stands by and gestures whenever the player gives an order.
class WallGeneral : public Behaviour {
public:
    Handle<Animator> myAnimator;
    Handle<Object> mySpriteTransform;

    void GiveOrder();

    void OnCreate() override;
};

}  // namespace vallum
