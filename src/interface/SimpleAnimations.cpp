/*
 * Starts the endless tweens of interface objects and lets a banner destroy itself and report it.
 */
#include "interface/SimpleAnimations.h"

namespace vallum {

void SizeSimpleAnimation::OnCreate() {
    Tweens::Scale(Owner(), Vec3(1.1f), 0.3f).With(Ease::InOutSine).PingPong().Unscaled();
}

void ArrowAnimation::OnStart() {
    Tweens::MoveLocal(Owner(), Owner().LocalPosition() + movePlusVector, moveTime).With(moveEase).PingPong().Unscaled();
}

void ProgressArrowAnimation::OnCreate() {
    instance = this;
    // Has to be stored before PlayAnimation runs, which returns the arrow to this place.
    rest_ = Owner().LocalPosition();
}

void ProgressArrowAnimation::PlayAnimation() {
    constexpr float kReach = 7, kSeconds = 0.45f;
    // If several flags are set, down wins over up and up over right; with none, the arrow stays
    // put.
    const Vec3 direction = down ? -kUp : up ? kUp : right ? kRight : kZero;
    Tweens::Cancel(Owner());
    // A restart in mid swing would otherwise take the displaced position as its starting point and
    // shorten the swing.
    Owner().SetLocalPosition(rest_);
    Tweens::MoveLocal(Owner(), rest_ + direction * kReach, kSeconds).With(Ease::InOutSine).PingPong().Unscaled();
}

void ProgressArrowAnimation::RefeshAnimation() {
    for (const Object* arrow : Object::FindAllWithTag("ProgressArrow")) {
        arrow->Get<ProgressArrowAnimation>()->PlayAnimation();
    }
}

void SimpleAnimationDestroy::DestroyMe() {
    Destroy(Owner());
    destroySignal.Dispatch();
}

}  // namespace vallum
