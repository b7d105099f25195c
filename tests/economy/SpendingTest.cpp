/*
 * Buys through the real interface of the whole game and watches the purse, to show that quick
 * repeated taps neither overdraw it nor buy twice. The Spending fixture reads and sets gold, gems
 * and experience points as one vector, and Hammer delivers the taps. Hammering runs the same test
 * for each row of kPurchases; the remaining tests cover single windows, partly by calling their
 * components directly.
 */
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "economy/BankWindows.h"
#include "economy/StorePopups.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Label.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
using ConfigPrefsController::gameBalance;

class Spending : public WholeGame {
protected:
    void SetUp() override {
        StartFrom("middle");
        // Puts the colony income out of reach of the test, since the purse should change through
        // purchases alone.
        gameBalance.colonyIncomeTime = 1e9;
    }

    /// Gold, gems and experience points.
    static Vec3 Purse() { return {Player::playerMoney(), Player::playerRubies(), Player::playerExpPoints()}; }
    static void SetPurse(Vec3 purse) {
        Player::playerMoney = purse.x;
        Player::playerRubies = ToInt(purse.y);
        Player::playerExpPoints = ToInt(purse.z);
    }

    /// As fast as a finger can, whatever lies there by then.
    static void Hammer(const std::string& button, int taps) {
        Loop::RunFor(0.5f);
        // The point is looked up once and kept, so later taps hit whatever has opened there
        // meanwhile. A failed assertion leaves only Hammer, and the calling test goes on.
        const std::optional<Vec2> point = Inspector::TapPoint(button);
        ASSERT_TRUE(point) << button;
        for (int tap = 0; tap < taps; ++tap) {
            Input::FeedTouchDown(0, *point);
            Input::FeedTouchUp(0, *point);
        }
        Loop::RunFor(2 + taps / 15.0f);
    }
};

// The way lists the buttons that lead from the main screen to the price button, in order. A new
// row in kPurchases is tested without further changes.
struct Purchase {
    List<std::string> way;
    std::string button;
};

class Hammering : public Spending, public testing::WithParamInterface<int> {};

const List<Purchase> kPurchases = {
    {{"castleButton"}, "upgradeButtons0"},
    {{"castleButton"}, "upgradeButtons1"},
    {{"unitsButton"}, "buttonUpgrade"},
    {{"generalButton", "buttonBase"}, "buttonUpgrade"},
    {{"buttonUpgradeTower0"}, "upgradeTowerButtonSmallLvl"},
    {{"buttonUpgradeHeroe0"}, "upgradeHeroeButtonLvl2"},
    {{"buttonUpgradeHeroe0"}, "upgradeHeroeButtonLvlWithRubies2"},
    {{"ButtonPressStore", "tabsButtons1", "btnBuy0"}, "Buy"},
};

TEST_P(Hammering, APriceButtonNeverOverdraws) {
    const Purchase& purchase = kPurchases[GetParam()];
    constexpr Vec3 kRiches{1e6, 1e4, 100};
    SetPurse(kRiches);
    for (const std::string& step : purchase.way) Tap(step);
    Hammer(purchase.button, 1);
    // One tap with ample means reveals the price in all three currencies; those not charged stay
    // at 0.
    const Vec3 price = kRiches - Purse();
    ASSERT_NE(price, kZero) << purchase.button;

    // Enough for the next, which may be dearer, but not for every tap.
    const Vec3 purse = glm::floor(price * 4.5f);
    SetPurse(purse);
    // The way starts at the main screen, so each window left open by the first purchase has to be
    // closed before it is walked again.
    while (Touch_Battle::IsWindowBigOpen || Touch_Battle::IsWindowSmallOpen) {
        Input::FeedKey(Key::Back);
        Loop::RunFor(2);
    }
    for (const std::string& step : purchase.way) Tap(step);
    Hammer(purchase.button, 8);
    const Vec3 left = Purse();
    EXPECT_NE(left, purse) << purchase.button;
    EXPECT_GE(std::min({left.x, left.y, left.z}), 0) << purchase.button;
}

INSTANTIATE_TEST_SUITE_P(Spending, Hammering, testing::Range(0, kPurchases.Count()));

// The purse would pay for ten packs, so only the confirmation itself can stop the second tap from
// buying.
TEST_F(Spending, ADoubleTapOnAConfirmationBuysOnce) {
    const int price = gameBalance.potionPacks[0].price;
    Player::playerRubies = 10 * price;
    for (const char* step : {"ButtonPressStore", "tabsButtons1", "btnBuy0"}) Tap(step);
    Hammer("Buy", 2);
    EXPECT_EQ(Player::playerRubies(), 9 * price);
}

TEST_F(Spending, TheOutOfGemsWindowLeadsToTheStoresOffers) {
    Instantiate(ResourcesConstants::CANVAS_OUT_OF_RUBIES);
    Tap("GoToStore");
    EXPECT_TRUE(IsShown("BuyFixedOffer"));
    Input::FeedKey(Key::Back);
    Loop::RunFor(0.5f);
    EXPECT_FALSE(Touch_Battle::IsWindowBigOpen || Touch_Battle::IsWindowSmallOpen);
}

// The stock of 2 grows by 5 to 7 instead of being replaced. The cell is built by hand with the one
// label it is given here.
TEST_F(Spending, TheFreeBoostCellAddsItsWavesToTheStock) {
    Prefs::SetInt("moneyBoost", 2);
    gameBalance.freeMoneyBoostDuration = 5;
    Object& object = Object::Create("cell");
    auto& cell = object.Add<FreeItemController>();
    cell.durationText = object.Add<Label>();
    cell.Initialize(Inject<UIController>());
    cell.GetFreeItem();
    EXPECT_EQ(Prefs::GetInt("moneyBoost"), 7);
}

// A million gems rule out a lack of means, so the unchanged level and purse come from the top
// level itself, the last index of bankPrice.
TEST_F(Spending, TheBankAtItsTopLevelSellsNothingMore) {
    const int top = gameBalance.bankPrice.Count() - 1;
    Player::BankLvl = top;
    Player::playerRubies = 1'000'000;
    Instantiate(ResourcesConstants::CANVAS_BANK)->Get<UIBankMenu>()->ButtonUpgrade();
    EXPECT_EQ(Player::BankLvl(), top);
    EXPECT_EQ(Player::playerRubies(), 1'000'000);
}

}  // namespace
}  // namespace vallum
