/*
 * Brews potions in the sorcerer's tower and finishes them by waiting, with gems, for free or with
 * a video. StartCrafting puts a craft of a chosen age into the save, and Open brings the tower
 * into view and opens its window. The tests then read the outcome from the stored values, where a
 * sorcererPotionId of -1 means that nothing is brewing.
 */
#include "support/HomePlay.h"

namespace vallum {
namespace {

class SorcererTower : public HomePlay {
protected:
    static constexpr int kHour = 3600;

    /// With the three-hour potion begun that many seconds ago.
    void StartCrafting(int secondsAgo, Json changes = Json::object()) {
        // These three keys replace any of the same name in changes; the rest of the caller's
        // values stay as they are.
        changes.update({{"sorcererTowerFirstCraft", 0},
                        {"sorcererPotionId", 2},
                        {"sorcererTimeStamp", std::to_string(time - secondsAgo)}});
        Start("middle", changes);
    }
    void Open() { Run("drag 450 560 1250 560 0.5; wait 1; tap ButtonPressUpgradeSorcererTower"); }
};

TEST_F(SorcererTower, TheFirstCraftCanOnlyBeFinishedAndIsFree) {
    Start("middle");
    Open();
    // The back key must not close the window during the first craft, which has no close button
    // either; otherwise buttonFree could not be tapped next.
    Run("tap CraftPotion0; back");
    EXPECT_TRUE(Widget("buttonClose").is_null());
    Run("tap buttonFree; back");
    EXPECT_EQ(Text("potionAmountText0"), "X1");
    EXPECT_EQ(Get("playerRubies"), 500);
    EXPECT_EQ(Get("sorcererTowerFirstCraft"), 0);
    Run("tap Close");
    ExpectWhole();
}

TEST_F(SorcererTower, ACraftGoesOnAcrossRestartsAndIsCollectedOnce) {
    Start("middle", {{"sorcererTowerFirstCraft", 0}});
    Open();
    Run("tap toggleNotification; tap CraftPotion1; tap buttonClose");
    EXPECT_NE(ReadFile("services/notifications.json").find("Your potion is ready"), std::string::npos);

    Restart(kHour / 2);
    Open();
    // Half an hour of two has passed, and a few seconds more, so the clock reads 01:29 and
    // something. Comparing four characters leaves room for those seconds.
    EXPECT_EQ(Text("timeText").substr(0, 4), "01:2");

    Restart(2 * kHour);
    Open();
    Run("back; back");
    Open();
    EXPECT_EQ(Text("potionAmountText1"), "X1");
    EXPECT_EQ(ReadFile("services/notifications.json").find("Your potion is ready"), std::string::npos);
    // Killing the game shows that the collected potion was already stored, and the count of 1 that
    // it was not given again.
    Kill();
    Launch();
    EXPECT_EQ(Get("potiondamage"), 1);
    EXPECT_EQ(Get("sorcererPotionId"), -1);
}

TEST_F(SorcererTower, FinishingEarlyCostsGemsByTheHoursLeft) {
    StartCrafting(kHour + 600);
    Open();
    // 4200 of 10800 seconds have passed, which leaves 1 hour and 50 minutes; a begun hour counts
    // in full, hence 2 gems.
    EXPECT_EQ(Number("buttonGems"), 2);
    EXPECT_TRUE(Widget("buttonAd").is_null());
    BuyFor("playerRubies", "buttonGems");
    EXPECT_EQ(Get("potionskills"), 1);
}

TEST_F(SorcererTower, WithoutGemsItLeadsToTheStoreAndBack) {
    StartCrafting(0, {{"playerRubies", 0}});
    Open();
    Run("tap buttonGems");
    EXPECT_TRUE(Widget("timeText").is_null());
    Run("back; until buttonGems 1");
    EXPECT_EQ(Get("sorcererPotionId"), 2);
}

TEST_F(SorcererTower, ACraftThatEndsInItsWindowCostsNothing) {
    // 30 seconds are left, so the craft ends during the wait of 40 with the window open. The clock
    // must stop at zero and the price give way to the free button.
    StartCrafting(3 * kHour - 30);
    Open();
    Run("wait 40");
    EXPECT_EQ(Text("timeText"), "00:00:00");
    Run("tap buttonFree");
    EXPECT_EQ(Get("playerRubies"), 500);
    EXPECT_EQ(Get("potionskills"), 1);
}

TEST_F(SorcererTower, OnlyAVideoWatchedToItsEndFinishesTheCraft) {
    for (const bool watched : {false, true}) {
        StartCrafting(0, {{"sorcererTowerFinishNowAdCounter", 3}});
        Open();
        // Closing the video after 1 second counts as breaking it off, after 4 as having watched
        // it. The offer is used up either way, as the counter of 0 shows.
        Run(std::string("tap buttonAd; wait ") + (watched ? "4" : "1") + "; tap adClose; wait 1");
        EXPECT_EQ(Get("sorcererPotionId"), watched ? -1 : 2);
        EXPECT_EQ(Get("sorcererTowerFinishNowAdCounter"), 0);
        Quit();
    }
}

TEST_F(SorcererTower, AWaitingPotionDrawsTheCameraToTheTowerOnce) {
    StartCrafting(4 * kHour);
    Run("wait 4");
    EXPECT_TRUE(Tappable("ButtonPressUpgradeSorcererTower"));
    // The potion was due after 3 hours and has waited for one, so the camera went there unasked.
    // Once dragged away it must stay away.
    Run("drag 1000 400 200 400 0.5; wait 5");
    EXPECT_FALSE(Tappable("ButtonPressUpgradeSorcererTower")) << "the player may look elsewhere while it waits";
    EXPECT_TRUE(Tappable("buttonUpgradeTower0"));
}

TEST_F(SorcererTower, AnUnreadableCraftCountsAsNone) {
    // Each pair is wrong in one half only: the first has a numeric stamp with an id that must be
    // refused, the second a usable id with a stamp that is no number.
    for (const auto& [id, stamp] : {std::pair{7, "1767787200"}, {1, "yesterday"}}) {
        Start("middle", {{"sorcererPotionId", id}, {"sorcererTimeStamp", stamp}});
        Open();
        EXPECT_TRUE(Tappable("CraftPotion0")) << stamp;
        Quit();
    }
}

TEST_F(SorcererTower, OfflineItStaysShutAndLosesNothing) {
    WriteFile("settings.json", R"({"faults": {"offline": true}})");
    StartCrafting(4 * kHour);
    Open();
    EXPECT_TRUE(Widget("CraftPotion0").is_null());
    EXPECT_FALSE(Tappable("castleButton")) << "the no-connection window covers it";
    EXPECT_EQ(Get("sorcererPotionId"), 2);
}

}  // namespace
}  // namespace vallum
