/*
 * Loads the main scene in the background while the caption steps through its texts, starting over
 * after the last.
 */
#include "services/SplashScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

void SplashScreen::OnStart() {
    imageLoading->color = Color();
    StartRoutine(LoadMainScene());
}

void SplashScreen::OnFrame() {
    timeStep -= Time::Delta();
    if (timeStep <= 0) ShowStep((step + 1) % stepText.Count());
}

void SplashScreen::ShowStep(int next) {
    step = next;
    timeStep = timeStepFlag;
    textLoading->SetText(stepText[step]);
}

Routine SplashScreen::LoadMainScene() {
    // Gives the screen a frame of its own before the load begins.
    co_await NextFrame();
    Scenes::LoadInBackground("MainScene");
}

}  // namespace vallum
