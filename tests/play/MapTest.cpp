/*
 * Plays on the world map: picks a city, fills the army's slots, pays, fights and looks at what the
 * conquest brings, and also checks the table of cities itself. OpenBefore prepares a save with the
 * earlier cities conquered and the camera over the city in question; PickCity, AddEveryCard, March
 * and Fight then have to follow in that order, as Conquer does. The two CityTable tests only read
 * cities.json and start no game.
 */
#include <fmt/format.h>

#include <set>

#include "data/Enums.h"
#include "engine/core/Application.h"
#include "engine/core/List.h"
#include "engine/text/Format.h"
#include "support/HomePlay.h"

namespace vallum {
namespace {

class WorldMap : public HomePlay {
protected:
    const Json cities = Json::parse(Application::ReadAsset("cities.json"));

    /// Opens the map over that city, with every city before it conquered.
    void OpenBefore(int city, const std::string& save, const Json& changes = Json::object()) {
        // A key that ends in an underscore takes a list for its numbered keys. For city 9 the list
        // holds nine ones, which conquers citiesConquered_0 to citiesConquered_8. The camera has
        // to stand over the city because one out of sight cannot be tapped. `changes` come last
        // and win.
        Json all{
            {"citiesConquered_", std::vector(city, 1)}, {"cameraX", cities[city]["x"]}, {"cameraY", cities[city]["y"]}};
        all.update(changes);
        Start(save, all);
        Run("wait 1; tap mapButton; until ButtonMainMenu; wait 0.5");
    }

    void PickCity(int city) { Run(fmt::format("tap city{}; wait 0.5", city)); }

    // Ends when the first card takes no more taps. Money does not limit it: an army that cannot be
    // paid for can still be put together.
    void AddEveryCard() {
        while (Tappable("unitCardsArray0")) Run("tap unitCardsArray0");
    }

    void March() { Run("tap buttonAttack; until ButtonPressStartInvasion; wait 1"); }

    // Needs the start button that March waits for, and returns on the map, whether the battle was
    // won or lost.
    void Fight() {
        Run("tap ButtonPressStartInvasion");
        UntilState("scene", "MapScene");
        Run("wait 1");
    }

    /// Conquers a weak city with a veteran's army.
    void Conquer(int city, Json changes = Json::object()) {
        // The veteran's technology and money overwrite the same keys of the caller.
        changes.update(
            {{"unitsTechMelee_", std::vector(9, 3)}, {"unitsTechSpear_", std::vector(6, 3)}, {"playerMoney", 1e6}});
        OpenBefore(city, "fresh", changes);
        PickCity(city);
        AddEveryCard();
        March();
        Fight();
        ASSERT_EQ(Get(fmt::format("citiesConquered_{}", city)), 1);
    }

    std::pair<int, int> Middle(const std::string& name) {
        // The rectangle is left, top, width and height: {100, 40, 50, 20} has its middle at {125,
        // 50}.
        const std::array<int, 4> rect = Widget(name)["rect"];
        return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }

    /// So slowly that the finger rests on the first card long enough to pick it up.
    void DragFirstCardTo(const std::string& name) {
        const auto [fromX, fromY] = Middle("unitCardsArray0");
        const auto [toX, toY] = Middle(name);
        Run(fmt::format("drag {} {} {} {} 6", fromX, fromY, toX, toY));
    }

    std::vector<int> FilledSlots() {
        std::vector<int> slots;
        for (int slot = 0; slot < 18; ++slot) {
            if (Tappable(fmt::format("ClickSlotRemove{}", slot))) slots.push_back(slot);
        }
        return slots;
    }

    std::set<int> CitiesInSight() {
        std::set<int> seen;
        for (const Json& widget : Widgets()) {
            // The name is "city" and the number, so city12 gives 12.
            const std::string name = widget["name"];
            if (name.starts_with("city")) seen.insert(ParseInt(name.substr(4)));
        }
        return seen;
    }

    float Gold() { return Get("playerMoney"); }
    std::set<std::string> Achievements() {
        std::set<std::string> names;
        const Json profile = Json::parse(ReadFile("services/profile.json"));
        for (const auto& entry : profile["achievements"].items()) names.insert(entry.key());
        return names;
    }
};

TEST_F(WorldMap, ThreeRowsArePaidForOnceAndWinACityThatRevealsItsNeighbours) {
    OpenBefore(9, "middle", {{"unitsTechMelee_", std::vector(9, 3)}});
    EXPECT_FALSE(CitiesInSight().contains(10));
    PickCity(9);
    EXPECT_FALSE(Tappable("buttonAttack"));

    // The two taps fill slots 0 and 1. The first drag ends on the cost, which is no slot, and adds
    // nothing; the other two fill 8 and 17.
    Run("tap unitCardsArray0; tap unitCardsArray0");
    DragFirstCardTo("textTotalCost");
    DragFirstCardTo("slotArmyArray8");
    DragFirstCardTo("slotArmyArray17");
    const std::vector formation{0, 1, 8, 17};
    ASSERT_EQ(FilledSlots(), formation);

    const float left = Gold() - Number("textTotalCost");
    // The place is taken beforehand so that the second tap hits the same point even when the
    // button is gone. Neither that tap nor the back key may charge again or call the march off.
    const auto [x, y] = Middle("buttonAttack");
    Run(fmt::format("tap {0} {1}; tap {0} {1}; back; back", x, y));
    EXPECT_EQ(Gold(), left);
    Run("until ButtonPressStartInvasion; wait 1");
    Fight();

    EXPECT_EQ(Get("citiesConquered_9"), 1);
    // The city that was hidden at the start is now in sight, and its window offers the formation
    // of the last battle.
    PickCity(10);
    EXPECT_EQ(FilledSlots(), formation);
    Run("tap ClickSlotRemove0");
    EXPECT_EQ(FilledSlots(), (std::vector{1, 8, 17}));
    // Slot 1 held the last unit of the first six slots. Without it the units in 8 and 17 leave as
    // well, slot 6 disappears and nothing is left to pay.
    Run("tap ClickSlotRemove1");
    EXPECT_TRUE(FilledSlots().empty());
    EXPECT_TRUE(Widget("slotArmyArray6").is_null());
    EXPECT_EQ(Number("textTotalCost"), 0);
}

TEST_F(WorldMap, ALostInvasionCostsItsPriceAndLeavesTheCityStanding) {
    OpenBefore(40, "fresh", {{"playerMoney", 1e5}});
    const std::set<int> before = CitiesInSight();
    PickCity(40);
    AddEveryCard();
    const float left = Gold() - Number("textTotalCost");
    // The price is due at the attack, before the battle is decided, and a defeat does not return
    // it.
    Run("tap buttonAttack");
    EXPECT_EQ(Gold(), left);
    Run("until ButtonPressStartInvasion; wait 1");
    Fight();

    EXPECT_NE(Get("citiesConquered_40"), 1);
    EXPECT_EQ(CitiesInSight(), before);
    EXPECT_EQ(Achievements().size(), 1u) << "all of Italy, and nothing else";
    Run("back; until nextWaveButton");
}

TEST_F(WorldMap, AColonyPaysOnTheMapAndAtHomeAndGrowsToItsLastLevel) {
    OpenBefore(3, "fresh", {{"playerMoney", 0.0}});
    const int income = Number("textIncome");
    PickCity(1);
    EXPECT_FALSE(Tappable("buttonUpgrade1"));
    // A minute brings one payout. The first is counted on the map and the second at home, so
    // starting from 0 the gold is exactly twice the income.
    Run("wait 60");
    EXPECT_EQ(Number("textMoney"), income);
    Run("back; back; until nextWaveButton; wait 60");
    EXPECT_EQ(Gold(), 2 * income);

    Quit();
    // The folder goes too, so that the payouts above do not add to the money of the second game.
    std::filesystem::remove_all(DataFolder());
    OpenBefore(3, "fresh", {{"playerMoney", 1e5}});
    PickCity(1);
    for (int level = 1; level <= 4; ++level) {
        BuyFor("playerMoney", fmt::format("buttonUpgrade{}", level));
    }
    EXPECT_FALSE(Tappable("buttonUpgrade4"));
    EXPECT_GT(Number("textIncome"), income);
    Run("wait 1");
    // Killed instead of quit, so the levels must already be stored.
    Kill();
    EXPECT_EQ(Achievements().size(), 1u);
    Restart();
    EXPECT_EQ(Get("citiesLevel_1"), 4);
}

TEST_F(WorldMap, APayoutMakesAnArmyAffordableWhileItsWindowIsOpen) {
    OpenBefore(9, "fresh", {{"playerMoney", 0.0}});
    PickCity(9);
    AddEveryCard();
    EXPECT_FALSE(Tappable("buttonAttack"));
    // Nothing is tapped from here on, so only the payouts can make the button available.
    Run("until buttonAttack 900");
}

TEST_F(WorldMap, ConquestUnlocksTheBank) {
    Conquer(2);
    EXPECT_EQ(Get("bankUnlocked"), 1);
    EXPECT_FALSE(Widget("TUTORIAL/bank").is_null());
}

TEST_F(WorldMap, ConquestUnlocksTheRoulette) {
    Conquer(4);
    EXPECT_EQ(Get("tutorialRoulette"), 1);
    EXPECT_FALSE(Widget("TUTORIAL/roulette").is_null());
}

TEST_F(WorldMap, ConquestBringsAMercenaryWhoseHintFollowsTheAnnouncement) {
    Conquer(6, {{"tutorialSpecialMercenary", 0}});
    EXPECT_EQ(Get("mercenary_0"), 1);
    // The announcement is still open, and the hint has to wait until the back key closes it.
    EXPECT_TRUE(Widget("TUTORIAL/mercenaries").is_null());
    Run("back; wait 0.5");
    EXPECT_FALSE(Widget("TUTORIAL/mercenaries").is_null());
    Run("back; tap city7; wait 0.5; tap buttonsMercsType");
    EXPECT_EQ(Text("textTitleCard"), "ITALIAN SKIRMISHERS");
}

TEST_F(WorldMap, ConquestBringsAHero) {
    Conquer(12, {{"tutorialSpecialHero", 0}});
    EXPECT_EQ(Get("heroLevel_1"), 1);
    Run("tap ButtonPressClose; wait 0.5; tap ButtonPressCloseWindow; tap city13; wait 0.5; tap buttonsHeroesType");
    EXPECT_EQ(Text("textTitleCard"), "GLADIATOR");
}

TEST_F(WorldMap, PotionsFillTheSlotsAsFarAsTheStockGoesAndLeaveItAtTheAttack) {
    OpenBefore(8, "middle", {{"potionhp", 2}, {"potiondamage", 1}});
    PickCity(8);
    AddEveryCard();
    March();
    // Two potions of the first kind use up its stock of 2, and the third slot is opened with none
    // of them left.
    Run("tap AddPotion0; tap SelectPotion0; tap AddPotion1; tap SelectPotion0; tap AddPotion2");
    EXPECT_EQ(Text("amountTexts0"), "X0");
    EXPECT_EQ(Text("amountTexts3"), "X0") << "each pack of the store has an entry, and shares its potion's stock";
    Run("tap SelectPotion0; wait 1; back; until SelectPotion1; tap SelectPotion1");
    // Taking the potion out of the third slot returns it to the stock, which therefore shows X1
    // again.
    Run("tap RemovePotion2; tap AddPotion2; back; tap AddPotion2");
    EXPECT_EQ(Text("amountTexts1"), "X1");
    Run("tap closeButton; tap ButtonPressStartInvasion; wait 1");

    // Both potions of the first kind are spent and the returned one is kept. The two share a
    // single description, so there is no second one.
    EXPECT_EQ(Get("potionhp"), 0);
    EXPECT_EQ(Get("potiondamage"), 1);
    EXPECT_NE(Text("potionDescriptions0").find("30"), std::string::npos);
    EXPECT_TRUE(Widget("potionDescriptions1").is_null());
}

TEST_F(WorldMap, ItFollowsTheFingerUpToItsEdgesAndKeepsItsPlace) {
    options = {"--size", "1680x720"};
    Start("fresh");
    Run("wait 1; tap mapButton; until city1");
    EXPECT_EQ(CitiesInSight(), (std::set{0, 1, 2, 4}));

    const auto [x, y] = Middle("city1");
    Run(fmt::format("drag {} {} {} {} 0.5", x, y, x + 200, y - 120));
    EXPECT_NEAR(Middle("city1").first, x + 200, 1);
    EXPECT_NEAR(Middle("city1").second, y - 120, 1);
    EXPECT_TRUE(Tappable("ButtonMainMenu")) << "a pan that begins on a city is no tap";

    // The finger moves left and down, which pushes the view to the right and up until it stops in
    // the corner.
    for (int swipe = 0; swipe < 5; ++swipe) Run("drag 1500 100 300 650 0.2");
    Run("tap ButtonMainMenu; until mapButton");
    // In the corner the view's upper edge lies at 10.3 and its right edge at 15.3. With cameraY at
    // 5.3 half the height is 5, half the width is 5 * 1680 / 720 = 11.67, and cameraX has to be
    // 3.63.
    const float halfHeight = 10.3f - Get("cameraY").get<float>();
    EXPECT_NEAR(Get("cameraX").get<float>() + halfHeight * 1680 / 720, 15.3f, 0.01f);
    Run("wait 1; tap mapButton; until ButtonMainMenu");
    EXPECT_TRUE(CitiesInSight().empty());
}

TEST(CityTable, EveryCityIsReachedByRoadStandsClearAndIsStrongerThanTheLast) {
    const auto cities = nlohmann::json::parse(Application::ReadAsset("cities.json"));
    ASSERT_EQ(cities.size(), 100u);
    for (int i = 1; i < 100; ++i) {
        const List<int> roads = cities[i]["roads"].get<std::vector<int>>();
        // A road to a lower number from every city after 0 means that all of them can be reached
        // from city 0, step by step.
        EXPECT_LT(std::ranges::min(roads), i) << "no road from an earlier city leads to " << i;
        EXPECT_GT(cities[i]["strength"], cities[i - 1]["strength"]) << i;
        for (int other = 0; other < i; ++other) {
            const auto gap = [&](const char* axis) {
                return cities[i][axis].get<float>() - cities[other][axis].get<float>();
            };
            EXPECT_GT(std::hypot(gap("x"), gap("y")), 1.1f) << i << " and " << other;
            // Roads must be entered at both ends: a city lists another exactly when that one lists
            // it too.
            EXPECT_EQ(roads.Contains(other), std::ranges::count(cities[other]["roads"], nlohmann::json(i)) > 0) << i;
        }
    }
}

/// The conversion of old saves relies on these cities.
TEST(CityTable, TheMercenariesLiveWhereOldSavesExpectThem) {
    const auto cities = nlohmann::json::parse(Application::ReadAsset("cities.json"));
    int mercenary = 0;
    // The order counts: city 6 has to hold mercenary 0, city 19 mercenary 1, and so on up to city
    // 88 with mercenary 8.
    for (const int city : {6, 19, 31, 42, 53, 66, 76, 82, 88}) {
        EXPECT_EQ(cities[city]["character"].get<CityCharacter>(), CityCharacter::Mercenary) << city;
        EXPECT_EQ(cities[city]["characterIndex"], mercenary++) << city;
    }
}

}  // namespace
}  // namespace vallum
