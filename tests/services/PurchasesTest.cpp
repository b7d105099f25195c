/*
 * Buys through the store's sheet and follows each purchase from the pending list to its
 * confirmation in `store-ledger.json`. Products are known by name, by index and by store id, and
 * the game's grants depend on these agreeing. Subscriptions are tested by moving the clock, and
 * the offline case by a fault set before `Start`.
 */
#include "engine/core/Time.h"
#include "services/QuarnEngineIAP.h"
#include "support/PackagedBalance.h"
#include "support/Platform.h"

namespace vallum {
namespace {

constexpr double kDay = 86'400;

class Purchases : public Platform {
protected:
    QuarnEngineIAP& Iap() { return *engine->quarnEngineIAP; }
    // The name opens the sheet, and `Tap` waits up to 5 seconds for the button before touching it.
    void Buy(const std::string& name, const std::string& button = "storeBuy") {
        engine->PurchaseByName(name);
        Tap(button);
    }
    static std::size_t Unconfirmed() { return Read("store-ledger.json")["unconfirmed"].size(); }
};

TEST_F(Purchases, EveryProductOfTheBalanceIsInTheCatalogueAtItsIndex) {
    Start();
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const auto isListed = [&](const std::string& name) {
        // Goes from name to index and back, so a name without an index of its own fails.
        return Iap().GetIAPNameByIndex(Iap().GetIAPIndexByName(name)) == name;
    };
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Iap().GetIAPNameByIndex(i), balance.gemsPacks[i].iapName);
        EXPECT_LT(Iap().GetPriceDec(balance.gemsPacks[i].iapName + "sale"),
                  Iap().GetPriceDec(balance.gemsPacks[i].iapName));
    }
    // Indices are fixed by position: 0 to 11 for the gem packs, 12 to 14 for the three offers, 15
    // and 16 for the subscriptions. The offer packs just have to be listed.
    EXPECT_EQ(Iap().GetIAPNameByIndex(12), balance.specialOffer.iapName);
    EXPECT_EQ(Iap().GetIAPNameByIndex(13), balance.starterPack.iapName);
    EXPECT_EQ(Iap().GetIAPNameByIndex(14), balance.weekendOffer.iapName);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Iap().GetIAPNameByIndex(15 + i), balance.subscriptions[i].iapName);
    for (const auto& pack : balance.offerPacks) EXPECT_TRUE(isListed(pack.iapName)) << pack.iapName;
}

TEST_F(Purchases, APurchaseIsConfirmedOnlyWhenItsOwnSignalWasHeard) {
    Start();
    Iap().onSubscribe.AddCallback([](const std::string&) { FAIL(); });
    Buy("gems_4");
    // Nobody listens to `onIAPConsumed` yet, so the purchase stays pending under index 3 until it
    // is confirmed by hand.
    EXPECT_EQ(Iap().pendingProducts, List<int>{3});
    EXPECT_EQ(Unconfirmed(), 1);
    Iap().ConfirmPendingPurchase(3);
    EXPECT_EQ(Unconfirmed(), 0);

    List<int> granted;
    Iap().onIAPConsumed.AddCallback([&](int index) { granted.push_back(index); });
    Buy("gems_2", "storeCancel");
    Buy("gems_3");
    EXPECT_EQ(granted, List<int>{2});
    EXPECT_EQ(Unconfirmed(), 0);

    engine->PurchaseByName("no_such_pack");
    Loop::RunFor(1);
    EXPECT_FALSE(IsShown("storeBuy"));
}

TEST_F(Purchases, UnconfirmedOnesComeAgainAndUnknownOnesGrantNothing) {
    Write("store-ledger.json", {{"unconfirmed", {Store::Listing()[13].definition.storeId, "withdrawn.product"}}});
    Start();
    EXPECT_EQ(Iap().pendingProducts, List<int>{13});
    // Both stay in the ledger: product 13 has no listener, and the unknown id leads to no product.
    EXPECT_EQ(Unconfirmed(), 2);
}

TEST_F(Purchases, ASubscriptionRunsThroughItsTrialAndOnePeriod) {
    Start();
    List<std::string> restored;
    Iap().onSubscribe.AddCallback([](const std::string& name) { EXPECT_EQ(name, "emperor_weekly"); });
    Iap().onRestoreSubscription.AddCallback([&](const std::string& name) { restored.push_back(name); });
    EXPECT_FALSE(Iap().GetSubscriptionInfo("emperor_weekly"));
    Buy("emperor_weekly");

    struct Stage {
        double daysLater;
        bool subscribed, trial;
        double expiryDay;
    };
    // The days add up, so the checks fall on days 1, 4 and 11. The trial ends on day 3 and the
    // paid week on day 10.
    for (const Stage& stage : {Stage{1, true, true, 3}, {3, true, false, 10}, {7, false, false, 10}}) {
        Time::PassInBackground(stage.daysLater * kDay);
        const SubscriptionInfo info = Iap().GetSubscriptionInfo("emperor_weekly").value();
        EXPECT_EQ(info.isSubscribed, stage.subscribed);
        EXPECT_EQ(info.isFreeTrial, stage.trial);
        EXPECT_NEAR(info.expiry, kStartTime + stage.expiryDay * kDay, 10);
        Iap().RestoreTransactions();
        Loop::RunFor(1);
    }
    // The empty name comes from the third restore, when the subscription has run out.
    EXPECT_EQ(restored, (List<std::string>{"emperor_weekly", "emperor_weekly", ""}));
}

TEST_F(Purchases, WithoutTheStoreThePricesOfTheLastRunShow) {
    Prefs::SetString("quarnEngine_IapPrice_1", "2,49 EUR");
    Settings::SetBool("faults.offline", true);
    Start();
    EXPECT_EQ(engine->GetStatusIAPs(), ComponentStatus::ERROR);
    // Index 0 has no stored price and shows "-", while index 1 shows the one stored above.
    EXPECT_EQ(engine->GetIAPPrice("gems_1"), "-");
    EXPECT_EQ(engine->GetIAPPrice("gems_2"), "2,49 EUR");
}

}  // namespace
}  // namespace vallum
