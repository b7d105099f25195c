#include <gtest/gtest.h>

#include "data/PlayerPrefsController.h"
#include "engine/Loop.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

int MarksOn(const CityIcon& city) {
    return static_cast<int>(std::ranges::count(city.Owner().Children(), "mark", &Object::name));
}

using CityMarks = WholeGame;

TEST_F(CityMarks, ACityShowsOneMarkHoweverOftenItIsRedrawnAndNoneOnceConquered) {
    StartFrom("fresh");
    Scenes::Load("MapScene");
    Loop::RunFor(1);
    const Handle<MapController> map = Inject<MapController>();
    CityIcon& bank = *map->citiesArray[2];
    ASSERT_TRUE(bank.isVisible());
    for (int redraw = 0; redraw < 3; ++redraw) {
        map->UpdateMapStatus(redraw == 1);
        bank.SetStatus();
        Loop::RunFor(0.1f);
        EXPECT_EQ(MarksOn(bank), 1) << redraw;
    }

    PlayerPrefsController::CitiesConquered[2] = true;
    map->UpdateMapStatus(false);
    bank.SetStatus();
    Loop::RunFor(0.1f);
    EXPECT_EQ(MarksOn(bank), 0);
}

}  // namespace
}  // namespace vallum
