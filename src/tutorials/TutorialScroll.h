#pragma once

#include "engine/ui/Image.h"

namespace vallum {

/// A hand that presses and swipes to the left, over and over, to invite the player to pan the camera.
class TutorialScroll : public Behaviour {
public:
    Handle<Image> imageHand, imageCircle;
    Color colorOff = Color::White().WithAlpha(0);
    Color colorHandOn = Color::White();
    Color colorCircleOn{1, 1, 0};

    void OnCreate() override { StartRoutine(Swipe()); }

private:
    Routine Swipe();
};

}  // namespace vallum
