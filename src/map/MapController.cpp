/*
 * Numbers the cities, copies the stored conquests into them and reveals what the player may see.
 * UpdateMapStatus can be called again when progress or the tutorial changes, and it also brings up
 * the hints that are due.
 */
#include "map/MapController.h"

#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "framework/QuarnInjector.h"
#include "map/AchievementsController.h"
#include "map/CityIcon.h"
#include "map/Touch_Map.h"

namespace vallum {

void MapController::OnCreate() {
    Time::SetScale(1);
    // The indices must be set first, as UpdateMapStatus looks up each conquest by cityIndex.
    InitializeCities();
    UpdateMapStatus(false);
    QuarnInjector::the().SetObject<MapController>(this);
}

void MapController::OnStart() {
    Sibling<AchievementsController>()->CheckAchievementsMap();
}

void MapController::OnDestroy() {
    QuarnInjector::the().RemoveObject<MapController>();
}

void MapController::InitializeCities() {
    for (int i = 0; i < citiesArray.Count(); ++i) {
        citiesArray[i]->cityIndex = i;
        citiesArray[i]->SetStatus();
    }
}

void MapController::UpdateMapStatus(bool isTutorial) {
    // Done for all cities before one is drawn: revealing a neighbour redraws it from isConquered,
    // which could still be stale in a shared loop.
    for (CityIcon* city : citiesArray) city->isConquered = PlayerPrefsController::CitiesConquered[city->cityIndex];

    for (CityIcon* city : citiesArray) {
        if (isTutorial) {
            city->SetVisible(city->cityIndex <= 1);
        } else if (city->isConquered) {
            // This view only reveals and never hides, so a city seen through one neighbour isn't
            // hidden again by another.
            city->SetVisible(true);
            for (CityIcon* neighbour : city->citiesConnected) neighbour->SetVisible(true);
        }
    }
    if (isTutorial) citiesArray[1]->Pulse();

    // The hints are not marked as seen here, so they come with a later call made while no window
    // is open.
    if (Touch_Map::IsWindowOpen) return;
    ShowHintOnce(CityCharacter::Hero, PlayerPrefsController::tutorialSpecialHero,
                 "Canvas/Tutorial/CanvasTutorial_Heroes");
    ShowHintOnce(CityCharacter::Mercenary, PlayerPrefsController::tutorialSpecialMercenary,
                 "Canvas/Tutorial/CanvasTutorial_Mercenaries");
}

void MapController::ShowHintOnce(CityCharacter character, bool& seen, const char* popup) {
    const auto gaveOne = [&](const CityIcon* city) { return city->isConquered && city->cityCharacter == character; };
    if (seen || std::ranges::none_of(citiesArray, gaveOne)) return;
    seen = true;
    PlayerPrefsController::SaveTutorial();
    Instantiate(popup);
}

}  // namespace vallum
