#include <gtest/gtest.h>

#include "battle/DropItemBehaviour.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

/// A window whose waves are all won begins anew at the next wave, also when a new balance made the window shorter
/// than the waves already counted; otherwise it would never begin again, and no gem would ever drop.
TEST(GemLoot, AWindowBeginsAnewOnceItsWavesAreWonEvenIfItWasShortened) {
    GameBalance& balance = LoadPackagedBalance();
    DropItemBehaviour& loot = Object::Create("loot").Add<DropItemBehaviour>();
    const struct {
        int lootWaves, waves, gems, wavesAfter, gemsAfter;
    } windows[] = {{10, 9, 5, 9, 5}, {10, 10, 5, 0, 0}, {6, 8, 5, 0, 0}};
    for (const auto& window : windows) {
        balance.lootWaves = window.lootWaves;
        Player::lootWavesCounter = window.waves;
        Player::lootGemsCounter = window.gems;
        loot.StartWave();
        EXPECT_EQ(Player::lootWavesCounter(), window.wavesAfter) << window.waves << " of " << window.lootWaves;
        EXPECT_EQ(Player::lootGemsCounter(), window.gemsAfter) << window.waves << " of " << window.lootWaves;
    }
}

}  // namespace
}  // namespace vallum
