#pragma once

#include "tutorials/Tutorial.h"

namespace vallum {

class UIGeneralTechnology;

/// The tutorial inside the general's window: buy a power, then close the window. It runs at the first opening at which
/// the player has the points for one.
class GeneralTutorialController : public Tutorial {
public:
    enum Step { kWelcome, kBuyPower, kClose, kDone };

    GeneralTutorialController() : Tutorial({"generalTutorial", "Canvas/Tutorial/CanvasTutorialGeneral_", kDone}) {}

    Handle<Image> imageUpgradeGlow, imageCloseGlow;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ActivateStep(int step) override;
    void RemoveAllExtraCanvases() override;

    void AskForPower();
    void AskToClose();
    void OnBattlehornUpgrade();

    Handle<UIGeneralTechnology> uiGeneralTechnology;
};

}  // namespace vallum
