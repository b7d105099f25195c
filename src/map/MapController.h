#pragma once

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

class CityIcon;

/// The root of the map scene. It marks the conquered cities, lifts the fog from them and their neighbours, and shows
/// the hints that the first hero and the first mercenary bring.
class MapController : public Behaviour {
public:
    /// By city index; the capital comes first.
    List<Handle<CityIcon>> citiesArray;

    /// The tutorial's view has only the capital and the first city.
    void UpdateMapStatus(bool isTutorial);
    void InitializeCities();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowHintOnce(CityCharacter character, bool& seen, const char* popup);
};

}  // namespace vallum
