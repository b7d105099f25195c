/*
 * Plays a wave from a late save and checks the windows that follow it: the wheel's announcement,
 * the hero's, then the store.
 */
#include "support/HomePlay.h"

namespace vallum {
namespace {

using Announcements = HomePlay;

TEST_F(Announcements, TheWheelAndTheHeroComeOneAfterTheOtherAndTheHeroLeadsToTheStore) {
    // At wave 61, with hero 2 at level 0 and tutorialRoulette at 0, both announcements fall due
    // after the same wave.
    Start("late", {{"heroLevel_2", 0}, {"playerWave", 61}, {"tutorialRoulette", 0}});
    Run("wait 1.1; tap nextWaveButton; until CloseWindow 300; wait 0.5");
    EXPECT_TRUE(Widget("textName").is_null()) << "the hero waits until the wheel has been announced";

    Run("back; wait 0.5");
    EXPECT_TRUE(Widget("CloseWindow").is_null());
    EXPECT_EQ(Text("textName"), "ARCANI");
    EXPECT_FALSE(Tappable("btnFree"));

    Run("back; wait 0.5");
    EXPECT_TRUE(Widget("textName").is_null());
    EXPECT_TRUE(Tappable("btnFree")) << "the store follows the hero";
    EXPECT_EQ(State()["timeScale"], 1);
    Run("back; wait 0.5");
    ExpectWhole();
}

TEST_F(Announcements, AfterATapOnTheWheelsAnnouncementTheBackKeyStillClosesTheHeroIntoTheStore) {
    Start("late", {{"heroLevel_2", 0}, {"playerWave", 61}, {"tutorialRoulette", 0}});
    // The tap closes the wheel's window, so the one back key press that follows is left for the
    // hero.
    Run("wait 1.1; tap nextWaveButton; until CloseWindow 300; tap CloseWindow; wait 0.5; back; wait 0.5");
    EXPECT_TRUE(Tappable("btnFree"));
    EXPECT_EQ(State()["timeScale"], 1) << "no pause";
}

}  // namespace
}  // namespace vallum
