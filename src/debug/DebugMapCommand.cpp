/*
 * Console commands that write the conquest flag of cities to the saved progress and that change
 * how the city icons of the loaded map look. The conquer and release commands differ only in the
 * flag they hand to SetCity, for one city, or SetCitiesBelow, for a range. Both helpers save at
 * once. The two icon commands save nothing: they work on the icons that Cities() finds.
 */
#include "data/PlayerPrefsController.h"
#include "debug/CommandHolders.h"
#include "engine/text/Format.h"
#include "map/CityIcon.h"
#include "map/MapController.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Conquers and releases cities, and lays the world map open.
class DebugMapCommand final : public AbstractCommanderHolder {
public:
    void CMD_ConquerCity(int cityIndex) { SetCity(cityIndex, true); }
    void CMD_ConquerCitiesTo(int cityIndex) { SetCitiesBelow(cityIndex, true); }
    void CMD_ConquerAllCities() { SetCitiesBelow(kCityCount, true); }
    void CMD_ReleaseCity(int cityIndex) { SetCity(cityIndex, false); }
    void CMD_ReleaseCitiesTo(int cityIndex) { SetCitiesBelow(cityIndex, false); }
    void CMD_ReleaseAllCities() { SetCitiesBelow(kCityCount, false); }

    void CMD_ShowCityIndexes() {
        for (CityIcon* city : Cities()) {
            // Labels count from 1 while the commands take indexes from 0. The city labelled 5 has
            // index 4, so ConquerCity needs 4, but ConquerCitiesTo takes 5 to include it, as its
            // end is exclusive.
            if (city->isVisible()) city->labelText->text = ToText(city->cityIndex + 1);
        }
    }
    void CMD_ShowCities() {
        for (CityIcon* city : Cities()) city->SetVisible(true);
    }

    List<DebugCommand> Commands() override {
        return {
            Command("ConquerCity", &DebugMapCommand::CMD_ConquerCity),
            Command("ConquerCitiesTo", &DebugMapCommand::CMD_ConquerCitiesTo),
            Command("ConquerAllCities", &DebugMapCommand::CMD_ConquerAllCities),
            Command("ReleaseCity", &DebugMapCommand::CMD_ReleaseCity),
            Command("ReleaseCitiesTo", &DebugMapCommand::CMD_ReleaseCitiesTo),
            Command("ReleaseAllCities", &DebugMapCommand::CMD_ReleaseAllCities),
            Command("ShowCityIndexes", &DebugMapCommand::CMD_ShowCityIndexes),
            Command("ShowCities", &DebugMapCommand::CMD_ShowCities),
        };
    }

private:
    static void SetCity(int cityIndex, bool conquered) {
        // An index outside the list is ignored, and nothing is saved.
        if (!Progress::CitiesConquered.HasIndex(cityIndex)) return;
        Progress::CitiesConquered[cityIndex] = conquered;
        Progress::SaveCitiesConquered();
    }

    /// The capital is left as it is.
    static void SetCitiesBelow(int end, bool conquered) {
        // City 0 is skipped and the end is left out: ConquerCitiesTo with 4 sets cities 1, 2 and
        // 3. An end of 1 or less changes no city, and one above kCityCount is cut to it.
        for (int city = 1; city < std::min(end, kCityCount); ++city) Progress::CitiesConquered[city] = conquered;
        Progress::SaveCitiesConquered();
    }

    /// None outside the map scene.
    static List<Handle<CityIcon>> Cities() {
        const Handle<Object> object = Object::Find("MapController");
        const Handle<MapController> map = object ? object->Get<MapController>() : nullptr;
        return map ? map->citiesArray : List<Handle<CityIcon>>();
    }
};

CommandHolder MakeDebugMapCommand() {
    return std::make_shared<DebugMapCommand>();
}

}  // namespace vallum
