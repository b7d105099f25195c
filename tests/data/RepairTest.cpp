/*
 * Writes damaged values straight into the store, lets RepairStoredProgress mend them, and checks
 * both the result and the log; the last test expects the same limits from a snapshot restore.
 */
#include <gtest/gtest.h>

#include "data/PlayerPrefsController.h"
#include "support/LogCapture.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

using namespace PlayerPrefsController;

// An empty repaired value means that the key is removed. The type counts too: an int 500 under
// playerMoney is changed to the float 500.
TEST(Repair, ADamagedValueIsMendedAndNamedAndASoundOneIsLeftAlone) {
    struct Case {
        const char* key;
        Prefs::Value stored;
        std::optional<Prefs::Value> repaired;
    };
    const Case cases[] = {
        {"playerMoney", 6e9f, 6e9f},
        {"playerMoney", 500, 500.0f},
        {"playerMoney", -1.0f, 0.0f},
        {"playerMoney", std::numeric_limits<float>::infinity(), 1e15f},
        {"playerMoney", "rubbish", 0.0f},
        {"playerRubies", "77", 77},
        {"playerRubies", "", std::nullopt},
        {"playerWave", -5, 1},
        {"playerWave", "rubbish", 1},
        {"wallLvl", 40.0f, 40},
        {"wallLvl", std::numeric_limits<int>::max(), kHighestLevel},
        {"towerAmmoBigLvl", 0, 1},
        {"towerAmmo_2", 0, 0},
        {"unitsTechSpear_6", 9, 3},
        {"citiesLevel_99", 5, 4},
        {"citiesConquered_7", 2, 2},
        {"bankLvl", -1, -1},
        {"shieldBoost", -3, 0},
        {"sorcererTimeStamp", "1767786000.25", "1767786000.25"},
        {"sorcererTimeStamp", 1767786000, "1767786000"},
        {"sorcererTimeStamp", "1e300", std::nullopt},
        {"mainTutorialCompleted", 0, 0},
        {"mainTutorialCompleted", -7, 1},
        {"mainTutorialCompleted", "yes", 1},
        {"mainTutorialCurrentIndex", 5, 14},
        {"mapTutorialCurrentIndex", 5, 5},
    };
    // The store is not cleared between cases, so their order matters: mainTutorialCurrentIndex is
    // mended while mainTutorialCompleted stands at 1 from the case before.
    for (const Case& each : cases) {
        const LogCapture log;
        Prefs::Set(each.key, each.stored);
        RepairStoredProgress();
        EXPECT_EQ(Prefs::Get(each.key), each.repaired) << each.key;
        // The comparison yields 0 or 1, the number of lines expected: one for a changed value,
        // none for a sound one.
        EXPECT_EQ(log.CountContaining(each.key), each.repaired != each.stored) << each.key;
    }
}

TEST(Repair, ADamagedTextIsNamedInOneReadableLine) {
    const LogCapture log;
    // The explicit length of 4 keeps the zero byte, which would otherwise end the text after the
    // 7.
    Prefs::Set("playerRubies", std::string("7\0\n9", 4));
    RepairStoredProgress();
    EXPECT_EQ(log.CountContaining("cannot be the text \"7\\x00\\x0a9\"; its default is used"), 1);
}

TEST(Repair, ARestoredSnapshotIsHeldToTheSameLimits) {
    LoadPackagedBalance();
    // No repair is called here; the restore itself must bring -4 up to 0 and the play time down to
    // its maximum.
    CloudSaveRead(R"({"wallLvl":"-4","archersLvl":"9","playerRubies":"-1","playTime":"1e30"})");
    EXPECT_EQ(WallLvl, 0);
    EXPECT_EQ(ArchersLvl, 9);
    EXPECT_EQ(playerRubies(), 0);
    EXPECT_EQ(playTime, kLongestPlayTime);
}

}  // namespace
}  // namespace vallum
