/*
 * Plays the game by scripted commands to check that a gold video pays only when watched long
 * enough, and that play continues when no ad can be loaded. Each test runs with x3m_enabled off
 * and on. The files are written before Start.
 */
#include "support/Play.h"

namespace vallum {
namespace {

/// Under Google Mobile Ads and under X3M.
class GoldVideo : public Play, public testing::WithParamInterface<bool> {
protected:
    GoldVideo() {
        options = {"--debug-console"};
        WriteFile("CommanderConfiguration.json", R"({"enabledDebugCommands": ["DebugGameplayCommand"]})");
        WriteFile("services/remote-config.json", Json{{"x3m_enabled", GetParam()}}.dump());
    }

    void AskForVideo() {
        Run("hold; tap consoleCommands; tap tabGameplay; tap CMD_ForceMoneyForVideo; tap consoleClose");
        Run("until ButtonPressPlayVideo 5; wait 1; tap ButtonPressPlayVideo");
    }
};

TEST_P(GoldVideo, PaysWhenWatchedButNotWhenClosedEarlyRightAfter) {
    Start("fresh");
    const Json before = Get("playerMoney");
    AskForVideo();
    Run("wait 3.2; tap adClose; wait 2");
    const Json rewarded = Get("playerMoney");
    EXPECT_GT(rewarded, before);

    // The second video follows a paid one, so a reward left over from the first would raise the
    // money here. It is closed after 1 second instead of 3.2.
    Run("back; wait 2");
    AskForVideo();
    Run("wait 1; tap adClose; wait 2");
    EXPECT_EQ(Get("playerMoney"), rewarded);
}

TEST_P(GoldVideo, WithoutFillTheGameGoesOn) {
    WriteFile("settings.json", R"({"faults": {"adLoad": "noFill"}})");
    Start("fresh");
    AskForVideo();
    Run("wait 1");
    EXPECT_FALSE(Tappable("adClose"));
    Run("until nextWaveButton 15; tap nextWaveButton");
    UntilState("enemies", 1, 120);
}

INSTANTIATE_TEST_SUITE_P(Mediations, GoldVideo, testing::Bool());

}  // namespace
}  // namespace vallum
