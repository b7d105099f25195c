/*
 * Moves the title and the text to their starting points, slides them back to their laid-out places
 * while the background changes colour, and then starts the battle scene's load, whose activation
 * is held back for timeFlag seconds.
 */
#include "map/LoadingInvasionAnimation.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kIntroSeconds = 0.75f;
const Vec2 kTitleStart{0, 450}, kTextStart{0, -350};

void SlideTo(const Widget& widget, Vec2 position) {
    Tweens::MoveLocal(widget.Owner(), {position, 0}, kIntroSeconds).With(Ease::OutSine).Unscaled();
}

}  // namespace

void LoadingInvasionAnimation::OnCreate() {
    // Read before the move below; afterwards OnStart would slide both to where they already are.
    finalPositionTitle = transformTitle->AnchoredPosition();
    finalPositionText = transformTextLoading->AnchoredPosition();
    imageBackground->color = initialColorBackground;
    transformTitle->SetAnchoredPosition(kTitleStart);
    transformTextLoading->SetAnchoredPosition(kTextStart);
}

void LoadingInvasionAnimation::OnStart() {
    SlideTo(*transformTextLoading, finalPositionText);
    SlideTo(*transformTitle, finalPositionTitle);
    // The load waits for the tint to end, so with a timeFlag of 2 the battle opens after 2.75
    // seconds at the earliest.
    Tweens::Tint(*imageBackground, finalColorBackground, kIntroSeconds)
        .With(Ease::InOutSine)
        .Unscaled()
        .Then({this, [this] { StartRoutine(LoadBattle()); }});
}

Routine LoadingInvasionAnimation::LoadBattle() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("MainScene");
    load->allowActivation = false;
    co_await Seconds(timeFlag);
    load->allowActivation = true;
}

}  // namespace vallum
