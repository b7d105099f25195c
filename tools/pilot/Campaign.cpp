/*
 * Plays by tapping widgets: the tutorial first, then try after try until the wanted wave is won.
 * Each fight goes through FightWave, which opens or continues the last record of the chronicle;
 * the steps after it complete that record, so they must not run before a first fight. One
 * Navigator is shared with the Conqueror and gathers the interstitials until PlayTry collects
 * them.
 */
#include "pilot/Campaign.h"

#include <span>

#include "battle/MainController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Error.h"
#include "engine/ui/Inspector.h"
#include "pilot/Commander.h"
#include "pilot/Hands.h"
#include "pilot/Steward.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

/// The tutorial shows one of these at a time. The buttons that buy come before the ones that close their windows.
constexpr std::string_view kTutorialPurchases[] = {"upgradeButtons0", "buttonUpgrade"};
constexpr std::string_view kTutorialButtons[] = {"castleButton", "unitsButton", "generalButton", "nextWaveButton"};
constexpr int kMostTutorialSteps = 200;

constexpr int kMostTries = 30;
constexpr int kWavesBetweenBreaks = 50;
constexpr int kBreakSeconds = 30 * 60;
constexpr int kWavesBetweenColonyVisits = 5;

// Stops at the first tap that succeeds, so one call taps at most one widget and the order of the
// array is the priority.
bool TapFirst(std::span<const std::string_view> widgets) {
    return std::ranges::any_of(widgets, Hands::TryTap);
}

}  // namespace

void Campaign::PlayThrough(int lastWave) {
    try {
        FollowTutorial();
        navigator_.GoHome();
        while (Player::playerWave() <= lastWave) {
            if (!PlayTry() && temper_ == Temper::Miser) return;
            if (chronicle_.waves.back().tries == kMostTries) throw Error("lost {} times", kMostTries);
        }
    } catch (const Error& error) {
        throw Error("wave {}: {}", Player::playerWave(), error.what());
    }
}

void Campaign::FollowTutorial() {
    for (int step = 0; !Player::mainTutorialCompleted(); ++step) {
        if (step == kMostTutorialSteps) Navigator::ThrowStuck("the end of the tutorial");
        // Checked before any tap: once a tap has started a wave, the next step fights it.
        if (MainController::ExpectingFinishGame) {
            FightWave();
            // Tutorial fights do not pass through PlayTry, so their records are completed here.
            chronicle_.waves.back().couldBuy = Steward::CanAffordAnything();
            chronicle_.waves.back().TakeStock();
        } else if (!TapFirst(kTutorialPurchases) && !navigator_.CloseSomething()) {
            TapFirst(kTutorialButtons);
        }
        Hands::Wait(0.5f);
    }
}

bool Campaign::PlayTry() {
    // The button ignores the first second of a scene.
    navigator_.ClearUntil([] { return Hands::TryTap("nextWaveButton") && MainController::ExpectingFinishGame; },
                          "the next wave");
    FightWave();
    navigator_.GoHome();

    // Taken only after FightWave, which may append a record and so move the others in memory.
    WaveRecord& record = chronicle_.waves.back();
    // Must precede Govern, whose purchases spend the gold that this asks about.
    record.couldBuy = Steward::CanAffordAnything();
    if (temper_ == Temper::Sensible) Govern(record);
    // Resetting the count keeps an interstitial from being counted twice; adding keeps those of
    // earlier tries at the same wave.
    record.interstitials += std::exchange(navigator_.interstitials, 0);
    record.TakeStock();
    return record.won;
}

void Campaign::FightWave() {
    const int wave = Player::playerWave();
    // Tries at one wave share a record: two defeats and a win give one record with 3 tries.
    // Seconds and wall are those of the last try.
    if (chronicle_.waves.empty() || chronicle_.waves.back().won) chronicle_.waves.push_back({.wave = wave});
    const Commander::Outcome outcome = Commander::Fight(navigator_);

    WaveRecord& record = chronicle_.waves.back();
    ++record.tries;
    record.won = outcome.wallLeft > 0;
    record.seconds = outcome.seconds;
    record.wallLeft = outcome.wallLeft;
    navigator_.ClearUntil([] { return !MainController::IsFighting(); }, "the home screen");
}

void Campaign::Govern(WaveRecord& record) {
    if (record.won && record.wave % kWavesBetweenBreaks == 0) TakeBreak();
    // After a defeat all gold goes into the defences.
    if (record.won && conqueror_.IsMarchDue()) {
        // Leaves before the shop as well, so the gold is saved up until the army can be paid.
        if (!conqueror_.CanPayArmy()) return;
        conqueror_.March();
        ++record.marches;
    }
    if (record.won && record.wave % kWavesBetweenColonyVisits == 0) record.bought += conqueror_.BuildColonies();
    record.bought += Steward::Shop(navigator_);
}

void Campaign::TakeBreak() {
    Hands::Away(kBreakSeconds);
    Hands::Wait(3);
    navigator_.GoHome();
    if (Player::bankUnlocked) navigator_.Errand({Navigator::kBank});
}

}  // namespace vallum
