/*
 * Leads the player through the first invasion and, on a later visit, presents the city as a
 * colony. The steps up to the invasion show a popup and bind the signals that end them, while the
 * base class moves the index. March binds no signal, so the run rests there. The next start goes
 * on at kColony if CheckCityConquered finds the city taken, and otherwise at kWelcome.
 */
#include "tutorials/MapTutorialController.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "map/Touch_Map.h"
#include "map/UIMapController.h"
#include "map/UIWindowAttack.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

constexpr int kFirstCity = 1;

}  // namespace

void MapTutorialController::OnCreate() {
    QuarnInjector::the().SetObject<MapTutorialController>(this);
    Tutorial::OnCreate();
}

void MapTutorialController::OnStart() {
    mapController = Inject<MapController>();
    uiMapController = Inject<UIMapController>();
    uiWindowAttack = Inject<UIWindowAttack>();
    // Has to come before ActivateTutorial, as it may move the index from kWelcome to kColony. A
    // finished tutorial keeps its index but may still get the city icon animated.
    CheckCityConquered();
    ActivateTutorial();
}

void MapTutorialController::OnDestroy() {
    QuarnInjector::the().RemoveObject<MapTutorialController>();
}

void MapTutorialController::SetUiEnabled(bool enabled) {
    canvasStats->SetActive(enabled);
    canvasMain->SetActive(enabled);
}

void MapTutorialController::RemoveAllExtraCanvases() {
    DestroyCanvasAndRaycaster(uiWindowAttack->windowDescription);
}

void MapTutorialController::CheckCityConquered() {
    if (!Progress::CitiesConquered[kFirstCity]) return;
    if (Progress::CitiesLevel[kFirstCity] == 0) uiMapController->AnimateCityIcon(kFirstCity);
    // Once the city is a colony, whatever its level, nothing is left to attack: the request to pick it would strand
    // the player in its colony window.
    if (currentTutorialIndex == kWelcome) currentTutorialIndex = kColony;
}

void MapTutorialController::ActivateStep(int step) {
    using T = MapTutorialController;
    // The rows are indexed by Step, so they have to keep its order. A row without an event runs
    // unreported.
    static constexpr Array<StepOf<T>, kDone + 1> kSteps{{
        {"new_colonies_tutorial_step_01", &T::Welcome},
        {"new_colonies_tutorial_step_02", &T::AskForCity},
        {"new_colonies_tutorial_step_03", &T::AskForUnit},
        {nullptr, &T::AskToInvade},
        {"new_colonies_tutorial_step_04", &T::March},
        {nullptr, &T::PresentColony},
        {"new_colonies_tutorial_step_05", &T::Finish},
    }};
    Run(kSteps[step]);
}

void MapTutorialController::Welcome() {
    CreateStepPopup(kWelcome);
    SetUiEnabled(false);
    mapController->UpdateMapStatus(true);
    // The map cannot be panned under a popup, so the city has to be in sight.
    Inject<Touch_Map>()->LookAt(mapController->citiesArray[kFirstCity]->Owner().Position());
    for (int slot = 0; slot < kArmySlotCount; ++slot) Prefs::DeleteKey("attackFormation_Type_" + std::to_string(slot));
}

void MapTutorialController::AskForCity() {
    CreateStepPopup(kPickCity);
    CanvasFrontlineUtil::SendUIInstanceToFront(mapController->citiesArray[kFirstCity]->Owner());
    uiMapController->AnimateCityIcon(kFirstCity);
    // The popup's close and the choice of the city both end this step. If the city comes first,
    // the index goes from 1 to 2, and a later close finds its step gone.
    ContinueOn(uiMapController->onCityAttack);
}

void MapTutorialController::AskForUnit() {
    GivePlayerMoneyInvasion();
    // Picking the city can end the step before with its popup still open, and CreateStepPopup
    // would overwrite the handle to it.
    DestroyLastPopup();
    CreateStepPopup(kAddUnit);
    uiWindowAttack->SetBackAvailable(false);
    CanvasFrontlineUtil::SendUIInstanceToFront(*uiWindowAttack->windowDescription);
    ContinueOn(uiWindowAttack->onUnitAdd);
}

void MapTutorialController::GivePlayerMoneyInvasion() {
    const int cost = ArmyCatalogue::Price(ConfigPrefsController::gameBalance.unitStats_Roman_Melee_Cost);
    // Raises the sum to the price and adds nothing on top: with a price of 100, a player with 30
    // ends at 100 and one with 150 keeps 150.
    if (Progress::playerMoney() < cost) Progress::playerMoney = cost;
}

void MapTutorialController::AskToInvade() {
    // Just the popup goes here; the attack window stays lifted until March calls ClearStage.
    DestroyLastPopup();
    CreateStepPopup(kInvade);
    AnimateButtonGlow(*imageInvadeGlow, true);
    ContinueOn(uiWindowAttack->onAttackStart);
}

void MapTutorialController::March() {
    ClearStage();
    ClearGlow();
    SetUiEnabled(true);
}

void MapTutorialController::PresentColony() {
    SetUiEnabled(false);
    CreateStepPopup(kColony);
}

void MapTutorialController::Finish() {
    SetUiEnabled(true);
    Progress::GivePlayerTutorialCompletedMoney();
    uiMapController->UpdateTopStats();
    SaveTutorialCompleted();
    // The inherited SaveTutorialCompleted stores the end but strips no canvas.
    RemoveAllExtraCanvases();
}

}  // namespace vallum
