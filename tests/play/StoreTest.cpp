#include <gmock/gmock.h>

#include "support/EconomyPlay.h"

namespace vallum {
namespace {

using StorePlay = EconomyPlay;

TEST_F(StorePlay, EveryGemPackGivesItsGemsOnceAndACancelledOneNothing) {
    balance["gemsPacks"][3]["discounts"] = {
        {{"discountStart", "2020/1/01 00:00:00"}, {"discountEnd", "2040/1/01 00:00:00"}}};
    Begin();
    Run("tap ButtonPressStore; wait 0.5; tap tabsButtons0; tap btnBuy0; until storeCancel; tap storeCancel; wait 0.5");
    int gems = kGems;
    EXPECT_EQ(Gems(), gems);
    for (int pack = 11; pack >= 0; --pack) {
        Run("tap btnBuy" + std::to_string(pack));
        EXPECT_EQ(PayAtTheSheet(), 1);
        EXPECT_EQ(Gems(), gems += GemsIn(balance["gemsPacks"][pack]["items"])) << pack;
    }
    EXPECT_THAT(Get("purchase9").get<std::string>(), testing::StartsWith("9;gems_4;USD;2.49;"))
        << "at the sale's price";
    EXPECT_FLOAT_EQ(Get("greatestValuePurchase"), 99.99f);
    Kill();
    Restart();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(StorePlay, OfferPacksClimbWithEachPurchase) {
    Begin();
    Run("tap ButtonPressStore; wait 0.5");
    int gems = kGems;
    for (const Json& pack : balance["offerPacks"]) {
        Run("tap BuyFixedOffer");
        EXPECT_EQ(PayAtTheSheet(), std::ssize(pack["items"]));
        EXPECT_EQ(Gems(), gems += GemsIn(pack["items"])) << pack["name"];
    }
    EXPECT_EQ(Get("starterPackHasBought"), 1);
    Run("back");
    ExpectWhole();
}

TEST_F(StorePlay, APurchaseIsGrantedByItsProductWhateverIsOpenWhenTheStoreAnswers) {
    // The store takes a while to show its sheet, and the player goes on meanwhile.
    WriteFile("settings.json", R"({"faults": {"purchase": "slow"}})");
    Begin();
    const int pack = GemsIn(balance["gemsPacks"][0]["items"]);
    const std::string order = "tap ButtonPressStore; wait 0.5; tap tabsButtons0; tap btnBuy0;";
    Run(order + "tap tabsButtons1");
    PayAtTheSheet();
    EXPECT_EQ(Gems(), kGems + pack) << "on another tab";

    Run("tap CloseStore;" + order + "tap CloseStore; tap ButtonPressOffer");
    PayAtTheSheet();
    EXPECT_EQ(Gems(), kGems + 2 * pack) << "in the offer's window";
    EXPECT_EQ(Get("starterPackHasBought"), 0);

    Run("tap CloseStore;" + order + "tap CloseStore; until storeBuy; tap storeBuy; wait 1");
    Kill();
    Restart();
    Restart();
    EXPECT_EQ(Gems(), kGems + 3 * pack) << "with no window open, and the game killed";
}

TEST_F(StorePlay, EveryProductThatWasPaidBeforeAKillIsGrantedOnceAtTheNextStart) {
    Json paid = Json::array();
    for (const Json& product : Json::parse(Application::ReadAsset("store.json"))) {
        if (!product.contains("periodDays")) paid.push_back("org.vallum.game." + product["name"].get<std::string>());
    }
    int gems = kGems;
    for (const Json& pack : balance["gemsPacks"]) gems += 2 * GemsIn(pack["items"]);  // regular and on sale
    for (const Json& pack : balance["offerPacks"]) gems += GemsIn(pack["items"]);
    for (const char* offer : {"starterPack", "specialOffer", "weekendOffer"}) {
        gems += GemsIn(balance[offer]["items"]) + GemsIn(Json::array({balance[offer]["bonus"]}));
    }
    WriteFile("services/store-ledger.json", Json{{"unconfirmed", paid}}.dump());
    Begin();
    EXPECT_EQ(Gems(), gems);
    Kill();
    Restart();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(StorePlay, GemsBuyPotionsAndUnitsOnlyWhenConfirmedAndAffordable) {
    balance["potionPacks"][0]["price"] = 40;
    balance["heroesPacks"][2]["price"] = 100;
    balance["heroesPacks"][5]["price"] = 360;
    Begin();
    Run("tap ButtonPressStore; wait 0.5; tap tabsButtons1; tap btnBuy0; until Buy; back; wait 0.3");
    EXPECT_EQ(Gems(), kGems);
    Run("tap btnBuy0; until Buy; tap Buy; until CloseWindow; back; wait 0.3; tap tabsButtons2");
    for (const std::string cell : {"btnBuy2", "btnBuy5"}) {
        Run("tap " + cell + "; until Buy; tap Buy; until CloseWindow; tap CloseWindow; wait 0.3");
        EXPECT_FALSE(Tappable(cell)) << "it is owned now";
    }
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Get("potionhp"), 1);
    EXPECT_EQ(Get("heroLevel_0"), 1);
    EXPECT_EQ(Get("mercenary_1"), 1);

    Run("tap btnBuy3; wait 0.5");
    EXPECT_TRUE(Widget("Buy").is_null());
    EXPECT_FALSE(Widget("txtIAPPrice").is_null()) << "the gems' tab is shown instead";
}

TEST_F(StorePlay, TheStarterPackGivesWayToTheWeeksOffersWhoseBonusComesOnce) {
    Begin();
    const auto buyOffer = [&](const std::string& name, bool withBonus) {
        const Json& offer = balance[name];
        const int before = Gems();
        Run("until ButtonPressOffer; tap ButtonPressOffer; until Buy");
        EXPECT_EQ(!Widget("buyNowText").is_null(), withBonus) << name;
        Run("tap Buy");
        PayAtTheSheet();
        EXPECT_EQ(Gems() - before, GemsIn(offer["items"]) + (withBonus ? offer["bonus"]["amount"].get<int>() : 0))
            << name;
    };
    buyOffer("starterPack", true);
    buyOffer("specialOffer", true);
    Restart();
    buyOffer("specialOffer", false);
    Restart(3 * kDay);
    buyOffer("weekendOffer", true);
    ExpectWhole();
}

TEST_F(StorePlay, ASubscriptionRunsThroughItsTrialAndItsPaidWeekAndThenEnds) {
    Begin();
    const Json weekly = balance["subscriptions"][0];
    const int daily = weekly["items"][0]["amount"], bonus = weekly["bonus"]["amount"];
    const auto claimAll = [&](const std::string& button) {
        int claims = 0;
        for (; Tappable(button); ++claims) {
            Run("tap " + button + "; wait 0.3");
            while (Tappable("CloseWindow")) Run("tap CloseWindow; wait 0.3");
        }
        return claims;
    };
    const std::string open = "tap ButtonPressEmperorGift; wait 0.5";
    Run(open + "; tap Subscribe");
    PayAtTheSheet();
    Run(open);
    EXPECT_EQ(claimAll("claimButton0"), 1);
    EXPECT_EQ(claimAll("claimButton1"), 0) << "not during the trial";
    EXPECT_EQ(claimAll("claimButton2"), 1);
    EXPECT_GT(Get("skilldamage"), 1);

    Restart(4 * kDay + kHour);
    EXPECT_EQ(Text("claimsText"), "6");
    Run(open);
    EXPECT_EQ(claimAll("claimButton0"), 4);
    EXPECT_EQ(claimAll("claimButton1"), 2);

    Run("back; away " + std::to_string(30 * kDay) + "; wait 2;" + open);
    EXPECT_TRUE(Get("skilldamage").is_null());
    EXPECT_EQ(claimAll("claimButton0"), 5) << "ten days in all";
    EXPECT_EQ(claimAll("claimButton1"), 5);
    EXPECT_EQ(Gems(), kGems + bonus + 10 * daily);
    Run("back; wait 0.3;" + open);
    EXPECT_EQ(Get("subscriptionId"), "");
    EXPECT_EQ(Text("Subscribe"), "$3.99") << "there is no second trial";
}

TEST_F(StorePlay, ASubscriptionThatNobodyHeardOfStartsOnceAtTheNextStart) {
    const std::string product = "org.vallum.game.emperor_monthly";
    WriteFile("services/store-ledger.json",
              Json{{"unconfirmed", {product}}, {"subscriptions", {{product, {{"end", time + 30 * kDay}}}}}}.dump());
    Begin();
    Run("tap ButtonPressEmperorGift; wait 0.5; tap claimButton0; until CloseWindow; tap CloseWindow; tap CloseStore");
    Run("wait 1; tap mapButton; until ButtonMainMenu; tap ButtonMainMenu; until nextWaveButton");
    EXPECT_EQ(Get("subscriptionId"), "monthly");
    EXPECT_EQ(Get("subscriptionTimeLapse1Claims"), 0);
}

}  // namespace
}  // namespace vallum
