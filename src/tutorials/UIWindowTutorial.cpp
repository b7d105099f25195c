/*
 * Ties two shared things to a popup's life: the static count of popups that are up, and the game's
 * time scale, which is put back when the popup is destroyed.
 */
#include "tutorials/UIWindowTutorial.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "interface/SfxUIController.h"

namespace vallum {

void UIWindowTutorial::OnCreate() {
    SetShown(true);
}

void UIWindowTutorial::OnStart() {
    TryFreezeGame();
    if (closesOnBackKey) Input::CaptureBackKey({this, &UIWindowTutorial::ButtonPressCloseWindow});
    PlayInterfaceSound(SfxUI::WindowOpen);
}

void UIWindowTutorial::OnDestroy() {
    SetShown(false);
    TryUnfreezeGame();
}

void UIWindowTutorial::ButtonPressCloseWindow() {
    // After a first press the popup is no longer shown, so a second one neither plays the sound
    // nor dispatches again.
    if (!shown_) return;
    SetShown(false);
    PlayInterfaceSound(SfxUI::ClickClose);
    Destroy(Owner());
    onClosePopup.Dispatch();
}

void UIWindowTutorial::TryFreezeGame() {
    // Time that somebody else has stopped is theirs to start again.
    if (!freezeGame || Time::Scale() == 0) return;
    frozen_ = true;
    oldTimescale = Time::Scale();
    Time::SetScale(0);
}

void UIWindowTutorial::TryUnfreezeGame() {
    if (std::exchange(frozen_, false)) Time::SetScale(oldTimescale);
}

void UIWindowTutorial::SetShown(bool shown) {
    // The difference is 1, 0 or -1. Closing by the button subtracts 1, and OnDestroy then adds 0,
    // so a popup is counted out once.
    shownCount_ += shown - std::exchange(shown_, shown);
    WindowOpen = shownCount_ > 0;
}

}  // namespace vallum
