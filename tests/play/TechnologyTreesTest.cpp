/*
 * Plays the home screen's unit and general windows by scripted taps and checks what is for sale,
 * locked or announced. Each test starts from a named save with some keys overridden, drives the
 * game with Run, then reads widgets or stored values. Where a test kills and relaunches the game,
 * the checks after that rest on what was stored.
 */
#include "data/GameBalance.h"
#include "support/HomePlay.h"

namespace vallum {
namespace {

using TechnologyTrees = HomePlay;

TEST_F(TechnologyTrees, CompletingTheFirstNodeOpensTwoMoreAndIsKept) {
    Start("fresh", {{"playerMoney", 9000.0}});
    Run("tap unitsButton");
    EXPECT_FALSE(Tappable("buttonUnitMelee1"));
    EXPECT_FALSE(Tappable("buttonUnitSpear0"));
    for (int level = 1; level <= 3; ++level) BuyFor("playerMoney", "buttonUpgrade");

    // The two announcements come one after the other in this order, and the back key moves on from
    // each.
    for (const char* unit : {"MILITIA", "LEVY"}) {
        EXPECT_EQ(Text("nameText"), unit);
        Run("wait 1.6; back");
    }
    EXPECT_FALSE(Tappable("buttonUpgrade")) << "a complete node is not for sale";
    EXPECT_NE(ReadFile("services/analytics.jsonl").find("[00]-[3]"), std::string::npos);

    // Both units were closed at the start, so being able to tap them after a relaunch shows that
    // the opened nodes were stored.
    Kill();
    Launch();
    Run("until unitsButton; tap unitsButton; tap buttonUnitMelee1; tap buttonUnitSpear0; tap buttonClose");
    EXPECT_TRUE(Tappable("unitsButton"));
}

TEST_F(TechnologyTrees, LinesOpenFromTheirNodesAndTheMostAdvancedIsSelected) {
    // Spear nodes 0 and 1 are full at 3, but node 2 stands at 2, so buttonUnitSpear3 must stay
    // closed. With no money, nothing can be bought either.
    Start("fresh", {{"playerMoney", 0.0},
                    {"unitsTechMelee_0", 3},
                    {"unitsTechMelee_1", 1},
                    {"unitsTechSpear_0", 3},
                    {"unitsTechSpear_1", 3},
                    {"unitsTechSpear_2", 2}});
    Run("tap unitsButton");
    EXPECT_EQ(Text("textTitle"), "AUXILIARY");
    EXPECT_FALSE(Tappable("buttonUpgrade"));
    EXPECT_TRUE(Tappable("buttonUnitRanged0"));
    for (const char* closed : {"buttonUnitRanged1", "buttonUnitMounted0", "buttonUnitSiege0", "buttonUnitSpear3"}) {
        EXPECT_FALSE(Tappable(closed)) << closed;
    }
}

TEST_F(TechnologyTrees, AnnouncementsCanBeSwitchedOff) {
    // One level short of complete: the purchase takes 2 to 3, and buttonClose must be reachable
    // with no announcement to dismiss first.
    Start("fresh", {{"playerMoney", 9000.0}, {"unitsTechMelee_0", 2}});
    Run("tap unitsButton; tap togglePopups; tap buttonUpgrade; tap buttonClose");
    EXPECT_EQ(Get("unitsTechMelee_0"), 3);
}

TEST_F(TechnologyTrees, ABoughtPowerIsAnnouncedKeptAndUsable) {
    Start("fresh", {{"playerLevel", GameBalance::Packaged().generalPowerUnlock_WarCry[0]}, {"playerExpPoints", 9}});
    Run("tap generalButton");
    EXPECT_EQ(Text("buttonUpgrade"), "UNLOCK");
    // Read before buying, because the window moves on to the next level afterwards. A cost of 1
    // would have to leave 8 points.
    const int left = 9 - Number("textCost");
    Run("tap buttonUpgrade; back");
    EXPECT_EQ(Get("playerExpPoints"), left);
    Run("tap accept");
    EXPECT_FALSE(Tappable("buttonUpgrade")) << "the next level needs a higher player level";
    EXPECT_FALSE(Widget("textLockRequired").is_null());

    Kill();
    Launch();
    Run("until nextWaveButton; wait 1.1; tap nextWaveButton");
    EXPECT_FALSE(Widget("buttonDefencePowers0").is_null());
}

TEST_F(TechnologyTrees, BonusesWaitForWhatTheyImproveAndActAtOnce) {
    Start("fresh", {{"wallLvl", 2}, {"archersLvl", 0}, {"playerExpPoints", 1}});
    // Taken before the purchase and compared while the window is still open, so the bonus must act
    // without a restart.
    const std::string wallLife = Text("gateLifeText");
    Run("tap generalButton; tap buttonBase");
    EXPECT_EQ(Text("textDescriptionTitle"), "WALL STRENGTH");
    for (const char* locked : {"0", "1", "2", "3", "5"})
        EXPECT_FALSE(Tappable(std::string("upgradeButtonsBase") + locked));

    Run("tap buttonUpgrade");
    EXPECT_FALSE(Tappable("buttonUpgrade")) << "no points are left";
    EXPECT_NE(Text("gateLifeText"), wallLife);
    EXPECT_NE(ReadFile("services/analytics.jsonl").find("Base_WallHp_01"), std::string::npos);
}

TEST_F(TechnologyTrees, AnItemAtItsCapIsNotForSale) {
    Start("late", {{"generalPowersWarCry", 99}, {"generalTowerDamage", 99}});
    Run("tap generalButton");
    EXPECT_EQ(Text("textEffectPowerDataA"), "MAX");
    EXPECT_FALSE(Tappable("buttonUpgrade"));
    Run("tap buttonBase");
    EXPECT_EQ(Text("textEffectBonusData"), "MAX");
    EXPECT_FALSE(Tappable("buttonUpgrade"));
}

}  // namespace
}  // namespace vallum
