/*
 * Has the campaign command play a new player's first waves, once buying and once as a miser, and
 * checks the report of how far each got.
 */
#include "support/Play.h"

namespace vallum {
namespace {

using Campaign = Play;

TEST_F(Campaign, ANewPlayerGetsThroughThirtyWavesAndTakesCities) {
    Launch();
    const Json report = Run("campaign 30");
    for (const Json& goal : report["goals"]) EXPECT_TRUE(goal["met"]) << goal;

    ASSERT_EQ(report["waves"].size(), 30u);
    const Json& last = report["waves"].back();
    EXPECT_GE(last["cities"], 4);
    EXPECT_GE(last["heroes"], 1);
    EXPECT_GE(last["soldiers"], 10);
    EXPECT_EQ(Get("purchaseCounter"), nullptr);

    // After the restart the values come from the stored progress, which must agree with the
    // report's last wave.
    Restart();
    EXPECT_EQ(Get("playerWave"), 31);
    EXPECT_EQ(Get("wallLvl"), last["wall"]);
}

TEST_F(Campaign, APlayerWhoBuysNothingLosesByWaveFifteen) {
    Launch();
    const Json last = Run("campaign 15 miser")["waves"].back();
    EXPECT_FALSE(last["won"]) << last;
    EXPECT_GE(last["wave"], 4) << last;
}

}  // namespace
}  // namespace vallum
