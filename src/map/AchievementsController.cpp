/*
 * Evaluates the achievement conditions against the saved progress and unlocks those that hold. The
 * two checks build a table of index and condition and hand it to `Report`, which keeps no record
 * of earlier unlocks. `UIUnitsTechnology` runs the wave check after each purchase through the
 * injector, where `OnCreate` registers this object.
 */
#include "map/AchievementsController.h"

#include "data/PlayerPrefsController.h"
#include "data/UnitLine.h"
#include "framework/QuarnInjector.h"
#include "map/CityIcon.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

struct Achievement {
    int index;
    bool fulfilled;
};

void Report(std::initializer_list<Achievement> achievements) {
    const auto engine = Inject<QuarnEngine>();
    for (const Achievement& achievement : achievements) {
        // Conditions are already computed when they arrive here; without an engine they are simply
        // dropped and can be reported at a later check.
        if (engine && achievement.fulfilled) engine->UnlockAchievement(achievement.index);
    }
}

bool AllConquered(int firstCity, int lastCity) {
    // Both bounds are inclusive, hence the `+ 1` for the end iterator. The ranges used below join
    // without gaps from 1 to 99, so the list needs at least 100 entries.
    const auto cities = Progress::CitiesConquered.begin();
    return std::all_of(cities + firstCity, cities + lastCity + 1, std::identity());
}

}  // namespace

void AchievementsController::OnCreate() {
    QuarnInjector::the().SetObject<AchievementsController>(this);
}

void AchievementsController::CheckAchievementsMap() {
    const auto isOwned = [](int level) { return level > 0; };
    const auto isTopLevel = [](int level) { return level >= CityIcon::kTopLevel; };
    Report({
        {0, std::any_of(Progress::CitiesLevel.begin() + 1, Progress::CitiesLevel.end(), isTopLevel)},
        {5, std::ranges::any_of(Progress::HeroeLvl, isOwned)},
        {6, std::ranges::all_of(Progress::HeroeLvl, isOwned)},
        {3, std::ranges::any_of(Progress::UnitsTechMercenary, std::identity())},
        {4, std::ranges::all_of(Progress::UnitsTechMercenary, std::identity())},
        {7, AllConquered(1, 33)},
        {8, AllConquered(34, 55)},
        {9, AllConquered(56, 77)},
        {10, AllConquered(78, 99)},
    });
}

void AchievementsController::CheckAchievementsWave() {
    const int wave = Progress::playerWave();
    // The two lowest limits are exclusive and the others inclusive: wave 10 unlocks nothing by
    // number, wave 11 unlocks index 2, and wave 100 already unlocks index 14.
    Report({
        {1, wave > 30},
        {2, wave > 10},
        {14, wave >= 100},
        {15, wave >= 250},
        {16, wave >= 500},
        {17, wave >= 750},
        {18, wave >= 1000},
        {11, UnitLine::Of(UnitType::Siege).IsOpen()},
        {12, UnitLine::Of(UnitType::Mounted).IsOpen()},
        {13, UnitLine::Of(UnitType::Archer).IsOpen()},
    });
}

}  // namespace vallum
