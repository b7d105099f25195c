/*
 * Checks how a wave is broken up into scheduled cohorts, without running a battle. Each test sets
 * the wave number and the number of soldiers in static fields, calls one of the create methods,
 * and compares columns of the resulting schedule with the packaged balance in force.
 */
#include "battle/WaveController.h"

#include <gmock/gmock.h>

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

using testing::ElementsAre;

struct WaveComposition : testing::Test {
    WaveController& waves = Object::Create("waves").Add<WaveController>();

    void SetUp() override { LoadPackagedBalance(); }

    // The static fields must be set before the call that reads them. A test may compose
    // repeatedly, so a schedule must replace the one before it.
    void Compose(int wave, int soldiers, bool isHorde, bool withRam = false) {
        PlayerPrefsController::playerWave = wave;
        WaveController::amountSoldiers = soldiers;
        waves.CreateWaveArmy(isHorde, withRam);
    }

    template <class T>
    std::vector<T> Column(T ScheduledCohort::*field) const {
        std::vector<T> column;
        for (const ScheduledCohort& cohort : waves.schedule) column.push_back(cohort.*field);
        return column;
    }
};

TEST_F(WaveComposition, SoldiersAreSplitWithTheirRemaindersCarriedOn) {
    // The sizes for 100 add up to exactly 100 over 18 cohorts. For 200 the 18 cohorts stop at 8
    // each, which makes 144.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}},
        {1, {1}},
        {6, std::vector(6, 1)},
        {10, std::vector(10, 1)},
        {100, {5, 6, 5, 5, 6, 6, 5, 6, 5, 5, 6, 6, 5, 6, 6, 5, 6, 6}},
        {200, std::vector(18, 8)},
    };
    for (const auto& [soldiers, sizes] : cases) {
        Compose(10, soldiers, false);
        EXPECT_EQ(Column(&ScheduledCohort::size), sizes) << soldiers;
    }
    Compose(10, 10, false);
    EXPECT_THAT(Column(&ScheduledCohort::position), ElementsAre(1, 1, 2, 1, 1, 2, 1, 2, 1, 2));
}

TEST_F(WaveComposition, AnArmyComesInPairsOfUnlikeLinesAndItsRamLast) {
    Compose(150, 6, false, true);
    EXPECT_EQ(waves.waveTime, 53);
    // Times count down, so the largest comes first. The lines of a pair are 3 apart, and pairs
    // follow every 20.
    EXPECT_THAT(Column(&ScheduledCohort::time), ElementsAre(48, 45, 28, 25, 8, 5, 1));
    for (const int line : {0, 2, 4}) EXPECT_NE(waves.schedule[line].type, waves.schedule[line + 1].type);
    EXPECT_EQ(waves.schedule[6].type, UnitType::Siege);
    EXPECT_EQ(waves.schedule[6].level, 1);
}

TEST_F(WaveComposition, AHordeIsSpreadEvenlyAndPartlyAdvanced) {
    Compose(60, 10, true);
    EXPECT_FLOAT_EQ(waves.waveTime, 34);
    // Ten soldiers share 34 seconds in steps of 3.4, so the first stands at 34 - 3.4 = 30.6 and
    // the tenth at 0.
    EXPECT_FLOAT_EQ(waves.schedule[0].time, 30.6f);
    EXPECT_EQ(waves.schedule[9].time, 0);
    EXPECT_EQ(std::ranges::count(waves.schedule, 1, &ScheduledCohort::level), 5);
}

TEST_F(WaveComposition, AGreatElephantStandsForFour) {
    ConfigPrefsController::gameBalance.waveElephantPerWave = 5;
    PlayerPrefsController::playerWave = 35;
    WaveController::amountSoldiers = 4;
    waves.CreateWaveElephants();
    EXPECT_THAT(Column(&ScheduledCohort::level), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(Column(&ScheduledCohort::time), ElementsAre(50, 38, 26, 14));
}

}  // namespace
}  // namespace vallum
