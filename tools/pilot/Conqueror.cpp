#include "pilot/Conqueror.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Format.h"
#include "engine/ui/Inspector.h"
#include "framework/QuarnInjector.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "map/UIWindowAttack.h"
#include "pilot/Commander.h"
#include "pilot/Hands.h"
#include "pilot/Navigator.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;

constexpr int kWavesAfterVictory = 2;
constexpr int kWavesAfterDefeat = 4;
/// Each so many waves into the campaign, it waits one wave more.
constexpr int kWavesPerWaveOfPatience = 150;
/// A colony's level is bought when it costs no more than this share of a wave's gold.
constexpr float kColonyShare = 0.5f;
constexpr int kMostDrags = 12;

int NextCity() {
    return static_cast<int>(std::ranges::find(Player::CitiesConquered, false) - Player::CitiesConquered.begin());
}

/// What all its cards cost against that city, at most.
float ArmyPrice(int city) {
    const GameBalance& balance = Config::gameBalance;
    const auto ifOpen = [](int opener, float cost) { return opener >= kLevelsPerUnit ? cost : 0; };
    float cost = balance.unitStats_Roman_Melee_Cost +
                 ifOpen(Player::UnitsTechMelee[0], balance.unitStats_Roman_Spear_Cost) +
                 ifOpen(Player::UnitsTechSpear[1], balance.unitStats_Roman_Ranged_Cost) +
                 ifOpen(Player::UnitsTechSpear[2], balance.unitStats_Roman_Mounted_Cost) +
                 ifOpen(Player::UnitsTechRanged[1], balance.unitStats_Roman_Siege_Cost);
    cost += balance.unitStats_Hero_Cost * (kHeroCount - std::ranges::count(Player::HeroeLvl, 0));
    cost += balance.unitStats_Iberian_Mounted_Cost * std::ranges::count(Player::UnitsTechMercenary, true);
    return cost * balance.colony_cost[city];
}

std::optional<int> ColonyToBuild() {
    const float limit =
        std::min(Player::playerMoney(), kColonyShare * Config::GetWaveBarbarianIncomeMoney(Player::playerWave()));
    for (int city = 1; city < kCityCount; ++city) {
        const int level = Player::CitiesLevel[city];
        if (!Player::CitiesConquered[city] || level == CityIcon::kTopLevel) continue;
        if (Config::GetUpgradeCostColony(city, level + 1) <= limit) return city;
    }
    return std::nullopt;
}

}  // namespace

bool Conqueror::IsMarchDue() const {
    return NextCity() < kCityCount && Player::playerWave() >= nextMarch_;
}

bool Conqueror::CanPayArmy() const {
    return Player::playerMoney() >= ArmyPrice(NextCity());
}

bool Conqueror::March() {
    const int city = NextCity();
    navigator_.Press("mapButton");
    AwaitMap();
    OpenCity(city);
    FormArmy();
    navigator_.Press("buttonAttack");
    navigator_.Press("ButtonPressStartInvasion");
    Commander::Fight(navigator_);
    AwaitMap();
    GoHome();

    const bool won = Player::CitiesConquered[city];
    const int wave = Player::playerWave();
    nextMarch_ = wave + (won ? kWavesAfterVictory : kWavesAfterDefeat) + wave / kWavesPerWaveOfPatience;
    return won;
}

int Conqueror::BuildColonies() {
    if (!ColonyToBuild()) return 0;
    navigator_.Press("mapButton");
    AwaitMap();
    int bought = 0;
    for (; const auto city = ColonyToBuild(); ++bought) {
        OpenCity(*city);
        navigator_.Press("buttonUpgrade" + ToText(Player::CitiesLevel[*city] + 1));
        navigator_.Press("ButtonCloseMenu");
    }
    GoHome();
    return bought;
}

void Conqueror::AwaitMap() {
    navigator_.ClearUntil([] { return Scenes::Current() == "MapScene"; }, "the map");
    // An ad comes a moment later, and would swallow a tap.
    Hands::Wait(1);
}

void Conqueror::OpenCity(int city) {
    const std::string name = "city" + ToText(city);
    // The tutorial hides the way home, but then the city is in view.
    navigator_.ClearUntil([&] { return Inspector::TapPoint("ButtonMainMenu") || Inspector::TapPoint(name); }, name);
    const Vec2 middle = Screen::Size() / 2.0f;
    for (int drags = 0; drags < kMostDrags && !Inspector::TapPoint(name); ++drags) {
        const Vec2 place =
            Camera::Main()->WorldToScreen(Inject<MapController>()->citiesArray[city]->Owner().Position());
        const Vec2 pull = glm::clamp(middle - place, -middle, middle) * 0.6f;
        Hands::Drag(middle - pull, middle + pull * 0.6f, 0.2f);
    }
    navigator_.Press(name);
}

void Conqueror::FormArmy() {
    // The window has put the last army back, and shows the next list as soon as one is empty.
    navigator_.ClearUntil([] { return Inspector::TapPoint("unitCardsArray0") || Inspector::TapPoint("buttonAttack"); },
                          "the army");
    while (Hands::TryTap("unitCardsArray0")) Hands::Frame();
}

void Conqueror::GoHome() {
    navigator_.Press("ButtonMainMenu");
    navigator_.GoHome();
}

}  // namespace vallum
