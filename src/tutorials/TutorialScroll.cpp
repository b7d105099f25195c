/*
 * Plays one gesture in an endless coroutine: the hand fades in raised, presses down, a circle
 * flashes, and the hand slides left and fades out. The tweens run on unscaled time, so the gesture
 * goes on while the game stands still.
 */
#include "tutorials/TutorialScroll.h"

#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kRaisedScale = 1.2f;
constexpr float kSwipeLength = 400;

// The wait is over once the handle is empty, which means that the tween has gone.
Wait Playing(Tween& tween, Ease ease) {
    return {[running = Handle<Tween>(tween.With(ease).Unscaled())] { return !running; }};
}

}  // namespace

Routine TutorialScroll::Swipe() {
    Object& hand = imageHand->Owner();
    Object& circle = imageCircle->Owner();
    // Read once, before the loop: a pass leaves the hand 400 to the left, and the next must not
    // start from there.
    const Vec3 handScale = hand.LocalScale(), handPosition = hand.LocalPosition(), circleScale = circle.LocalScale();
    while (true) {
        imageHand->color = imageCircle->color = colorOff;
        hand.SetLocalPosition(handPosition);
        hand.SetLocalScale(handScale * kRaisedScale);
        circle.SetLocalScale(circleScale);

        co_await Playing(Tweens::Tint(*imageHand, colorHandOn, 0.4f), Ease::Linear);
        co_await Playing(Tweens::Scale(hand, handScale, 0.5f), Ease::InOutSine);
        // Not awaited, so it runs beside the scaling below. There and back takes 2 * 0.375 = 0.75
        // seconds, as long as that scaling.
        Tweens::Tint(*imageCircle, colorCircleOn, 0.375f).With(Ease::InOutSine).Unscaled().PingPong(1);
        co_await Playing(Tweens::Scale(circle, kOne, 0.75f), Ease::InOutSine);
        co_await Playing(Tweens::MoveLocal(hand, handPosition - kRight * kSwipeLength, 1.5f), Ease::OutSine);
        co_await Playing(Tweens::Tint(*imageHand, colorOff, 0.5f), Ease::InOutSine);
    }
}

}  // namespace vallum
