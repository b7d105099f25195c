/*
 * Opens the upgrade and store windows from the home screen and checks that shown prices and
 * effects match what is bought, that choices are stored, and that closing a window gives back the
 * screen beneath it. The tests start from the "middle" or "late" save with the levels or funds
 * they need. Several read a value before a purchase and compare it afterwards, so the order of
 * those lines matters.
 */
#include <set>

#include "support/HomePlay.h"

namespace vallum {
namespace {

using UpgradeWindows = HomePlay;

TEST_F(UpgradeWindows, EachFitsItsTextsAndClosesBothWays) {
    Start("late");
    // Each pair holds the steps that open a window and the button that closes it. Widget names
    // differ in case, as in buttonClose and ButtonClose, and must be given exactly.
    const std::pair<std::string, std::string> windows[] = {
        {"tap unitsButton", "buttonClose"},
        {"tap unitsButton; tap buttonInfo; back", "buttonClose"},
        {"tap generalButton", "buttonClose"},
        {"tap generalButton; tap buttonBase", "buttonClose"},
        {"tap generalButton; tap buttonArmy", "buttonClose"},
        {"tap buttonUpgradeTower0", "ButtonClose"},
        {"tap buttonUpgradeCatapult0", "ButtonClose"},
        {"tap buttonUpgradeHeroe0", "ButtonClose"},
        {"tap castleButton", "closeButton"},
        {"tap ButtonPressPause", "closeButton"},
        {"tap ButtonPressStore", "CloseStore"},
        {"tap ButtonPressOffer", "CloseStore"},
        {"tap ButtonPressEmperorGift", "CloseStore"},
        {"tap OpenRoulette", "closeButton"},
        {"tap ButtonPressUpgradeBank", "ButtonClose"},
        {"tap ButtonPressUpgradeSorcererTower", "Close"},
    };
    const auto controls = [this] {
        std::set<std::string> names;
        for (const Json& widget : Widgets()) {
            if (widget["tappable"] == true) names.insert(widget["name"]);
        }
        return names;
    };
    // The set of home controls is taken after the drag, because each later comparison is made with
    // the view in this position.
    Run("drag 400 400 700 400 0.5; wait 1");
    const std::set<std::string> home = controls();
    for (const auto& [open, closeButton] : windows) {
        SCOPED_TRACE(open);
        Run(open);
        for (const Json& widget : Widgets()) {
            const std::string text = widget["text"];
            EXPECT_FALSE(widget["overflows"]) << text;
            // A slash without a space looks like a key that was never translated, such as
            // TUTORIAL/swipe. A text like "LEVEL 3/10" passes thanks to its space.
            EXPECT_FALSE(text.find('/') != std::string::npos && text.find(' ') == std::string::npos) << text;
        }
        // The first round closes the window that is already open; the second opens it again and
        // uses the back key.
        for (const std::string& close : {"tap " + closeButton, open + "; back"}) {
            Run(close + "; wait 0.5");
            EXPECT_EQ(controls(), home) << close;
            EXPECT_EQ(State()["timeScale"], 1) << close;
            // The back key only pauses while no window's flag is set.
            Run("back; tap ButtonPressResume");
        }
    }
    ExpectWhole();
}

TEST_F(UpgradeWindows, AmmunitionCostsWhatItShowsAndIsChosenForOneSlot) {
    Start("late", {{"catapultAmmoBigLvl", 999}, {"towerAmmoBigLvl", 7}, {"catapultAmmoSmallLvl", 13}});
    Run("drag 400 400 700 400 0.5; wait 1; tap buttonUpgradeTower1");
    // The promised damage must turn into the current damage once the level is bought.
    const std::string promised = Text("upgradeTowerTextBigDamageNew");
    BuyFor("playerMoney", "upgradeTowerButtonBigLvl");
    BuyFor("playerMoney", "upgradeTowerButtonSmallLvl");
    EXPECT_EQ(Text("upgradeTowerTextBigDamageOld"), promised);
    // This slot already uses the small kind, so it cannot be selected again.
    EXPECT_FALSE(Tappable("upgradeTowerButtonSmallSelect"));
    Run("tap upgradeTowerButtonBigSelect; back; tap buttonUpgradeCatapult0");
    EXPECT_EQ(Text("upgradeCatapultButtonBigLvl"), "MAX");
    EXPECT_FALSE(Tappable("upgradeCatapultButtonBigLvl"));
    BuyFor("playerMoney", "upgradeCatapultButtonSmallLvl");
    Run("tap upgradeCatapultButtonSmallSelect");

    Kill();
    Launch();
    // Big is stored as 0 and small as 1. Only towerAmmo_1 and catapultAmmo_0 were chosen here; the
    // other slot of each pair must keep its value. The levels rise by one, as from 7 to 8 and from
    // 13 to 14.
    const Json kept = {{"towerAmmoBigLvl", 8}, {"towerAmmoSmallLvl", 63}, {"catapultAmmoSmallLvl", 14},
                       {"towerAmmo_0", 1},     {"towerAmmo_1", 0},        {"catapultAmmo_0", 1},
                       {"catapultAmmo_1", 0}};
    for (const auto& [key, value] : kept.items()) EXPECT_EQ(Get(key), value) << key;
}

TEST_F(UpgradeWindows, AHeroLevelCostsWhatItShowsInGoldOrGems) {
    Start("late", {{"heroLevel_1", 19}});
    Run("tap buttonUpgradeHeroe0");
    EXPECT_TRUE(Widget("upgradeHeroeButtonLvl0").is_null()) << "the commander takes only gems";
    // Paying gold for level 20 must also raise the gem price, so the old price is read first. The
    // gem purchase then leads to 21.
    const int gemsAt19 = Number("upgradeHeroeButtonLvlWithRubies1");
    BuyFor("playerMoney", "upgradeHeroeButtonLvl1");
    EXPECT_GT(Number("upgradeHeroeButtonLvlWithRubies1"), gemsAt19);
    BuyFor("playerRubies", "upgradeHeroeButtonLvlWithRubies1");
    Kill();
    Launch();
    EXPECT_EQ(Get("heroLevel_1"), 21);
}

TEST_F(UpgradeWindows, AHeroMovesFromOneSlotToTheOther) {
    Start("late", {{"heroSelected_0", 1}, {"heroSelected_1", 2}});
    Run("tap buttonUpgradeHeroe0");
    // Stored hero numbers are one above the button's index: Select1 stores 2 below. Select0 is
    // therefore hero 1, whom this slot already holds.
    EXPECT_FALSE(Tappable("upgradeHeroeButtonSelect0"));
    Run("tap upgradeHeroeButtonSelect1");
    EXPECT_EQ(Get("heroSelected_0"), 2);
    // What the other slot holds now is left open; it just must not keep the same hero.
    EXPECT_NE(Get("heroSelected_1"), 2);
}

TEST_F(UpgradeWindows, WithoutGemsAHeroLeadsToTheStoreAndBack) {
    Start("middle", {{"playerMoney", 0.0}, {"playerRubies", 0}});
    Run("tap buttonUpgradeHeroe0");
    EXPECT_FALSE(Tappable("upgradeHeroeButtonLvl1"));
    // Unlike the gold button, the gem button stays tappable without funds and opens the store over
    // the heroes. One back returns to them, a second to the home screen.
    Run("tap upgradeHeroeButtonLvlWithRubies1");
    EXPECT_TRUE(Widget("upgradeHeroeTextLvl1").is_null());
    Run("back");
    EXPECT_EQ(Text("upgradeHeroeTextLvl1"), "LEVEL 12");
    Run("back");
    ExpectWhole();
}

TEST_F(UpgradeWindows, TheOfflineNoticeClosesAloneOverTheHeroes) {
    // Written before Start so that the fault is in place when the game launches.
    WriteFile("settings.json", R"({"faults": {"offline": true}})");
    Start("middle", {{"playerRubies", 0}});
    for (const std::string close : {"back", "tap Close"}) {
        Run("tap buttonUpgradeHeroe0; tap upgradeHeroeButtonLvlWithRubies1; " + close);
        // ButtonClose belongs to the hero window, so finding it tappable shows that only the
        // notice was closed.
        EXPECT_TRUE(Tappable("ButtonClose")) << close;
        Run("back");
        EXPECT_EQ(State()["timeScale"], 1) << close;
    }
    ExpectWhole();
}

TEST_F(UpgradeWindows, TheStoreAsksBeforeItSellsAHero) {
    Start("middle");
    // btnBuy2 only asks the question. Backing out of it must leave all 500 gems, and the charge
    // comes with Buy.
    Run("tap ButtonPressStore; tap tabsButtons2; tap btnBuy2; back");
    EXPECT_EQ(Get("playerRubies"), 500);
    Run("tap btnBuy2");
    BuyFor("playerRubies", "Buy");
    EXPECT_EQ(Get("heroLevel_0"), 1);
    Run("until CloseWindow; back; wait 0.3");
    EXPECT_TRUE(Tappable("tabsButtons2")) << "the back key closes the hero's popup, and the store stays";
}

TEST_F(UpgradeWindows, TheHeroOfferedAfterAWaveIsClaimedInTheStore) {
    // Level 0 means the hero is not owned yet; claiming him for free must store level 1.
    Start("late", {{"heroLevel_2", 0}, {"playerWave", 61}});
    Run("wait 1.1; tap nextWaveButton; until ButtonPressClose 300");
    EXPECT_EQ(Text("textName"), "ARCANI");
    Run("back; until btnFree 1; tap btnFree");
    EXPECT_EQ(Get("heroLevel_2"), 1);
}

}  // namespace
}  // namespace vallum
