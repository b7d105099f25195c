#pragma once

#include "engine/tween/Tween.h"
#include "framework/QuarnSignal.h"

// Small endless animations for interface objects, all on unscaled time.
namespace vallum {

/// Lets its object throb.
class SizeSimpleAnimation : public Behaviour {
public:
    void OnCreate() override;
};

/// Slides its object away and back.
class ArrowAnimation : public Behaviour {
public:
    Vec3 movePlusVector{0};
    float moveTime = 0.5f;
    Ease moveEase = Ease::InOutSine;

    void OnStart() override;
};

/// An arrow between the cards of a technology tree, which keeps nudging the way it points. Its object is tagged
/// "ProgressArrow".
class ProgressArrowAnimation : public Behaviour {
public:
    /// The last one created.
    static inline Handle<ProgressArrowAnimation> instance;

    bool right = false, up = false, down = false;

    void PlayAnimation();
    /// Restarts every arrow, so that all move together.
    static void RefeshAnimation();

    void OnCreate() override;
    void OnEnable() override { PlayAnimation(); }

private:
    Vec3 rest_{0};
};

/// A banner that goes away at the end of its animation, and says so.
class SimpleAnimationDestroy : public Behaviour {
public:
    QuarnSignal destroySignal;

    void DestroyMe();
    void AnimationEnd() {}
};

}  // namespace vallum
