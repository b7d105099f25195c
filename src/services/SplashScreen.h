#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Image;
class Label;

/// A plain loading screen that opens the battle scene behind an animated caption.
class SplashScreen : public Behaviour {
public:
    Handle<Label> textLoading;
    Handle<Image> imageLoading;
    List<std::string> stepText{"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    float timeStepFlag = 0.25f;

    void OnCreate() override { ShowStep(0); }
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowStep(int next);
    static Routine LoadMainScene();

    int step = 0;
    float timeStep = 0;
};

}  // namespace vallum
