/*
 * Buys gem packs, offers, potions, units and subscriptions, and checks that what was paid for
 * arrives once, whichever window is open and even when the game is killed. Most purchases order a
 * product by a tap, pay with PayAtTheSheet and compare Gems with the sum that balance promises.
 * Others pay after the window has closed, or put paid products into the store's ledger before the
 * start, so that the next start has to grant them. A further restart then shows that nothing is
 * granted twice.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/EconomyPlay.h"

namespace vallum {
namespace {

using StorePlay = EconomyPlay;

/// The store takes a while to show its sheet, and the player goes on meanwhile.
constexpr auto kSlowStore = R"({"faults": {"purchase": "slow"}})";

/// The regular gem packs, or all of them on sale.
class GemPacks : public EconomyPlay, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        const Json sale = {{"discountStart", "2020/1/01 00:00:00"}, {"discountEnd", "2040/1/01 00:00:00"}};
        // Both cases overwrite the discounts, so the result does not depend on those that the
        // balance came with. The balance and the slow store must be set before Begin.
        for (Json& pack : balance["gemsPacks"]) pack["discounts"] = GetParam() ? Json::array({sale}) : Json::array();
        WriteFile("settings.json", kSlowStore);
        Begin();
    }
};

TEST_P(GemPacks, EachGivesItsGemsOnceWhateverIsOpenWhenTheStoreAnswersAndACancelledOneNothing) {
    const std::string open = "tap ButtonPressStore; wait 0.5; tap tabsButtons0";
    Run(open + "; tap btnBuy0; until storeCancel; tap storeCancel; wait 0.5");
    int gems = kGems, owed = 0;
    EXPECT_EQ(Gems(), gems);
    // Each of the twelve packs is bought three times: with its tab open, with another tab open,
    // and with the store closed before the payment.
    for (int pack = 11; pack >= 0; --pack) {
        SCOPED_TRACE(pack);
        const std::string buy = "tap btnBuy" + std::to_string(pack);
        const int goods = GemsIn(balance["gemsPacks"][pack]["items"]);
        // The impatient second tap orders nothing more.
        Run(buy + ";" + buy);
        EXPECT_EQ(PayAtTheSheet(), 1);
        EXPECT_EQ(Gems(), gems += goods);

        Run(buy + "; tap tabsButtons1");
        PayAtTheSheet();
        EXPECT_EQ(Gems(), gems += goods) << "on another tab";

        // This payment is added to owed and not to gems, because the next pass still expects the
        // old sum. These packs arrive only with the restart at the end.
        Run("tap tabsButtons0;" + buy + "; tap CloseStore; until storeBuy; tap storeBuy; wait 1;" + open);
        owed += goods;
    }
    // Two purchases are recorded in each pass, as those paid with the store closed are still
    // waiting. Number 17 is therefore the first of the ninth pass, where pack is 3, and counted
    // from one that is gems_4.
    EXPECT_THAT(Get("purchase17").get<std::string>(),
                testing::StartsWith(GetParam() ? "17;gems_4;USD;2.49;" : "17;gems_4;USD;4.99;"));
    if (!GetParam()) {
        EXPECT_FLOAT_EQ(Get("greatestValuePurchase"), 99.99f);
    }
    Kill();
    Restart();
    // The first restart grants what is owed; the second must add nothing.
    Restart();
    EXPECT_EQ(Gems(), gems + owed) << "paid with the window closed, and the game killed";
}

INSTANTIATE_TEST_SUITE_P(StorePlay, GemPacks, testing::Bool());

TEST_F(StorePlay, OfferPacksClimbWithEachPurchase) {
    Begin();
    Run("tap ButtonPressStore; wait 0.5");
    int gems = kGems;
    // The same button sells the next pack of the list after each purchase, so walking through the
    // list in order gives the expected goods.
    for (const Json& pack : balance["offerPacks"]) {
        Run("tap BuyFixedOffer");
        // std::ssize is signed, like the count it is compared with.
        EXPECT_EQ(PayAtTheSheet(), std::ssize(pack["items"]));
        EXPECT_EQ(Gems(), gems += GemsIn(pack["items"])) << pack["name"];
    }
    EXPECT_EQ(Get("starterPackHasBought"), 1);
    Run("back");
    ExpectWhole();
}

TEST_F(StorePlay, AProductWithoutGoodsStaysPendingUntilTheBalanceHasSome) {
    Json& packs = balance["offerPacks"];
    // The goods have to be counted before the pack is erased below.
    const int paidFor = GemsIn(packs.back()["items"]);
    // The first gem button now orders the last offer's product, and with that offer erased the
    // balance has no goods for it. The payment goes through but must wait.
    balance["gemsPacks"][0]["iapName"] = packs.back()["iapName"];
    packs.erase(packs.size() - 1);
    Begin();
    Run("tap ButtonPressStore; wait 0.5; tap tabsButtons0; tap btnBuy0; until storeBuy; tap storeBuy; wait 1");
    EXPECT_EQ(Gems(), kGems);

    // An empty remote configuration brings back the packaged balance, and with it the erased pack,
    // so the waiting purchase can be granted.
    WriteFile("services/remote-config.json", "{}");
    Restart();
    EXPECT_EQ(Gems(), kGems + paidFor);
}

TEST_F(StorePlay, AnotherWindowGrantsAProductAsWhatItIs) {
    WriteFile("settings.json", kSlowStore);
    Begin();
    int gems = kGems;
    // The gem pack is ordered in the store but paid for while the offer window is open. That
    // window must give the gem pack's goods and not its own.
    Run("tap ButtonPressStore; wait 0.5; tap tabsButtons0; tap btnBuy0; tap CloseStore; tap ButtonPressOffer");
    PayAtTheSheet();
    EXPECT_EQ(Gems(), gems += GemsIn(balance["gemsPacks"][0]["items"]));
    EXPECT_EQ(Get("starterPackHasBought"), 0);

    // Now the other way round: the starter pack is ordered in the offer window and paid for with
    // the store open.
    Run("tap Buy; tap CloseStore; tap ButtonPressStore; wait 0.5; tap tabsButtons1");
    PayAtTheSheet();
    const Json& starter = balance["starterPack"];
    EXPECT_EQ(Gems(), gems += GemsIn(starter["items"]) + starter["bonus"]["amount"].get<int>());

    Run("tap tabsButtons3; tap BuyFixedOffer; tap tabsButtons0");
    PayAtTheSheet();
    // Which pack the button sold depends on earlier purchases, so it is looked up by its product
    // name in the purchase record.
    const auto bought = std::ranges::find_if(balance["offerPacks"], [&](const Json& pack) {
        // The third purchase: the other two were granted, and recorded, by the offer window and by the store.
        return Get("purchase3").get<std::string>().find(pack["iapName"].get<std::string>()) != std::string::npos;
    });
    // Has to stop the test here, because the next line would otherwise read past the end of the
    // list.
    ASSERT_NE(bought, balance["offerPacks"].end());
    EXPECT_EQ(Gems(), gems + GemsIn((*bought)["items"]));
}

TEST_F(StorePlay, EveryPaidProductIsRecordedOnceWhicheverWindowOrStartGrantsIt) {
    // A paid product that the game has not confirmed yet, so the start itself has to grant and
    // record it.
    WriteFile("services/store-ledger.json", Json{{"unconfirmed", {"org.vallum.game.gems_6"}}}.dump());
    Begin();
    const auto expectRecorded = [&](int count, const std::string& record, const char* grantedBy) {
        EXPECT_EQ(Get("purchaseCounter"), count) << grantedBy;
        const Json line = Get("purchase" + std::to_string(count));
        // A missing record is no string, and get would throw on it; the empty text makes the
        // comparison fail with a readable message instead.
        EXPECT_THAT(line.is_string() ? line.get<std::string>() : "", testing::StartsWith(record)) << grantedBy;
        // The largest purchase comes first, at 9.99, and the cheaper ones after it, 1.99 and 0.99,
        // must not replace it.
        EXPECT_FLOAT_EQ(Get("greatestValuePurchase"), 9.99f) << grantedBy;
    };
    expectRecorded(1, "1;gems_6;USD;9.99;", "the start");

    Run("tap ButtonPressOffer; until Buy; tap Buy");
    PayAtTheSheet();
    expectRecorded(2, "2;starter_pack;USD;1.99;", "the offer window");

    Run("tap ButtonPressStore; wait 0.5");
    EXPECT_EQ(Text("BuyFixedOffer"), "$19.99") << "the cheapest pack above the dearest purchase";
    Run("tap tabsButtons0; tap btnBuy0");
    PayAtTheSheet();
    expectRecorded(3, "3;gems_1;USD;0.99;", "the store");
}

TEST_F(StorePlay, OffersAndSubscriptionsThatArePaidAfterTheirWindowClosedSurviveAKill) {
    WriteFile("settings.json", kSlowStore);
    Begin();
    // Orders something, closes its window before paying, and kills the game right after the
    // payment. It returns the gems gained over two restarts, so a purchase granted twice would
    // show as too many.
    const auto payLate = [&](const std::string& opener, const std::string& order, int secondsLater = 600) {
        const int before = Gems();
        Run("until " + opener + "; tap " + opener + "; wait 0.5;" + order + "; tap CloseStore");
        Run("until storeBuy; tap storeBuy; wait 1");
        Kill();
        Restart(secondsLater);
        Restart();
        return Gems() - before;
    };
    EXPECT_EQ(payLate("ButtonPressStore", "tap BuyFixedOffer"), GemsIn(balance["offerPacks"][0]["items"]));
    for (const char* name : {"specialOffer", "weekendOffer"}) {
        const Json& offer = balance[name];
        // The three days that pass after the special offer lead to the weekend, when the next
        // round finds the weekend offer in the same window.
        EXPECT_EQ(payLate("ButtonPressOffer", "tap Buy", 3 * kDay),
                  GemsIn(offer["items"]) + offer["bonus"]["amount"].get<int>());
    }
    payLate("ButtonPressEmperorGift", "tap Subscribe");
    EXPECT_EQ(Get("subscriptionId"), "weekly");
    // Ten minutes after the purchase only the first day's gift may be waiting.
    EXPECT_EQ(Get("subscriptionTimeLapse1Claims"), 1);
}

TEST_F(StorePlay, EveryProductThatWasPaidBeforeAKillIsGrantedOnceAtTheNextStart) {
    Json paid = Json::array();
    for (const Json& product : Json::parse(Application::ReadAsset("store.json"))) {
        // Products with a period are subscriptions, which give no goods at once and have tests of
        // their own.
        if (!product.contains("periodDays")) paid.push_back("org.vallum.game." + product["name"].get<std::string>());
    }
    int gems = kGems;
    for (const Json& pack : balance["gemsPacks"]) gems += 2 * GemsIn(pack["items"]);  // regular and on sale
    for (const Json& pack : balance["offerPacks"]) gems += GemsIn(pack["items"]);
    for (const char* offer : {"starterPack", "specialOffer", "weekendOffer"}) {
        // A bonus is a single item, so it is wrapped in a list for GemsIn, which counts the gems
        // among the items.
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
    // The three prices are 40 + 100 + 360 = 500, all the gems the player has, so the sum must end
    // at exactly 0.
    balance["potionPacks"][0]["price"] = 40;
    balance["heroesPacks"][2]["price"] = 100;
    balance["heroesPacks"][5]["price"] = 360;
    Begin();
    // Leaving the confirmation with the back key must cost nothing.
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
    // Buys whatever the offer window shows and expects it to be the named offer, with its bonus or
    // without. The label buyNowText has to be there just when a bonus is due.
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
    // The boosts show on the home screen at once, without waiting for a restart.
    const auto boostWaves = [&](const std::string& badge) { return Widget(badge).is_null() ? 0 : Number(badge); };
    buyOffer("starterPack", true);
    EXPECT_EQ(boostWaves("textMoneyBoosted"), 20);
    buyOffer("specialOffer", true);
    Restart();
    // The same offer can be bought again, but its bonus is not given twice, not even after a
    // restart.
    buyOffer("specialOffer", false);
    Restart(3 * kDay);
    buyOffer("weekendOffer", true);
    // The waves of a new boost are added to those still left: 20 from before and 30 more make 50.
    EXPECT_EQ(boostWaves("textMoneyBoosted"), 50);
    EXPECT_EQ(boostWaves("textXpBoosted"), 30);
    ExpectWhole();
}

TEST_F(StorePlay, ASubscriptionRunsThroughItsTrialAndItsPaidWeekAndThenEnds) {
    Begin();
    const Json weekly = balance["subscriptions"][0];
    const int daily = weekly["items"][0]["amount"], bonus = weekly["bonus"]["amount"];
    // Claims for as long as the button can be tapped and returns how often that was. The windows
    // that a claim opens must be closed each time, as they cover the button.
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

    // Four days and an hour after the purchase the fifth day has begun. Of the daily gifts the
    // first is already claimed, which leaves 4; the paid gift starts after three days of trial,
    // which makes 2. Together they are the 6 on the badge.
    Restart(4 * kDay + kHour);
    EXPECT_EQ(Text("claimsText"), "6");
    Run(open);
    EXPECT_EQ(claimAll("claimButton0"), 4);
    EXPECT_EQ(claimAll("claimButton1"), 2);

    // Long after the end only the days of the subscription count: 10 daily gifts less the 5
    // claimed, and 7 paid ones less the 2 claimed, leave 5 of each. The effect on skilldamage
    // ends, but gifts not yet claimed stay.
    Run("back; away " + std::to_string(30 * kDay) + "; wait 2;" + open);
    EXPECT_TRUE(Get("skilldamage").is_null());
    EXPECT_EQ(claimAll("claimButton0"), 5) << "ten days in all";
    EXPECT_EQ(claimAll("claimButton1"), 5);
    EXPECT_EQ(Gems(), kGems + bonus + 10 * daily);
    Run("back; wait 0.3;" + open);
    // The subscription is forgotten only after its last gifts were claimed, and the button then
    // shows the price.
    EXPECT_EQ(Get("subscriptionId"), "");
    EXPECT_EQ(Text("Subscribe"), "$3.99") << "there is no second trial";
}

TEST_F(StorePlay, TheMonthlySubscriptionGivesItsBonusOnceAndThirtyDaysOfGifts) {
    Begin();
    const Json monthly = balance["subscriptions"][1];
    // A cancelled order must neither start the subscription nor give its bonus.
    Run("tap ButtonPressEmperorGift; wait 0.5; tap tabs1; tap Subscribe; until storeCancel; tap storeCancel; wait 0.5");
    EXPECT_EQ(Gems(), kGems);
    Run("tap Subscribe");
    EXPECT_EQ(PayAtTheSheet(), 1);
    EXPECT_EQ(Get("subscriptionId"), "monthly");
    EXPECT_EQ(Text("claimsText"), "3");
    Kill();
    Restart(40 * kDay);
    EXPECT_EQ(Gems(), kGems + monthly["bonus"]["amount"].get<int>());
    // Nothing was claimed, so all gifts are still waiting: one for each of the 30 days, and the
    // weekly one on days 0, 7, 14, 21 and 28, which makes 5. The ten days beyond the end add none.
    EXPECT_EQ(Get("subscriptionTimeLapse1Claims"), 30);
    EXPECT_EQ(Get("subscriptionTimeLapse2Claims"), 5);
}

/// Which subscription, and how many frames after the home screen it is bought.
using BuyingMoment = std::tuple<int, int>;
class SubscriptionDays : public EconomyPlay, public testing::WithParamInterface<BuyingMoment> {};

// The store stamps the expiry on its own clock, which lies a fraction of a millisecond either side of ours, and which
// side changes from frame to frame.
TEST_P(SubscriptionDays, ADailyGiftComesForEachDayOfTheSubscriptionWhateverTheFractionOfTheSecondItWasBoughtIn) {
    const auto [tab, frames] = GetParam();
    struct Claims {
        int gems, boosts;
    };
    // The weekly one gives gems daily for three days of trial and seven paid, and boosts on the paid days; the monthly
    // one gives gems daily and boosts weekly, for thirty days.
    const Claims expected = tab == 0 ? Claims{10, 7} : Claims{30, 5};
    Begin();
    // Dividing by 30.0 keeps the fraction: 0, 1 and 2 frames become waits of 0, about 0.033 and
    // about 0.067 seconds.
    Run(fmt::format("wait {}; tap ButtonPressEmperorGift; wait 0.5; tap tabs{}; tap Subscribe", frames / 30.0, tab));
    PayAtTheSheet();
    Kill();
    Restart(40 * kDay);
    EXPECT_EQ(Get("subscriptionTimeLapse1Claims"), expected.gems);
    EXPECT_EQ(Get("subscriptionTimeLapse2Claims"), expected.boosts);
}

// Two subscriptions with three moments each give six cases.
INSTANTIATE_TEST_SUITE_P(StorePlay, SubscriptionDays, testing::Combine(testing::Values(0, 1), testing::Range(0, 3)));

TEST_F(StorePlay, TheBackKeyClosesOneWindowAtATime) {
    // A popup that is older than the store, and a store that is older than the bank's window.
    balance["bankPrice"][2] = balance["bankPrice"][1] = 10'000;
    Begin({{"bankLvl", 0}});
    Run("tap ButtonPressEmperorGift; wait 0.5; tap Subscribe");
    PayAtTheSheet();
    // The last back key may close only the purchase's window, since CloseStore is tapped right
    // after it.
    Run("tap ButtonPressStore; wait 0.5; tap tabsButtons1; tap btnBuy0; until Buy; tap Buy; until CloseWindow; back");
    Run("wait 0.3; tap CloseStore");
    LookAtTheBank();
    Run("tap ButtonPressUpgradeBank; until buttonUpgrade; tap buttonUpgrade; until CloseStore; back; wait 0.5");
    // The back key closed the store, and the bank's window beneath it must still be open. One more
    // press then closes that as well.
    EXPECT_TRUE(Tappable("buttonUpgrade"));
    Run("back");
    ExpectWhole();
}

TEST_F(StorePlay, ASubscriptionThatNobodyHeardOfStartsOnceAtTheNextStart) {
    const std::string product = "org.vallum.game.emperor_monthly";
    // The store knows a running subscription with thirty days left, of which the save has no
    // trace.
    WriteFile("services/store-ledger.json",
              Json{{"unconfirmed", {product}}, {"subscriptions", {{product, {{"end", time + 30 * kDay}}}}}}.dump());
    Begin();
    Run("tap ButtonPressEmperorGift; wait 0.5; tap claimButton0; until CloseWindow; tap CloseWindow; tap CloseStore");
    // Going to the map and back loads the home screen again. If that started the subscription
    // anew, the gift claimed above would be waiting again and the count would not be 0.
    Run("wait 1; tap mapButton; until ButtonMainMenu; tap ButtonMainMenu; until nextWaveButton");
    EXPECT_EQ(Get("subscriptionId"), "monthly");
    EXPECT_EQ(Get("subscriptionTimeLapse1Claims"), 0);
}

}  // namespace
}  // namespace vallum
