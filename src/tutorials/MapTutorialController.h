#pragma once

#include "tutorials/Tutorial.h"

namespace vallum {

class MapController;
class UIMapController;
class UIWindowAttack;

/// The map's tutorial: pick the first city, add a cohort and invade. The invasion cuts it in two; it goes on at the
/// next visit if the city fell, and else begins anew.
class MapTutorialController : public Tutorial {
public:
    enum Step { kWelcome, kPickCity, kAddUnit, kInvade, kMarch, kColony, kDone };

    MapTutorialController() : Tutorial({"mapTutorial", "Canvas/Tutorial/CanvasTutorialMap_", kDone}) {}

    Handle<Image> imageInvadeGlow;
    Handle<Object> canvasStats, canvasMain;

    bool uiEnabled() const { return canvasStats->Active(); }
    void SetUiEnabled(bool enabled);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ActivateStep(int step) override;
    void RemoveAllExtraCanvases() override;

    void CheckCityConquered();
    void Welcome();
    void AskForCity();
    void AskForUnit();
    void AskToInvade();
    void March();
    void PresentColony();
    void Finish();
    static void GivePlayerMoneyInvasion();

    Handle<MapController> mapController;
    Handle<UIMapController> uiMapController;
    Handle<UIWindowAttack> uiWindowAttack;
};

}  // namespace vallum
