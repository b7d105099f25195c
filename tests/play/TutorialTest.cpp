/*
 * Plays the tutorials by pressing the buttons they wait for, and checks that they end, start over
 * after a quit and release the controls they held. Press waits for a button and taps it; helpers
 * such as RaiseWall build on it, and PlayAllThree chains them into a whole first session. Setting
 * strays changes Press and Close for the rest of a test, so it has to come first. Results are read
 * from stored keys, from the tutorial texts on screen and from the analytics log.
 */
#include <fmt/format.h>

#include <span>

#include "engine/text/Strings.h"
#include "support/Play.h"

namespace vallum {
namespace {

constexpr auto kContinue = "ButtonPressCloseWindow";

// PlayAllThree and the press lists below describe the same route in two forms, so a changed
// tutorial step has to be changed in both.
class Tutorials : public Play {
protected:
    /// The player tries the back key and the rest of the screen before every step.
    bool strays = false;

    // The limit of 300 is long enough to sit out a wave before the button appears. A button that
    // never comes makes Run throw, which the quitting test relies on.
    void Press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            Run("until " + name + " 300; wait 1.2");
            if (strays) Stray(name);
            Run("tap " + name);
        }
    }

    /// For a window that the back key closes as well.
    void Close(const std::string& button) {
        // With strays set, the back key replaces the button, so the same route covers both ways of
        // closing.
        Run("until " + button + "; wait 2; " + (strays ? "back" : "tap " + button));
    }

    // Taps the middle of each widget unless a control lies there, then presses back, so nothing
    // but the wanted button should move the tutorial on.
    void Stray(const std::string& wanted) {
        for (const Json& widget : Widgets()) {
            const std::array<int, 4> rect = widget["rect"];
            const int x = rect[0] + rect[2] / 2, y = rect[1] + rect[3] / 2;
            // IsOnControl reads the widgets afresh for each point, because an earlier tap may have
            // changed the screen.
            if (!IsOnControl(x, y)) Run(fmt::format("tap {} {}", x, y));
        }
        Run("back; wait 0.5");
        // That may have paused the game.
        if (!Tappable(wanted)) Run("back; wait 0.5");
    }

    // Compares doubled distances from the centre to avoid halves, with one unit of margin on each
    // side. A control at x 100 with width 40 covers 99 to 141, since 2 * (141 - 100) - 40 is 42,
    // just within 40 + 2.
    bool IsOnControl(int x, int y) {
        return std::ranges::any_of(Widgets(), [&](const Json& widget) {
            const std::array<int, 4> rect = widget["rect"];
            return widget["tappable"] == true && std::abs(2 * (x - rect[0]) - rect[2]) <= rect[2] + 2 &&
                   std::abs(2 * (y - rect[1]) - rect[3]) <= rect[3] + 2;
        });
    }

    // Call this before the launch. The suffix "test" names the key that holds the balance, which
    // is itself JSON stored as text.
    void ChangeBalance(const Json& changes) {
        WriteFile("services/remote-config.json",
                  Json{{"balance_v3_sufix", "test"}, {"balance_v3_test", changes.dump()}}.dump());
    }

    // With no save planted, the game first shows the consent window and then the language window;
    // the tutorial's own buttons follow.
    void BeginAsNewPlayer() {
        Launch();
        Run("until ButtonAccept; tap ButtonAccept; until buttonClose; tap buttonClose");
    }

    // Three presses take a new wall to level 3. The first Close is for the announcement, the
    // second for the castle window.
    void RaiseWall() {
        Press({"castleButton", "upgradeButtons0", "upgradeButtons0", "upgradeButtons0"});
        Close("accept");
        Close("closeButton");
    }

    void TrainSwords() {
        Press({kContinue, "unitsButton", "buttonUpgrade"});
        Close("buttonClose");
    }

    void MarchOnFirstCity() {
        Press({kContinue, "city1", "unitCardsArray0", "buttonAttack"});
        // Tapped without Press, so no stray taps happen just before the invasion starts.
        Run("until ButtonPressStartInvasion; wait 1; tap ButtonPressStartInvasion");
    }

    void PlayAllThree() {
        BeginAsNewPlayer();
        Press({kContinue, "nextWaveButton", "buttonDefenceUnits0"});
        Run("wait 4");
        EXPECT_TRUE(Says("swipe"));
        // The hint must stay until the view is really dragged; waiting alone does not remove it.
        Run("drag 900 300 700 300 0.3");
        EXPECT_FALSE(Says("swipe"));
        Run("until castleButton 300");
        EXPECT_EQ(Get("playerWave"), 2);
        RaiseWall();
        EXPECT_GT(Get("playerMoney"), 0) << "the wall had to be paid for by a gift";

        Press({"nextWaveButton"});
        // Brackets the moment the hint appears: not yet after 4.5 seconds, but there after 5.5.
        Run("wait 4.5");
        EXPECT_FALSE(Says("spawn"));
        Run("wait 1");
        EXPECT_TRUE(Says("spawn"));
        Press({"buttonDefenceUnits0"});
        TrainSwords();

        Press({"generalButton", kContinue, "buttonUpgrade"});
        Close("accept");
        Close("buttonClose");
        EXPECT_EQ(Get("generalPowersWarCry"), 1);

        Press({"mapButton"});
        MarchOnFirstCity();
        Press({kContinue});
        EXPECT_EQ(Get("citiesConquered_1"), 1);
        Run("tap ButtonMainMenu; until nextWaveButton");

        // Killing the game instead of quitting shows that the three completions and the wave, 3
        // after two wins, were already stored.
        Kill();
        Restart();
        for (const char* tutorial : {"main", "general", "map"}) {
            EXPECT_EQ(Get(fmt::format("{}TutorialCompleted", tutorial)), 1) << tutorial;
        }
        EXPECT_EQ(Get("playerWave"), 3);
    }

    // Looks for the text's key, not its wording, so it does not depend on the translation.
    bool Says(const std::string& text) { return !Widget("TUTORIAL/" + text).is_null(); }

    // Keeps the Firebase tutorial events in log order and shortens their names:
    // tutorial_new_base_step_01 would become base01. Empty parts are dropped because an empty line
    // would not parse as JSON.
    std::string Events() const {
        List<std::string> events;
        for (const std::string& line : Split(ReadFile("services/analytics.jsonl"), '\n', EmptyParts::Drop)) {
            const Json entry = Json::parse(line);
            const std::string event = entry["event"];
            if (entry["service"] != "firebase" || event.find("tutorial") == std::string::npos) continue;
            events.push_back(Replace(Replace(Replace(event, "tutorial_", ""), "new_", ""), "_step_", ""));
        }
        return Join(events, " ");
    }

    /// Every press of the first two tutorials after the language, and then every one of the map's.
    const List<std::string> kHomePresses = Split(
        "ButtonPressCloseWindow nextWaveButton buttonDefenceUnits0 castleButton upgradeButtons0 upgradeButtons0 "
        "upgradeButtons0 accept closeButton nextWaveButton buttonDefenceUnits0 ButtonPressCloseWindow unitsButton "
        "buttonUpgrade buttonClose generalButton ButtonPressCloseWindow buttonUpgrade accept buttonClose",
        ' ');
    /// Once this many are made, the general's tutorial is stored as done.
    static constexpr size_t kGeneralsDone = 18;
    const List<std::string> kMapPresses = Split(
        "mapButton ButtonPressCloseWindow city1 unitCardsArray0 buttonAttack ButtonPressStartInvasion "
        "ButtonPressCloseWindow",
        ' ');

    // Takes a span so that a test can press just the first part of a list. The braces around name
    // select the other overload.
    void Press(std::span<const std::string> names) {
        for (const std::string& name : names) Press({name});
    }

    const Json kBeforeTheMap{{"mapTutorialCompleted", 0}, {"mapTutorialCurrentIndex", 0}, {"playerMoney", 0.0}};
};

TEST_F(Tutorials, LeadANewPlayerFromConsentToTheFirstColony) {
    PlayAllThree();
    // The general's first two events fall between the last ones of the main tutorial, so the order
    // matters here as well as the set.
    EXPECT_EQ(Events(),
              "begin base01 base02 base03 base04 base05 base06 base07 base08 base09 base10 base11 general01 base12 "
              "general02 base_complete general03 colonies01 colonies02 colonies03 colonies04 colonies05");
}

TEST_F(Tutorials, WithstandTheBackKeyAndStrayTapsAtEveryStep) {
    strays = true;
    PlayAllThree();
}

TEST_F(Tutorials, GoOnWhenBothWavesAreLeftToThemselvesAndLost) {
    // One point of life and immediate spawning bring the wall down without the player doing
    // anything, so both waves are lost.
    ChangeBalance(
        {{"lifeWallBase", 1}, {"lifePerWallLevel", 1}, {"spawnTimeStartPlayer", 0}, {"spawnTimeIncrementBase", 1e-6}});
    BeginAsNewPlayer();
    Press({kContinue, "nextWaveButton"});
    RaiseWall();
    Press({"nextWaveButton"});
    TrainSwords();
    // Lost waves do not advance the counter, which reaches 3 when both are won.
    EXPECT_EQ(Get("playerWave"), 1);
    Press({"generalButton"});
    // The general's window is left without a purchase: that ends the main tutorial but not his
    // own.
    Close("buttonClose");
    Run("until nextWaveButton");
    EXPECT_EQ(Get("mainTutorialCompleted"), 1);
    EXPECT_NE(Get("generalTutorialCompleted"), 1);
}

TEST_F(Tutorials, APopupTakenAwayByItsStepNoLongerHoldsTheBackKey) {
    BeginAsNewPlayer();
    Press({kContinue, "nextWaveButton", "buttonDefenceUnits0"});
    RaiseWall();
    Press({"nextWaveButton", "buttonDefenceUnits0"});
    // Closing the window ends the step before its popup's own button is pressed.
    TrainSwords();
    Run("until generalButton");
    EXPECT_FALSE(Says("close_units"));
    // Back can only open the pause window if the vanished popup has let go of the key.
    Run("back; until ButtonPressResume 1");
}

TEST_F(Tutorials, TheMainOneBeginsAnewAfterQuitting) {
    BeginAsNewPlayer();
    Press({kContinue, "nextWaveButton", "buttonDefenceUnits0"});
    RaiseWall();
    Quit();

    Launch();
    Press({kContinue, "nextWaveButton", "buttonDefenceUnits0"});
    RaiseWall();
    // Three levels, not six: the purchases made before the quit must not have been kept.
    EXPECT_EQ(Get("wallLvl"), 3);
}

TEST_F(Tutorials, BeginAnewAfterQuittingAtAnyPressAndCanThenBeFinished) {
    List<std::string> presses = kHomePresses;
    presses.insert(presses.end(), kMapPresses.begin(), kMapPresses.end());
    // There are 20 home presses and 7 on the map, so this quits after presses 1 to 26. After the
    // last one nothing is left to interrupt.
    for (size_t quitAfter = 1; quitAfter < presses.size(); ++quitAfter) {
        const std::string when = fmt::format("quit after press {}, {}", quitAfter, presses[quitAfter - 1]);
        try {
            BeginAsNewPlayer();
            Press(std::span(presses).first(quitAfter));
            // Half the time the game is closed, and half the time it is killed.
            quitAfter % 2 ? Kill() : static_cast<void>(Quit());

            Launch();
            List<std::string> again = kHomePresses;
            // A reset brings back the home's tutorial but not the general's, so his window opens without a word.
            if (quitAfter >= kGeneralsDone) again.erase(std::ranges::find(again, "generalButton") + 1);
            // From 20 on the home part is complete and only the map is played again. At 18 and 19
            // the home is replayed without the general's message.
            if (quitAfter < kHomePresses.size()) Press(again);
            Press(kMapPresses);
        } catch (const std::exception& error) {
            FAIL() << when << ": " << error.what();
        }
        for (const char* tutorial : {"main", "general", "map"}) {
            EXPECT_EQ(Get(fmt::format("{}TutorialCompleted", tutorial)), 1) << when << ", " << tutorial;
        }
        Quit();
        std::filesystem::remove_all(DataFolder());
    }
}

TEST_F(Tutorials, TheMapsBeginsAnewAfterQuittingOrLosingWhereverTheMapWasLeft) {
    // These values make the attack on the first city fail, which the end of this test needs. Equal
    // entries give the same result whichever is read.
    ChangeBalance(
        {{"wallLvl", std::vector(99, 50)}, {"archersLvl", std::vector(99, 30)}, {"archersAmount", std::vector(99, 8)}});
    Json changes = kBeforeTheMap;
    // Leaves the camera away from its usual place, yet city1 must still be within reach.
    changes.update({{"cameraX", -9.0}, {"cameraY", -5.0}});
    Start("fresh", changes);
    Press({"mapButton", kContinue, "city1", "unitCardsArray0", "buttonAttack"});
    // Killed before the invasion starts, so the tutorial has to begin again with its first
    // message.
    Kill();

    Restart();
    Press({"mapButton"});
    MarchOnFirstCity();
    Run(fmt::format("until {} 300", kContinue));
    EXPECT_TRUE(Says("map"));
    MarchOnFirstCity();
}

// Whatever became of the first city, the map's tutorial must not ask for it to be attacked again.
TEST_F(Tutorials, TheMapsEndsWithTheColonyWhenTheFirstCityIsAlreadyOne) {
    Json changes = kBeforeTheMap;
    changes.update({{"citiesConquered_", {1, 1}}, {"citiesLevel_", {0, 2}}});
    Start("fresh", changes);
    Press({"mapButton"});
    EXPECT_TRUE(Says("colony"));
    Press({kContinue, "ButtonMainMenu"});
    EXPECT_EQ(Get("mapTutorialCompleted"), 1);
}

TEST_F(Tutorials, TheBanksEndsWithABankAndTheHomeScreenBack) {
    LaunchFrom("fresh", {{"bankUnlocked", 1}, {"citiesConquered_", {1, 1, 1}}});
    Press({"CloseWindow", "ButtonPressUpgradeBank", "buttonUpgrade"});
    Run("back");
    EXPECT_TRUE(Says("bank_done"));
    Press({"CloseWindow", "nextWaveButton"});
    // The closing step sends the player into the next wave, so the test ends on the defence
    // screen.
    EXPECT_EQ(State()["screen"], "Defence");
    EXPECT_EQ(Get("bankTutorialDone"), 1);
}

TEST_F(Tutorials, AHintStopsItsWaveOnceAndLetsItGoOn) {
    // Together with playerWave 4 this makes the very next wave one that brings the army the hint
    // is about.
    ChangeBalance({{"waveArmyPerWave", 4}});
    Start("fresh", {{"playerWave", 4}, {"tutorialSpecialArmy", 0}});
    Press({"nextWaveButton"});
    EXPECT_TRUE(Says("army"));
    EXPECT_EQ(State()["timeScale"], 0);
    Press({kContinue});
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_EQ(Get("tutorialSpecialArmy"), 1);
}

TEST_F(Tutorials, TheGeneralsWindowCanBeClosedWhenNoPowerIsAnnounced) {
    for (const int points : {2, 50}) {
        Start("middle",
              {{"generalTutorialCompleted", 0}, {"generalTutorialCurrentIndex", 0}, {"playerExpPoints", points}});
        Press({"generalButton", kContinue});
        // Whether this purchase goes through is not checked; the window must close afterwards
        // either way.
        Try("tap buttonUpgrade");
        Run("tap buttonClose; until nextWaveButton");
        EXPECT_EQ(Get("generalTutorialCurrentIndex"), 3);
        Quit();
        std::filesystem::remove_all(DataFolder());
    }
}

}  // namespace
}  // namespace vallum
