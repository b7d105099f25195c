/*
 * Drives the debug console as a tester would: a long hold opens or closes it, its tabs list
 * commands, and its settings switch groups of commands on. Tests that need all the groups call
 * EnableAllHolders before Start, because the configuration file has to be there when the game
 * begins. PressEverything then presses the commands in three situations, at home, on the map and
 * during an invasion, and ExpectThePlayGoesOn checks that the progress they leave behind can still
 * be played.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "support/Play.h"

namespace vallum {
namespace {

using testing::HasSubstr;

const std::vector<std::string> kHolders{"Gameplay",      "Map",      "Panels", "Ads",     "Analitics",
                                        "Notifications", "Roulette", "Store",  "Tutorial"};
// PressEverything must find exactly this many, so adding or removing a command in the game means
// changing this number too. CMD_ClearPlayerPrefs is included, although it is counted without being
// pressed.
constexpr int kCommandCount = 82;

class DebugConsole : public Play {
protected:
    // The option has to be set before the game is launched; clearing the list and restarting gives
    // a game without the console.
    DebugConsole() { options = {"--debug-console"}; }

    void EnableAllHolders() {
        Json names;
        for (const std::string& holder : kHolders) names.push_back("Debug" + holder + "Command");
        WriteFile("CommanderConfiguration.json", Json{{"enabledDebugCommands", names}}.dump());
    }

    /// The names of the visible widgets that begin so.
    std::vector<std::string> Named(const std::string& prefix) {
        std::vector<std::string> names;
        for (const Json& widget : Widgets()) {
            if (const std::string name = widget["name"]; name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    void ScrollDown() { Run("drag 100 600 100 200 0.5; wait 1"); }

    /// Presses a command of the open tab, lower than the last one pressed, with its inputs typed in first.
    void Press(const std::string& command, const std::vector<std::string>& inputs = {}) {
        // The search only scrolls down, at most ten pages, so a command above the last one pressed
        // is not found again. The inputs are named after the command: CMD_UnlockHeroes with {"5"}
        // types 5 into CMD_UnlockHeroes_0.
        for (int page = 0; !Tappable(command) && page < 10; ++page) ScrollDown();
        for (std::size_t i = 0; i < inputs.size(); ++i) Run(fmt::format("type {}_{} {}", command, i, inputs[i]));
        Run("tap " + command + "; wait 0.3");
    }

    /// Presses every command of every tab with the text that its inputs start with, and then with one that is no
    /// number. Returns how many commands there were.
    int PressEverything() {
        std::set<std::string> seen;
        Run("hold; tap consoleCommands");
        for (const std::string& tab : Named("tab")) {
            Run("tap " + tab);
            // Scrolls until a page brings nothing new. The start value -1 becomes the largest
            // size_t and differs from any real count, so a tab gets at least one pass. If the
            // count goes 0, 8, 12, 12, the comparisons are -1 with 0, 0 with 8, 8 with 12 and 12
            // with 12, which ends the loop.
            for (std::size_t before = -1; std::exchange(before, seen.size()) != seen.size(); ScrollDown()) {
                for (const std::string& command : Named("CMD_")) {
                    // A name that ends in a digit is an input, such as CMD_SetGold_0. The
                    // insertion must stay last: a command that is still out of reach is then not
                    // marked as seen, and gets its turn after scrolling.
                    if (std::isdigit(command.back()) || !Tappable(command) || !seen.insert(command).second) continue;
                    // This one wipes the stored progress, which the rest of the round and
                    // ExpectThePlayGoesOn still need.
                    if (command == "CMD_ClearPlayerPrefs") continue;
                    Run("tap " + command + "; wait 0.3");
                    if (Tappable("adClose")) Run("tap adClose");
                    if (!Tappable(command + "_0")) continue;
                    Run("type " + command + "_0 many; tap " + command);
                    // The fixture is told of one exception for every press with a text that is no
                    // number.
                    expectedExceptions.push_back("many");
                }
            }
        }
        return static_cast<int>(seen.size());
    }

    /// Leads a small army to the first city that the middle save has not conquered, and stops before the start.
    void Invade() {
        Run("tap mapButton; until ButtonMainMenu; wait 1; tap city8; wait 0.5; tap unitCardsArray0");
        Run("tap buttonAttack; until ButtonPressStartInvasion; wait 1");
    }

    void ExpectThePlayGoesOn() {
        // Needs the console still open, as PressEverything leaves it. The relaunch makes the game
        // read back what the commands have stored.
        Run("tap tabTutorial; tap CMD_SkipAllTutorials");
        Quit();
        Launch();
        Run("wait 5");
        EXPECT_EQ(State()["scene"], "MainScene");
        EXPECT_GT(State()["wallLife"], 0);
        Run("monkey 100");
    }
};

TEST_F(DebugConsole, ExistsOnlyOnRequestAndAnswersItsGestures) {
    Start("fresh");
    // A hold of 0.4 is too short to open the console; a full one opens it, and the next full one
    // closes it.
    Run("hold 0.4");
    EXPECT_FALSE(Tappable("consoleLog"));
    Run("hold 3");
    EXPECT_TRUE(Tappable("consoleLog"));
    EXPECT_THAT(Text("FPSText"), HasSubstr("(30 fps)"));
    Run("hold");
    EXPECT_FALSE(Tappable("consoleLog"));
    Run("swipe");
    EXPECT_FALSE(Widget("signalInspector").is_null());
    Run("swipe");
    EXPECT_TRUE(Widget("signalInspector").is_null());

    options.clear();
    Restart();
    Run("hold");
    EXPECT_FALSE(Tappable("consoleLog"));
}

TEST_F(DebugConsole, FiltersCountsAndOpensLines) {
    EnableAllHolders();
    Start("fresh");
    Run("hold; drag 600 200 600 700 0.2; drag 600 200 600 700 0.2");
    EXPECT_EQ(Text("logTexts0"), "GPG initialize 1");

    Run("tap Clear; tap consoleCommands; tap tabAds; tap CMD_CheckInterestial");
    Run("tap tabNotifications; tap CMD_CheckNotificationStatus; tap CMD_CheckNotificationStatus; tap consoleLog");
    EXPECT_EQ(Named("logTexts").size(), 3);
    // Hides the lines of the third type. The three lines are two of the first type and one of the
    // third, so two remain, while the counters still read 2, 0 and 1.
    Run("tap buttonLogTypes2");
    EXPECT_EQ(Named("logTexts").size(), 2);
    EXPECT_EQ(Text("textCounters0") + Text("textCounters1") + Text("textCounters2"), "201");

    Run("tap logTexts0");
    EXPECT_EQ(Text("extraInfoTitle"), "Notification Status: INITIALIZED");
    EXPECT_THAT(Text("extraInfoStack"), HasSubstr("InvokeCommand"));
    Run("tap CopySelectedLogToClipboard; tap extraInfoClose");
}

TEST_F(DebugConsole, ItsSwitchesAreStoredAndADamagedFileGivesTheDefaults) {
    // The 7 is no boolean, which makes the whole file count as damaged: debugAds falls back to its
    // default as well and is off in the file read at the end.
    WriteFile("DebugConfiguration.json", R"({"debugAds": true, "debugIAPs": 7})");
    Start("fresh");
    EXPECT_THAT(GameLog(), HasSubstr("DebugConfiguration.json is damaged"));
    Run("hold; tap consoleCommands");
    EXPECT_TRUE(Named("tab").empty());
    Run("tap consoleSettings; tap DebugMapCommand; tap debugIAPs; tap consoleCommands");
    EXPECT_EQ(Named("tab"), std::vector<std::string>{"tabMap"});

    Restart();
    Run("hold; tap consoleCommands; tap tabMap; tap consoleSettings; tap debugFirebase; away 1");
    const Json switches = Json::parse(ReadFile("DebugConfiguration.json"));
    EXPECT_TRUE(switches["debugIAPs"] && switches["debugFirebase"] && !switches["debugAds"]) << switches;
}

TEST_F(DebugConsole, CommandsTakeWhatIsTyped) {
    EnableAllHolders();
    Start("fresh");
    Run("hold; tap consoleCommands; tap tabGameplay");
    Run("type CMD_SetGold_0 1234.5; tap CMD_SetGold; tap CMD_IncrementCurrency; tap CMD_IncrementLevel");
    // The number is a count, so 5 conquers cities 0 to 4 and leaves city 5 alone.
    Run("tap tabMap; type CMD_ConquerCitiesTo_0 5; tap CMD_ConquerCitiesTo");
    EXPECT_EQ(Get("playerMoney"), 1234.5);
    EXPECT_EQ(Get("playerRubies"), 100);
    EXPECT_EQ(Get("playerLevel"), 2);
    EXPECT_EQ(Get("citiesConquered_4"), 1);
    EXPECT_EQ(Get("citiesConquered_5"), 0);

    Run("tap tabTutorial; tap CMD_ClearPlayerPrefs");
    EXPECT_TRUE(Get("quarnEnginePrivacyAccept").is_null());
    Quit();
    Launch();
    Run("until ButtonAccept; wait 0.5; tap ButtonAccept; wait 5");
    EXPECT_EQ(State()["scene"], "MainScene");
}

TEST_F(DebugConsole, EveryCommandCanBePressedAtHome) {
    EnableAllHolders();
    Start("middle");
    EXPECT_EQ(PressEverything(), kCommandCount);
    ExpectThePlayGoesOn();
}

TEST_F(DebugConsole, EveryCommandCanBePressedOnTheMap) {
    EnableAllHolders();
    Start("middle");
    Run("tap mapButton; until ButtonMainMenu");
    EXPECT_EQ(PressEverything(), kCommandCount);
    ExpectThePlayGoesOn();
}

TEST_F(DebugConsole, EveryCommandCanBePressedDuringAnInvasion) {
    EnableAllHolders();
    Start("middle");
    Invade();
    Run("tap ButtonPressStartInvasion; wait 1");
    EXPECT_EQ(PressEverything(), kCommandCount);
    ExpectThePlayGoesOn();
}

// During an invasion the field is the enemy's city: the commands change the progress and leave the field alone.
TEST_F(DebugConsole, CommandsThatRebuildTheHomeCityLeaveAnInvasionAsItIs) {
    EnableAllHolders();
    Start("middle");
    Invade();
    const Json waiting = State();
    Run("hold; tap consoleCommands; tap tabGameplay");
    Press("CMD_UnlockHeroes", {"5"});
    Press("CMD_UpgradeWall", {"50"});
    Run("hold");
    EXPECT_EQ(State()["enemies"], waiting["enemies"]);
    EXPECT_EQ(Get("heroLevel_2"), 5);
    EXPECT_EQ(Get("wallLvl"), 50);

    // The same again with the battle running. Hero 0 is unlocked first and the wall already stands
    // at 50, so the two zeros below can only come from the clearing and the reset.
    Run("tap ButtonPressStartInvasion; wait 1; hold; tap tabGameplay");
    Press("CMD_UnlockHeroeById", {"0"});
    Press("CMD_ClearHeroes");
    Run("tap tabPanels");
    Press("CMD_ResetCastleTechTree");
    Run("hold");
    EXPECT_EQ(State()["screen"], "AttackStarted");
    EXPECT_EQ(Get("heroLevel_0"), 0);
    EXPECT_EQ(Get("wallLvl"), 0);
}

}  // namespace
}  // namespace vallum
