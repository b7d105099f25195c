/*
 * Plays through what the game gives away: the bank's income, the wheel's prizes, the rewards for
 * videos and the one for rating, and then checks the home screen without a connection. A test that
 * needs its own rules edits balance before it calls Begin; afterwards it acts through Run and
 * compares the player's sums with those taken before. Restart takes the seconds that pass between
 * two runs, which is how hours go by. Each kind of video is tried both skipped and watched to the
 * end.
 */
#include "support/EconomyPlay.h"

namespace vallum {
namespace {

struct RewardsPlay : EconomyPlay {
    /// Lets every prize but one weigh nothing.
    void RigTheWheel(int cell) {
        // Assigning through the key also gives a weight to an entry that has none, such as one a
        // test has just replaced.
        for (Json& prize : balance["roulettePrices"]) prize["weight"] = 0;
        balance["roulettePrices"][cell]["weight"] = 1;
    }
    // The back key is pressed while the wheel is still busy, and the prize must come all the same.
    // On return the prize window is still open, so a caller can read the sums in it.
    void Spin() { Run("tap OpenRoulette; wait 0.5; tap spinStopButton; back; until TryEndPopup; wait 0.5"); }
    /// Gives the wave up by letting a wall of one life fall.
    void LoseAWave() { Run("until nextWaveButton; wait 1.1; tap nextWaveButton; until castleButton 300"); }
    void BeginDefenceless() {
        balance["lifeWallBase"] = balance["lifePerWallLevel"] = balance["adsVideoMinWave"] = 1;
        Begin({{"wallLvl", 10}, {"archersLvl", 0}, {"ratedGame", 0}});
    }
};

TEST_F(RewardsPlay, TheBankFillsWhileTheGameIsAwayUpToItsCapacity) {
    // With 120 minutes to fill, one hour away brings one hour's income and four more hours reach
    // the limit, where the sum stops.
    balance["bankMinutesFull"] = 120;
    balance["bankExtraMultiplier"] = 0.5;
    Begin();
    LookAtTheBank();
    Run("tap ButtonPressUpgradeBank; wait 0.5");
    BuyFor("playerRubies", "buttonUpgrade");
    // Both sums are read after the upgrade, so they belong to the new level.
    const int perHour = Number("textIncomeActual"), capacity = Number("textIncomeMaxActual");
    // With an income of 0 the comparisons below would pass on a bank that does nothing.
    ASSERT_GT(perHour, 0);

    Run("back; away 3600; wait 2");
    // The tolerance is one percent plus one, in whole numbers: an income of 250 an hour may be off
    // by 3. It covers the seconds that the steps themselves take.
    EXPECT_NEAR(Get("bankCheckPendingReward"), perHour, perHour / 100 + 1);
    Restart(4 * kHour);
    EXPECT_EQ(Get("bankCheckPendingReward"), capacity);

    const double gold = Gold();
    LookAtTheBank();
    Run("tap ButtonPressUpgradeBank; until ButtonVideo; tap ButtonVideo");
    SkipVideo();
    EXPECT_EQ(Gold(), gold);
    Run("wait 3; tap ButtonPressUpgradeBank; until ButtonVideo; tap ButtonVideo");
    WatchVideo();
    // The video adds the extra half set above: a capacity of 1000 pays 1500. The skipped video
    // before it must have left the whole sum in the bank.
    EXPECT_EQ(Gold(), gold + capacity + capacity / 2);
    EXPECT_EQ(Get("bankCheckPendingReward"), 0);
    ExpectWhole();
}

TEST_F(RewardsPlay, TheBanksSumsDoNotOverflow) {
    // The waiting 2'000'000'000 still fits a signed 32-bit number, which ends at 2'147'483'647,
    // but one more income of 1e9 would not. A sum that wrapped would turn negative and fail the
    // check.
    balance["bankMultiplier"][1] = 1e9;
    Begin({{"bankCheckTimeStamp", "5"},
           {"bankCheckLevel", 1},
           {"bankCheckColoniesIncome", 1e9},
           {"bankCheckPendingReward", 2'000'000'000}});
    LookAtTheBank();
    Run("tap ButtonPressUpgradeBank; until ButtonVideo; tap ButtonVideo");
    WatchVideo();
    EXPECT_GT(Gold(), 2.1e9);
}

TEST_F(RewardsPlay, TheWheelStopsOnThePrizeItPaysAndAFreeSpinComesADayLater) {
    // This entry has no weight, so RigTheWheel must come after it; the other way round the new
    // entry would wipe out the weight of 1.
    balance["roulettePrices"][5] = {{"type", 2}, {"values", {4321}}};
    balance["rouletteFreespinTimeInHours"] = 24;
    RigTheWheel(5);
    // A time stamp that cannot be read must not cost the player the first free spin.
    Begin({{"RouletteFreespinTimeStamp", "unreadable"}});
    const double gold = Gold();
    Spin();
    EXPECT_EQ(Number("value"), 4321);
    EXPECT_EQ(Gold(), gold + 4321);
    Run("tap TryEndPopup; wait 0.3");
    EXPECT_FALSE(Tappable("spinStopButton"));

    // Looks for the prize text whose middle has the smallest y, which is the cell at the top where
    // the wheel stopped. The null check comes first because there is no rect to read until one
    // text is chosen.
    Json topmost;
    for (const Json& widget : Widgets()) {
        const auto middle = [](const Json& cell) {
            return cell["rect"][1].get<double>() + cell["rect"][3].get<double>() / 2;
        };
        if (widget["name"] == "valueText" && (topmost.is_null() || middle(widget) < middle(topmost))) topmost = widget;
    }
    EXPECT_EQ(topmost["text"], "4321");

    // The free spin is due after 24 hours, or 86400 seconds. 20 hours are 72000, the next 14000
    // make 86000, still too early, and the last 500 make 86500.
    Restart(20 * kHour);
    EXPECT_EQ(Get("RouletteFreespinCount"), 0);
    Run("away 14000; wait 1");
    EXPECT_EQ(Get("RouletteFreespinCount"), 0);
    Run("away 500; wait 1");
    Spin();
    EXPECT_EQ(Gold(), gold + 2 * 4321);
}

TEST_F(RewardsPlay, TheJackpotPaysWhatItsPopupShows) {
    balance["roulettePrices"][4] = {{"type", 4}, {"values", {25, 5, 3}}};
    RigTheWheel(4);
    Begin({{"playerExpPoints", 0}});
    const double gold = Gold();
    Spin();
    // The expected sums come from the popup and not from the table above, so what is shown and
    // what is paid are held together.
    EXPECT_EQ(Gems(), kGems + Number("values0"));
    EXPECT_EQ(Gold(), gold + Number("values1"));
    EXPECT_EQ(Get("playerExpPoints"), Number("values2"));
}

TEST_F(RewardsPlay, OnlyACompletedVideoPaysGold) {
    // The next test swaps these two numbers: here the video for gold is offered, there the one for
    // damage.
    balance["adsVideoCounterFlag"] = 1;
    balance["adsVideoDamageCounterFlag"] = 99;
    BeginDefenceless();
    for (const bool watches : {false, true}) {
        LoseAWave();
        Run("until ButtonPressPlayVideo; wait 1");
        // The reward must be read before the tap, since the window that shows it is gone
        // afterwards.
        const double expected = Gold() + (watches ? Number("textMoneyReward") : 0);
        Run("tap ButtonPressPlayVideo");
        watches ? WatchVideo() : SkipVideo();
        EXPECT_NEAR(Gold(), expected, 0.01);
        EXPECT_TRUE(Widget("ButtonPressPlayVideo").is_null());
    }
}

TEST_F(RewardsPlay, OnlyACompletedVideoGivesExtraDamage) {
    balance["adsVideoCounterFlag"] = 99;
    balance["rateProbability"] = 0;
    balance.update({{"adsVideoDamageCounterFlag", 1}, {"adsVideoDamageBase", 10}, {"adsVideoDamagePerTry", 5}});
    BeginDefenceless();
    LoseAWave();
    for (const bool watches : {false, true}) {
        Run("until nextWaveButton; wait 1.1; tap nextWaveButton; until ButtonPressPlayVideo; wait 1.5");
        // The wave stands still while the offer is open and must run on after either answer.
        EXPECT_EQ(State()["timeScale"], 0);
        Run("tap ButtonPressPlayVideo");
        watches ? WatchVideo() : SkipVideo();
        EXPECT_GT(State()["timeScale"], 0);
        // 15 is the base of 10 plus 5 for one try. The text is absent after a skipped video, which
        // counts as empty here.
        EXPECT_EQ(Widget("textExtraDamage").is_null() ? "" : Text("textExtraDamage"), watches ? "+15%" : "");
        Run("until castleButton 300");
    }
    Run("until nextWaveButton; wait 1.1; tap nextWaveButton; until ButtonPressPlayVideo; wait 1.5; back; wait 0.5");
    EXPECT_GT(State()["timeScale"], 0) << "the back key declines";
    EXPECT_TRUE(Widget("ButtonPressPlayVideo").is_null());
    EXPECT_TRUE(Widget("ButtonPressResume").is_null()) << "and does not pause the wave as well";
}

TEST_F(RewardsPlay, OnlyACompletedVideoDoublesAPotion) {
    for (const bool watches : {false, true}) {
        // The stamp lies far in the past, so the potion is finished when the window opens and the
        // video on offer is the one that doubles it. Each pass begins anew, so the counts do not
        // add up.
        Begin({{"sorcererTowerFirstCraft", 0},
               {"potionhp", 0},
               {"sorcererPotionId", 0},
               {"sorcererTimeStamp", "5"},
               {"sorcererTowerFinishNowAdCounter", 1},
               {"sorcererTowerDuplicateAdCounter", 99}});
        LookAtTheBank();
        Run("tap ButtonPressUpgradeSorcererTower; until buttonAd; tap buttonAd");
        watches ? WatchVideo() : SkipVideo();
        EXPECT_EQ(Get("potionhp"), watches ? 2 : 1);
        EXPECT_FALSE(Tappable("buttonAd"));
        Quit();
    }
}

TEST_F(RewardsPlay, OnlyACompletedVideoGivesExperience) {
    options = {"--debug-console"};
    WriteFile("CommanderConfiguration.json", R"({"enabledDebugCommands": ["DebugGameplayCommand"]})");
    balance["adsVideoXPReward"] = 3;
    Begin({{"playerExpPoints", 0}});
    for (const bool watches : {false, true}) {
        Run("hold; tap consoleCommands; tap tabGameplay");
        // Swipes through the list at most five times until the command shows. If it is not found,
        // the tap below has nothing to hit.
        for (int page = 0; page < 5 && !Tappable("CMD_ForceVideoRewardXP"); ++page)
            Run("drag 100 600 100 200 0.5; wait 1");
        Run("tap CMD_ForceVideoRewardXP; hold; wait 3; tap ButtonPressPlayVideo");
        watches ? WatchVideo() : SkipVideo();
        EXPECT_EQ(Get("playerExpPoints"), watches ? 3 : 0);
    }
    ExpectWhole();
}

TEST_F(RewardsPlay, RatingPaysOnce) {
    balance.update({{"adsVideoCounterFlag", 99}, {"rateProbability", 1}, {"rateMinWave", 1}});
    BeginDefenceless();
    LoseAWave();
    Run("until ButtonPressRateGame; wait 2");
    const double expected = Gold() + Number("textMoneyReward");
    // The second tap follows at once and must not pay again.
    Run("tap ButtonPressRateGame; tap ButtonPressRateGame; wait 2");
    EXPECT_NEAR(Gold(), expected, 0.01);
    EXPECT_EQ(Get("ratedGame"), 1);
}

TEST_F(RewardsPlay, OfflineEveryWindowSaysSoAndNothingIsLost) {
    Begin();
    Quit();
    WriteFile("settings.json", R"({"faults": {"offline": true}})");
    Restart(3 * kHour);
    LookAtTheBank();
    for (const std::string button : {"ButtonPressOffer", "ButtonPressEmperorGift", "ButtonPressUpgradeBank"}) {
        Run("tap " + button + "; wait 0.5");
        // The search leaves out the first letter so that it matches with a capital or a small one.
        EXPECT_NE(Text("message").find("onnection"), std::string::npos) << button;
        Run("back; wait 0.5");
    }
    EXPECT_TRUE(Widget("OpenRoulette").is_null());
    ExpectWhole();

    WriteFile("settings.json", "{}");
    Restart();
    // The hours spent offline still count for the bank, and the free spin is still there, once the
    // connection is back.
    EXPECT_GT(Get("bankCheckPendingReward"), 0);
    EXPECT_EQ(Get("RouletteFreespinCount"), 1);
}

}  // namespace
}  // namespace vallum
