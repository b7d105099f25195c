#include <fmt/format.h>

#include <array>
#include <csignal>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "support/EconomyPlay.h"

namespace vallum {
namespace {

/// Kills the game at random moments of playing and shopping. VALLUM_KILLS sets how often.
class Kills : public EconomyPlay {
protected:
    /// What the player has been shown, and so must still have.
    int gems = kGems, wave = 0, purchases = 0;
    /// The castle's four rows, in the window's order.
    static constexpr std::array<const char*, 4> kCastle{"wallLvl", "archersLvl", "towerLvl", "catapultLvl"};
    std::array<int, 4> castle{};
    /// Kills that came while the store's sheet was being confirmed, and of those the ones that the ledger still held.
    int killsWhilePaying = 0, paymentsFinishedAtRestart = 0;
    /// The store's sheet is being confirmed: the money may or may not be gone.
    bool paying = false;
    Generator chance{7};

    int PackSize() { return GemsIn(balance["gemsPacks"][0]["items"]); }

    void ClosePopups() {
        for (int tries = 0; tries < 20 && !Tappable("castleButton"); ++tries) Run("back; wait 2");
    }

    void BuyGems() {
        Run("tap ButtonPressStore; wait 0.5; tap tabsButtons0; tap btnBuy0; until storeBuy");
        paying = true;
        Run("tap storeBuy");
        CountPurchase();
        Run("until CloseWindow; tap CloseWindow; wait 0.3; back");
    }

    void CountPurchase() {
        paying = false;
        gems += PackSize();
        ++purchases;
    }

    /// The wall alone would soon stand at its highest level, and then no kill would meet a purchase of it.
    void BuyCastle() {
        Run("tap castleButton; wait 0.5");
        Try(fmt::format("tap upgradeButtons{}", chance.Range(0, 4)));
        for (std::size_t row = 0; row < kCastle.size(); ++row) castle[row] = Get(kCastle[row]);
    }

    void PlayWave() {
        Run("tap nextWaveButton");
        while (State()["screen"] != "Upgrade") {
            Run("wait 3");
            if (State()["timeScale"] == 0) Run("back");
            Try("tap buttonDefenceUnits0");
        }
        wave = Get("playerWave");
    }

    [[noreturn]] void PlayForEver() {
        for (;; ClosePopups()) {
            const int choice = chance.Range(0, 8);
            choice == 0 ? PlayWave() : choice == 1 ? BuyCastle() : BuyGems();
        }
    }
};

TEST_F(Kills, LoseNothingThatWasFlushedAndGrantEveryPaidPurchaseOnce) {
    const char* wanted = std::getenv("VALLUM_KILLS");
    Begin({{"playerMoney", 1e7}, {"playerWave", 20}});

    for (int round = 0; round < (wanted ? std::atoi(wanted) : 8); ++round) {
        std::jthread killer([process = ProcessId(), delay = chance.Range(1000, 1'000'000)] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            kill(process, SIGKILL);
        });
        try {
            PlayForEver();
        } catch (const Error& error) {
            ASSERT_TRUE(std::string_view(error.what()).starts_with("The game ended")) << error.what();
        }
        killer.join();
        Kill();

        const bool unconfirmed = ReadFile("services/store-ledger.json").find("gems_") != std::string::npos;
        const bool undecided = paying && !unconfirmed;
        killsWhilePaying += paying;
        paymentsFinishedAtRestart += paying && unconfirmed;
        if (paying && unconfirmed) CountPurchase();
        paying = false;

        time += 600;
        Launch();
        UntilState("scene", "MainScene");
        Run("wait 2");
        ClosePopups();
        ASSERT_GE(Gems(), gems) << "round " << round;
        for (std::size_t row = 0; row < kCastle.size(); ++row) {
            ASSERT_GE(Get(kCastle[row]), castle[row]) << kCastle[row] << " in round " << round;
        }
        ASSERT_GE(Get("playerWave"), wave) << "round " << round;
        ASSERT_LT(Gems(), gems + PackSize() * (undecided ? 2 : 1)) << "granted twice in round " << round;
        gems = Gems();
    }
    std::printf(
        "%d purchases, castle levels %d, %d, %d and %d, wave %d; %d kills while paying, %d of them finished at "
        "the restart\n",
        purchases, castle[0], castle[1], castle[2], castle[3], wave, killsWhilePaying, paymentsFinishedAtRestart);
    EXPECT_EQ(GameLog().find("damaged"), std::string::npos);
}

}  // namespace
}  // namespace vallum
