#pragma once

#include <string>

#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "framework/QuarnSignal.h"

namespace vallum {

/// The step engine of the three tutorials. A step shows its popup, lifts what is to be pressed, lets it glow and waits
/// for the event that ends it. Only the completion is stored, so a tutorial that is left begins anew.
class Tutorial : public Behaviour {
public:
    int currentTutorialIndex = 0;
    float timeAnimationGlow = 0.5f;
    Ease easeAnimationGlow = Ease::InOutSine;

    int savedTutorialIndex() const;
    void SetSavedTutorialIndex(int index);
    bool tutorialGoing() const { return currentTutorialIndex != plan_.lastStep; }

    /// Runs the present step, or only tidies up once the tutorial is done.
    void ActivateTutorial();
    void ContinueTutorial();
    virtual void CheckTutorialCompleted();
    virtual void SaveTutorialCompleted();

    void OnCreate() override;

protected:
    struct Plan {
        /// Its stored keys begin with this.
        std::string name;
        std::string popupPrefix;
        int lastStep;
    };
    template <class Controller>
    struct StepOf {
        /// For the analytics; may be none.
        const char* event;
        void (Controller::*run)();
    };
    /// The faintest that a glow gets.
    static constexpr float kGlowAlpha = 0.25f;

    explicit Tutorial(Plan plan) : plan_(std::move(plan)) {}

    virtual void ActivateStep(int step) = 0;
    virtual void RemoveAllExtraCanvases() = 0;

    template <class Controller>
    void Run(const StepOf<Controller>& step) {
        if (step.event) Report(step.event);
        (static_cast<Controller*>(this)->*step.run)();
    }
    /// Takes away the popup and the lift of a step before.
    void ClearStage();
    /// Ends the present step when it is called. It does nothing once that step has ended in another way.
    Callback<> EndOfStep();
    void ContinueOn(QuarnSignal& signal) { signal.AddSingleCallback(EndOfStep()); }
    static void Report(const std::string& event);

    void CreateStepPopup(int index, bool onCloseContinue = true);
    void DestroyLastPopup();
    static void DestroyCanvasAndRaycaster(Object* lifted);

    /// Lets this glow, and no other.
    void AnimateButtonGlow(Image& glow, bool enabled);
    /// Lets it swing from one alpha to the other, beside those that glow already.
    void StartGlow(Image& glow, float fromAlpha, float toAlpha);
    void ClearGlow();

    Handle<Object> currentPopup;

private:
    Plan plan_;
    List<Handle<Image>> activeGlows;
};

}  // namespace vallum
