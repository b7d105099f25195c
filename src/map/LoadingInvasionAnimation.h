#pragma once

#include "engine/ui/Image.h"

namespace vallum {

/// The screen between the map and an invasion. Its title and its text slide in, and then it loads the battle scene.
class LoadingInvasionAnimation : public Behaviour {
public:
    Handle<Image> imageBackground;
    Handle<Widget> transformTitle, transformTextLoading;
    Color initialColorBackground, finalColorBackground;
    /// The least time for which it stands after sliding in.
    float timeFlag = 2;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine LoadBattle();

    Vec2 finalPositionText{0}, finalPositionTitle{0};
};

}  // namespace vallum
