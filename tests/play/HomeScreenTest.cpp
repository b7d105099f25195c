/*
 * Works through the windows of the home screen by taps and the back key, and checks what is shown,
 * what is stored and what survives a kill, a restart or a load from the cloud. The tests start
 * from a fresh, middle or late save, often with a few values changed so that the next purchase
 * triggers the event in question. Many end with ExpectWhole once their windows are closed again,
 * so the number of back presses in a script matters.
 */
#include "support/HomePlay.h"

namespace vallum {
namespace {

using HomeScreen = HomePlay;

TEST_F(HomeScreen, EachCastleLevelCostsWhatItShowsAndIsKept) {
    Start("middle");
    const std::string wallLife = Text("gateLifeText");
    Run("tap castleButton");
    for (int row = 0; row < 4; ++row) {
        const std::string button = "upgradeButtons" + std::to_string(row);
        // Price and money are read before the tap, since the button may show the next level's
        // price afterwards.
        const double left = Get("playerMoney").get<double>() - Number(button);
        Run("tap " + button);
        EXPECT_EQ(Get("playerMoney"), left) << button;
    }
    EXPECT_NE(Text("gateLifeText"), wallLife) << "the wall is rebuilt at once";
    // A kill gives the game no chance to save on its way out, so the levels must have been stored
    // when they were bought.
    Kill();
    Launch();
    Run("until castleButton; tap castleButton");
    // The window shows one more than the stored level: the middle save's wall goes from 30 to 31
    // and is shown as 32.
    const int shown[] = {32, 15, 11, 7};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(Number("upgradeTextLvl" + std::to_string(row)), shown[row]);
}

TEST_F(HomeScreen, WhatCannotBePaidCannotBeTapped) {
    Start("middle", {{"playerMoney", 0.0}});
    Run("tap castleButton");
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(Tappable("upgradeButtons" + std::to_string(row)));
}

TEST_F(HomeScreen, TheFirstTowerIsAnnouncedAndHoldsTheCastlePanelOpen) {
    Start("fresh", {{"wallLvl", 2}, {"playerMoney", 5000.0}});
    Run("tap castleButton");
    EXPECT_TRUE(Widget("upgradeButtons2").is_null());

    // Buying wall level 3 brings the tower. The back key pressed at once must not close its
    // announcement; after 1.6 seconds it does, and the castle panel is still open beneath, now
    // with its third row.
    Run("tap upgradeButtons0; back");
    EXPECT_EQ(Text("nameText"), "BALLISTA TOWER");
    Run("wait 1.6; back");
    EXPECT_TRUE(Tappable("upgradeButtons2"));
    Run("back");
    EXPECT_TRUE(Tappable("buttonUpgradeTower0"));
    ExpectWhole();
}

TEST_F(HomeScreen, TheSorcererComesOnceWithTheWallThatCallsHim) {
    Start("fresh", {{"wallLvl", 8}, {"playerMoney", 5000.0}});
    EXPECT_FALSE(Tappable("ButtonPressUpgradeSorcererTower"));
    Run("tap castleButton; tap upgradeButtons0; wait 0.5");
    EXPECT_FALSE(Widget("TUTORIAL/sorcerer_title").is_null());
    EXPECT_FALSE(Tappable("upgradeButtons0")) << "the castle panel makes way";
    EXPECT_EQ(Get("sorcererTowerUnlocked"), 1);
    // The cloud file holds the progress as JSON text inside a JSON string, so its quotes appear
    // with backslashes.
    EXPECT_NE(ReadFile("services/cloud/org.vallum.game_nv.json").find(R"(sorcererTowerUnlocked\":\"1)"),
              std::string::npos);

    // Level 10 follows level 9, the one that called him, and must not announce him a second time.
    Run("tap CloseWindow; tap castleButton; tap upgradeButtons0; wait 0.5");
    EXPECT_TRUE(Widget("TUTORIAL/sorcerer_title").is_null());
    Run("back");
    EXPECT_TRUE(Tappable("ButtonPressUpgradeSorcererTower"));
    ExpectWhole();
}

TEST_F(HomeScreen, EveryEngineOfAFullWallHasAButtonWithinReach) {
    Start("late");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Tappable("buttonUpgradeTower" + std::to_string(i))) << i;
    for (const char* button :
         {"buttonUpgradeCatapult0", "buttonUpgradeCatapult1", "buttonUpgradeHeroe0", "buttonUpgradeHeroe1"}) {
        EXPECT_TRUE(Tappable(button)) << button;
    }
}

TEST_F(HomeScreen, TheBackKeyClosesOneWindowAtATime) {
    Start("middle");
    Run("back");
    EXPECT_EQ(State()["timeScale"], 0);
    // The window that is opened covers the pause window, so its resume button cannot be tapped
    // until one back press uncovers it again.
    for (const char* opener :
         {"buttonObjectExitGame", "buttonObjectLanguage", "ButtonPressCloud", "ButtonResetCloud"}) {
        Run(std::string("tap ") + opener);
        EXPECT_FALSE(Tappable("ButtonPressResume")) << opener;
        Run("back");
        EXPECT_TRUE(Tappable("ButtonPressResume")) << opener;
    }
    Run("tap ButtonPressCloud; tap ButtonPressLoadCloud; back; until buttonSaveCloud 1; back; back");
    ExpectWhole();
}

TEST_F(HomeScreen, ALanguageAndTheSoundSwitchesAreKept) {
    Start("middle");
    // The language is chosen last because it loads the scene anew, hence the wait for castleButton
    // below.
    Run("tap ButtonPressPause; tap ButtonPressMusic; tap buttonObjectLanguage; tap languageButtons15; tap buttonClose");
    Run("until castleButton");
    ExpectWhole();
    Restart();
    EXPECT_EQ(Get("selectedLanguage"), "ja");
    EXPECT_EQ(Get("isMusic"), 0);
}

TEST_F(HomeScreen, ALoadFromTheCloudReplacesTheScene) {
    Start("middle");
    Run("tap ButtonPressPause; tap ButtonPressCloud; tap buttonSaveCloud; tap ConfirmCloudSave; until ButtonPressClose "
        "20");
    EXPECT_EQ(Text("message"), "Your progress is safe in the cloud.");
    // The cloud now holds wall level 30 and this purchase makes it 31 on the device. After the
    // load the window reads LEVEL 31, the next level for a wall of 30; without the load it would
    // read 32.
    Run("back; back; tap castleButton; tap upgradeButtons0; back");
    EXPECT_EQ(Get("wallLvl"), 31);

    Run("back; tap ButtonPressCloud; tap ButtonPressLoadCloud; tap ConfirmCloudLoad; until ButtonPressClose 20; back");
    Run("until castleButton; tap castleButton");
    EXPECT_EQ(Text("upgradeTextLvl0"), "LEVEL 31");
    Run("back");
    ExpectWhole();
}

TEST_F(HomeScreen, AResetIsNotUndoneByQuittingOverItsResult) {
    Start("middle");
    // The result is still on the screen when the game goes to the background and quits, and
    // neither step may write the old progress back.
    Run("back; tap ButtonResetCloud; tap ButtonPressConfirmReset; tap ConfirmReset; until ButtonPressClose 20; away 5");
    Quit();
    Launch();
    UntilState("scene", "MainScene");
    Run("wait 1");
    EXPECT_EQ(Text("textBar"), "WAVE 1");
    EXPECT_EQ(Text("playerLevelText"), "LV 1");
}

TEST_F(HomeScreen, ACloudThatHangsLeavesNoBarUp) {
    WriteFile("settings.json", R"({"faults": {"cloud": "hang"}})");
    Start("middle");
    Run("back; tap ButtonPressCloud");
    for (const char* taps :
         {"tap buttonSaveCloud; tap ConfirmCloudSave", "tap ButtonPressLoadCloud; tap ConfirmCloudLoad"}) {
        // The back key is pressed while the cloud is being waited for. The message still has to
        // come within the limit of 60, with no answer from the cloud.
        Run(taps + std::string("; back; until ButtonPressClose 60"));
        EXPECT_TRUE(Text("message").starts_with("The cloud could not"));
        Run("tap ButtonPressClose");
    }
    Run("back; back");
    ExpectWhole();

    // The progress on the device is gone even when the cloud does not answer, and the result and the scene say so.
    Run("back; tap ButtonResetCloud; tap ButtonPressConfirmReset; tap ConfirmReset; back; until ButtonPressClose 60");
    EXPECT_TRUE(Text("message").starts_with("Your progress on this device has been deleted, but the cloud copy"));
    Run("tap ButtonPressClose; wait 2");
    EXPECT_EQ(Text("textBar"), "WAVE 1");
    EXPECT_TRUE(Widget("ButtonPressClose").is_null());
}

TEST_F(HomeScreen, SignedOutTheCloudButtonsSignIn) {
    Start("middle");
    for (const char* button : {"ButtonPressCloud", "ButtonResetCloud"}) {
        // A round begins by signing out, which works the second time because the first round ended
        // signed in.
        Run("back; tap ButtonPressLogInOut; wait 1");
        EXPECT_FALSE(Tappable("buttonAchievements")) << button;
        Run(std::string("tap ") + button + "; until buttonAchievements 10");
        EXPECT_TRUE(Tappable("ButtonPressResume")) << "no cloud window opens before the sign-in";
        Run("back");
    }
    ExpectWhole();
}

TEST_F(HomeScreen, AWaveRunsFastPausesInTheBackgroundAndCanBeGivenUpWhileAiming) {
    Start("middle");
    Run("wait 1.1; tap nextWaveButton; tap buttonSpeed");
    const float fast = State()["timeScale"];
    EXPECT_GT(fast, 1);
    // Coming back from the background finds the game paused, and resuming must restore the fast
    // speed instead of the normal one.
    Run("away 10; until ButtonPressResume 1; back");
    EXPECT_EQ(State()["timeScale"], fast);

    Run("until buttonDefenceCatapult0; tap buttonDefenceCatapult0; wait 0.5; back; back");
    EXPECT_FALSE(Widget("BATTLE/aim").is_null()) << "the back key pauses and resumes";
    Run("back; tap buttonObjectExitWave; tap ButtonPressYesWave; wait 1");
    EXPECT_EQ(Text("bannerTitle"), "DEFEAT");
    EXPECT_TRUE(Widget("BATTLE/aim").is_null());
    Run("until castleButton 10");
    // A wave given up is a lost one, so the number stays at the middle save's 61.
    EXPECT_EQ(Get("playerWave"), 61);
    ExpectWhole();
}

}  // namespace
}  // namespace vallum
