/*
 * Checks how a total of gold and gems is spread over the days that name them, and that gems
 * without a day are logged.
 */
#include <gtest/gtest.h>

#include "economy/DistributedGiftsModel.h"
#include "support/LogCapture.h"

namespace vallum {
namespace {

TEST(DistributedGifts, DaysLieNearTheEvenShareAndAddUpExactly) {
    LogCapture log;
    const auto days = DistributedGiftsModel::GetGifts({{400, 30, {"gold", "BOOST", "Gold", "gems", "gold", "gold"}}});
    EXPECT_EQ(days[0].randomValue + days[2].randomValue + days[4].randomValue + days[5].randomValue, 400);
    // Four days share 400, about 100 each. Day 5, the last with gold, is left out because only the
    // exact sum binds it.
    for (const int day : {0, 2, 4}) EXPECT_NEAR(days[day].randomValue, 100, 15);
    EXPECT_EQ(days[0].itemTypeRemains, 3);
    EXPECT_EQ(days[3].randomValue, 30);
    EXPECT_FALSE(days[1].boostType.empty());
    EXPECT_TRUE(log.lines.empty());

    DistributedGiftsModel::GetGifts({{400, 30, {"gold"}}});
    EXPECT_EQ(log.CountContaining("GEMS"), 1) << "gems without a day to be given on";
}

}  // namespace
}  // namespace vallum
