#include "data/ConfigPrefsController.h"
#include "economy/SubscriptionManager.h"
#include "engine/core/Time.h"
#include "host/Store.h"
#include "support/Platform.h"

namespace vallum {
namespace {

constexpr double kDay = 86'400;

/// How far the store's clock, by which a subscription ends, is ahead of ours: in seconds.
class SubscriptionClocks : public Platform, public testing::WithParamInterface<double> {};

TEST_P(SubscriptionClocks, AMonthGivesThirtyDailyGiftsWhicheverClockIsAhead) {
    Start();
    const std::string monthly = Store::Listing()[16].definition.storeId;
    Write("store-ledger.json",
          {{"subscriptions", {{monthly, {{"end", engine->GetTimeStamp() + 30 * kDay + GetParam()}}}}}});
    // The store as it reads that ledger at its next start.
    Store::Install(Store::MakeStandIn());

    SubscriptionManager& manager = ConfigPrefsController::subscriptionManager;
    manager.Subscribed("monthly");
    Loop::SetPaused(true);
    Time::PassInBackground(40 * kDay);
    Loop::SetPaused(false);
    Loop::Frame(1.0f / 30);
    manager.UpdateSubscriptionInfo();
    EXPECT_FALSE(manager.IsActiveSubscription());
    EXPECT_EQ(manager.FindTrack("subscriptionTimeLapse1")->claims, 30);
    EXPECT_EQ(manager.FindTrack("subscriptionTimeLapse2")->claims, 5);
}

// The store told of the purchase late; the clocks agree; ours began from a time service's answer that took a moment or
// some seconds to come.
INSTANTIATE_TEST_SUITE_P(Subscriptions, SubscriptionClocks, testing::Values(-20.0, 0.0, 0.001, 0.3, 5.0));

}  // namespace
}  // namespace vallum
