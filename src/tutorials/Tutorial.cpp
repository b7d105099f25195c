/*
 * Drives a tutorial as a row of numbered steps, which the derived class fills in. OnCreate settles
 * the index, ActivateTutorial runs the step it points to, and a callback from EndOfStep moves it
 * on through ContinueTutorial. Glows that are started here are kept in activeGlows until ClearGlow
 * stops them.
 */
#include "tutorials/Tutorial.h"

#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"
#include "tutorials/UIWindowTutorial.h"

namespace vallum {

void Tutorial::OnCreate() {
    currentTutorialIndex = savedTutorialIndex();
    CheckTutorialCompleted();
    // No step but the first can be entered without those before it.
    if (tutorialGoing()) currentTutorialIndex = 0;
}

int Tutorial::savedTutorialIndex() const {
    return Prefs::GetInt(plan_.name + "CurrentIndex");
}

void Tutorial::SetSavedTutorialIndex(int index) {
    Prefs::SetInt(plan_.name + "CurrentIndex", index);
}

void Tutorial::ActivateTutorial() {
    if (tutorialGoing()) {
        ActivateStep(currentTutorialIndex);
    } else {
        RemoveAllExtraCanvases();
    }
}

void Tutorial::ContinueTutorial() {
    if (tutorialGoing()) ActivateStep(++currentTutorialIndex);
}

void Tutorial::CheckTutorialCompleted() {
    if (currentTutorialIndex < plan_.lastStep) return;
    // tutorialGoing tests for inequality, so a stored index past the end has to be cut back: 5
    // with a last step of 3 becomes 3.
    currentTutorialIndex = plan_.lastStep;
    SaveTutorialCompleted();
}

// Leaves currentTutorialIndex alone, so a step may store the completion and still go on to the
// next.
void Tutorial::SaveTutorialCompleted() {
    Prefs::SetBool(plan_.name + "Completed", true);
    SetSavedTutorialIndex(plan_.lastStep);
    Prefs::Flush();
}

void Tutorial::ClearStage() {
    DestroyLastPopup();
    CanvasFrontlineUtil::ReturnFrontInstance();
}

Callback<> Tutorial::EndOfStep() {
    // The step is copied now. With two signals bound in step 1, the first moves the index to 2,
    // and the second, still holding 1, does nothing.
    return {this, [this, step = currentTutorialIndex] {
                if (currentTutorialIndex == step) ContinueTutorial();
            }};
}

void Tutorial::Report(const std::string& event) {
    if (const auto engine = Inject<QuarnEngine>()) engine->SendAnalyticCustom(event);
}

void Tutorial::CreateStepPopup(int index, bool onCloseContinue) {
    currentPopup = Instantiate(plan_.popupPrefix + std::to_string(index));
    if (onCloseContinue) ContinueOn(currentPopup->Get<UIWindowTutorial>()->onClosePopup);
}

void Tutorial::DestroyLastPopup() {
    DestroyNow(currentPopup);
}

void Tutorial::DestroyCanvasAndRaycaster(Object* lifted) {
    if (lifted) Destroy(lifted->Get<Canvas>());
}

void Tutorial::AnimateButtonGlow(Image& glow, bool enabled) {
    ClearGlow();
    glow.Owner().SetActive(enabled);
    if (enabled) StartGlow(glow, 1, kGlowAlpha);
}

void Tutorial::StartGlow(Image& glow, float fromAlpha, float toAlpha) {
    activeGlows.push_back(glow);
    glow.color = Color::White().WithAlpha(fromAlpha);
    glow.SetEnabled(true);
    Tweens::Fade(glow, toAlpha, timeAnimationGlow).With(easeAnimationGlow).PingPong().Unscaled();
}

void Tutorial::ClearGlow() {
    // The list is emptied before the loop, and an entry whose image is gone is skipped.
    for (Image* glow : std::exchange(activeGlows, {})) {
        if (!glow) continue;
        Tweens::Cancel(glow->Owner());
        glow->Owner().SetActive(false);
    }
}

}  // namespace vallum
