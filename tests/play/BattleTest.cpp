/*
 * Plays whole battles at home and invasions of a city through the game's own buttons, and judges
 * them by the state that the game reports. Start begins from a named save with chosen changes,
 * StartWave or Invade leads into the fight, and Defend and Invade return its course as a list of
 * sampled states. Tests that play several games in one body call Discard after a game, so that
 * nothing of it reaches the next. The inherited seed is set before Start, and the last two tests
 * rely on it to repeat a battle exactly.
 */
#include <fmt/format.h>

#include "support/Play.h"

namespace vallum {
namespace {

class Battles : public Play {
protected:
    // Bounds the loops of Defend and Invade, counted in rounds of about a second, so that a battle
    // without an end becomes an exception that holds its last state.
    static constexpr int kLongestBattle = 240;
    /// A point of the screen just before the gate, where attackers gather.
    static constexpr const char* kBeforeTheGate = "520 345";

    /// A strong wall with nobody on it and nobody before it, against a weak wave.
    static Json UnmannedWall(Json changes) {
        // These values overwrite the same keys in `changes`. An empty argument arrives as null,
        // which update turns into an object.
        changes.update({{"wallLvl", 100},
                        {"archersLvl", 0},
                        {"playerWave", 4},
                        {"sorcererTowerUnlocked", 1},
                        {"sorcererTowerTutorialDone", 1}});
        return changes;
    }

    /// Ends the game and forgets it, so that the next one starts afresh.
    void Discard() {
        Quit();
        std::filesystem::remove_all(DataFolder());
    }

    // The button is on the screen before it takes taps, so without the second of waiting the tap
    // could come too early.
    void StartWave() { Run("until nextWaveButton; wait 1; tap nextWaveButton"); }

    /// Sends out cohorts, shoots the ballistas and cries to war until the wave is over. Returns its course.
    Json Defend(const std::string& everySecond = "wait 1") {
        Json course;
        // The course starts as null, which counts as empty, so the first round runs before there
        // is a state to look at; push_back then makes it an array. The last entry is the first
        // state outside the Defence screen. The cohort buttons 0 to 3 take turns: round 5 taps
        // buttonDefenceUnits1.
        for (int second = 0; course.empty() || course.back()["screen"] == "Defence"; ++second) {
            if (second > kLongestBattle) throw std::runtime_error("the wave stalls: " + State().dump());
            Try(fmt::format("tap buttonDefenceUnits{}", second % 4));
            Try("tap buttonDefenceTower");
            Try("tap buttonDefencePowers0");
            Run(everySecond);
            course.push_back(State());
        }
        return course;
    }

    /// Waits for the whole wave to stand at the gate, and then expects `order` to kill some of it.
    void ExpectKills(const std::string& order) {
        StartWave();
        Run("wait 50");
        const int before = State()["enemies"];
        ASSERT_GT(before, 0);
        // The control: three seconds without the order must leave the number unchanged, or the
        // drop below could have another cause than `order`.
        ASSERT_EQ(Run("wait 3; state")["enemies"], before);
        EXPECT_LT(Run(order + "; wait 3; state")["enemies"], before);
    }

    /// Attacks the ninth city with the first so many cards, and comes back to the map. Returns the course of the
    /// battle, the last state of which holds the enemy wall's last life.
    Json Invade(int cards, bool fast, const std::string& everySecond = "wait 1") {
        Run("until mapButton; wait 1; tap mapButton; until city9; wait 1; tap city9; wait 1");
        for (int card = 0; card < cards; ++card) Run("tap unitCardsArray0; wait 0.5");
        Run("tap buttonAttack; until ButtonPressStartInvasion; wait 1; tap ButtonPressStartInvasion");
        if (fast) Run("wait 0.5; tap buttonSpeed");

        Json course = Json::array();
        // A state is kept only if the scene is still MainScene, so the final entry is the last
        // look at the battle, up to one round before its end.
        for (Json state = State(); state["scene"] == "MainScene"; state = State()) {
            if (course.size() > kLongestBattle) throw std::runtime_error("the invasion stalls: " + state.dump());
            course.push_back(state);
            Run(everySecond);
        }
        return course;
    }

    static float LastWallLife(const Json& course) { return course.back()["wallLife"]; }

    // The first tap takes aim and the second picks the target: for buttonDefencePowers1 the script
    // ends in "tap buttonDefencePowers1; wait 0.2; tap 520 345".
    static std::string Aim(const std::string& button) {
        return fmt::format("until {0}; tap {0}; wait 0.2; tap {1}", button, kBeforeTheGate);
    }
};

struct Wave {
    const char* name;
    int number;
};
class WavesOfEachKind : public Battles, public testing::WithParamInterface<Wave> {};

TEST_P(WavesOfEachKind, AreWonAtBothSpeeds) {
    // Seeds 1 and 3 play at normal speed, 2 and 4 at the fast one. Money starts at 0, so what is
    // there afterwards was earned in the wave.
    for (seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Start("middle", {{"playerWave", GetParam().number}, {"playerMoney", 0.0}});
        StartWave();
        if (seed % 2 == 0) {
            EXPECT_GT(Run("tap buttonSpeed; state")["timeScale"], 1);
        }
        Defend();
        EXPECT_EQ(Get("playerWave"), GetParam().number + 1);
        EXPECT_GT(Get("playerMoney"), 0);
        EXPECT_EQ(State()["enemies"], 0);
        Discard();
    }
}

// The lambda makes the wave's name part of the test's name, so it must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Battles, WavesOfEachKind,
                         testing::Values(Wave{"Horde", 41}, Wave{"ArmyWithRam", 40}, Wave{"Elephants", 25}),
                         [](const auto& wave) { return wave.param.name; });

TEST_F(Battles, AnUndefendedWallFallsAndIsBuiltAgain) {
    Start("fresh", {{"playerWave", 30}});
    const Json whole = State()["wallLife"];
    StartWave();
    // The fallen wall has to be seen before the Upgrade screen, where it is whole again. A lost
    // wave leaves the wave number at 30.
    UntilState("wallLife", 0);
    UntilState("screen", "Upgrade");
    EXPECT_EQ(Get("playerWave"), 30);
    EXPECT_EQ(State()["wallLife"], whole);
    EXPECT_EQ(State()["enemies"], 0);
}

TEST_F(Battles, AnArmyTakesACityAndAHandfulDoesNot) {
    for (seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const bool fast = seed % 2 == 0;
        Start("middle");
        EXPECT_EQ(LastWallLife(Invade(4, fast)), 0);
        EXPECT_EQ(Get("citiesConquered_9"), 1);
        Discard();

        Start("middle", {{"playerLevel", 1}, {"unitsTechRanged_", {0}}});
        EXPECT_GT(LastWallLife(Invade(1, fast)), 0);
        EXPECT_NE(Get("citiesConquered_9"), 1);
        Discard();
    }
}

TEST_F(Battles, BigBoltsKill) {
    // In the ammunition lists 0 chooses big and 1 small, with one entry for an engine: six
    // ballistas here, two catapults below.
    Start("fresh", UnmannedWall({{"towerAmmo_", {0, 0, 0, 0, 0, 0}}, {"towerAmmoBigLvl", 30}}));
    ExpectKills("tap buttonDefenceTower");
}

TEST_F(Battles, SmallBoltsKill) {
    Start("fresh", UnmannedWall({{"towerAmmo_", {1, 1, 1, 1, 1, 1}}, {"towerAmmoSmallLvl", 30}}));
    ExpectKills("tap buttonDefenceTower");
}

TEST_F(Battles, ABigBoulderKills) {
    Start("fresh", UnmannedWall({{"catapultAmmo_", {0, 0}}, {"catapultAmmoBigLvl", 30}}));
    ExpectKills(Aim("buttonDefenceCatapult0"));
}

TEST_F(Battles, SmallBouldersKill) {
    Start("fresh", UnmannedWall({{"catapultAmmo_", {1, 1}}, {"catapultAmmoSmallLvl", 30}}));
    ExpectKills(Aim("buttonDefenceCatapult1"));
}

TEST_F(Battles, TheBoulderShowerKills) {
    Start("fresh", UnmannedWall({{"generalPowersCatapultsShower", 5}}));
    ExpectKills(Aim("buttonDefencePowers1"));
}

TEST_F(Battles, TheArrowShowerKills) {
    Start("fresh", UnmannedWall({{"generalPowersArchersShower", 5}}));
    ExpectKills(Aim("buttonDefencePowers2"));
}

TEST_F(Battles, TheNextWaveButtonLooksReadyOnlyOnceItTakesTaps) {
    LaunchFrom("middle");
    Run("until castleButton 20");
    EXPECT_FALSE(Tappable("nextWaveButton"));
    Run("wait 1; tap nextWaveButton; wait 1");
    EXPECT_EQ(State()["screen"], "Defence");
}

TEST_F(Battles, ATapOnAnotherButtonGivesTheAimUpAndFiresNothing) {
    Start("fresh", UnmannedWall({}));
    StartWave();
    // An entry is put after "tap ", so the second one pauses the battle and then resumes it.
    for (const std::string other : {"buttonSpeed", "buttonPauseObject; tap ButtonPressResume"}) {
        Run("until buttonDefenceCatapult0; tap buttonDefenceCatapult0; wait 0.2");
        ASSERT_FALSE(Widget("BATTLE/aim").is_null());
        Run("tap " + other);
        EXPECT_TRUE(Widget("BATTLE/aim").is_null()) << other;
        EXPECT_TRUE(Tappable("buttonDefenceCatapult0")) << other;
    }
}

TEST_F(Battles, TheWarCryEndsAFightSooner) {
    const auto enemiesOverTime = [&](bool cry) {
        Start("fresh", UnmannedWall({{"generalPowersWarCry", 5}}));
        StartWave();
        Run("wait 50; tap buttonDefenceUnits0");
        if (cry) Run("tap buttonDefencePowers0");
        int sum = 0;
        // Adds up the enemies alive at 50 looks, 15 seconds in all. An enemy that falls just
        // before the tenth look adds 9 instead of 50, so an earlier death lowers the sum even if
        // both fights end with equal numbers.
        for (int sample = 0; sample < 50; ++sample) sum += Run("wait 0.3; state")["enemies"].get<int>();
        Discard();
        return sum;
    };
    EXPECT_LT(enemiesOverTime(true), enemiesOverTime(false));
}

TEST_F(Battles, ThePowerBoostChargesEveryPowerOnceAWave) {
    for (const int boost : {0, 2}) {
        SCOPED_TRACE(boost);
        Start("middle", {{"powerBoost", boost}});
        StartWave();
        Run("wait 0.2");
        for (int power = 0; power < 3; ++power) {
            const std::string button = fmt::format("buttonDefencePowers{}", power);
            EXPECT_EQ(Tappable(button), boost > 0) << button;
            // Its badge tells how many waves the boost has left after this one.
            EXPECT_EQ(Text(button), boost > 0 ? "1" : "") << button;
        }
        if (boost > 0) {
            Run("tap buttonDefencePowers0; wait 0.2");
            EXPECT_FALSE(Tappable("buttonDefencePowers0")) << "a spent charge reloads as usual";
            EXPECT_EQ(Text("buttonDefencePowers0"), "");
            EXPECT_TRUE(Tappable("buttonDefencePowers1"));
        }
        Discard();
    }
}

TEST_F(Battles, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    const auto play = [&](const std::string& shot) {
        Start("middle", {{"playerWave", 40}});
        StartWave();
        Run("wait 12;" + Aim("buttonDefenceCatapult0") + shot);
        // Both variants wait a full second a round and differ only in the screenshot halfway, so a
        // difference between the courses can only come from drawing.
        Json course = Defend("wait 0.5" + shot + "; wait 0.5");
        course.push_back(Get("playerMoney"));
        Discard();
        return course;
    };

    EXPECT_EQ(play(""), play("; shot " + (DataFolder() / "frame.png").string()));
}

TEST_F(Battles, TheSameSeedGivesTheSameInvasionDrawnOrNot) {
    const auto play = [&](const std::string& shot) {
        Start("middle");
        Json course = Invade(4, false, "wait 0.5" + shot + "; wait 0.5");
        course.push_back(Get("citiesConquered_9"));
        Discard();
        return course;
    };

    EXPECT_EQ(play(""), play("; shot " + (DataFolder() / "frame.png").string()));
}

}  // namespace
}  // namespace vallum
