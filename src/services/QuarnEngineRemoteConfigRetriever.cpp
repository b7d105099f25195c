/*
 * Chooses the game balance in force and hands its values to the rest of the game. The packaged
 * balance is loaded and validated first, as the later steps fall back on it. Then a fetch, an
 * activation and the choice of a variant follow one another through callbacks. The results go
 * through CofigureGameBalance, which prefers remoteBalance once there is one. The signal to
 * listeners waits until OnAfterFrame.
 */
#include "services/QuarnEngineRemoteConfigRetriever.h"

#include "data/ConfigPrefsController.h"
#include "data/GameBalance.h"
#include "data/PlayerPrefsController.h"
#include "economy/RouletteController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "host/RemoteConfig.h"

namespace vallum {
namespace {

using namespace RemoteConfigConstants;

constexpr double kCacheSeconds = 6 * 60 * 60;

}  // namespace

void QuarnEngineRemoteConfigRetriever::Initialize(QuarnEngine*) {
    SetStatus(ComponentStatus::INITIALIZING);
    if (!GetLocalGameBalance()) return Application::Quit(EXIT_FAILURE);
    RemoteConfig::Get().SetDefaults({{KEY_BALANCE_SUFIX, DEFAULT_BALANCE_SUFIX}});
    RemoteConfig::Get().Fetch(kCacheSeconds, {this, &QuarnEngineRemoteConfigRetriever::ContinueFirebaseRemote});
    onStatusChange.AddCallback({this, &QuarnEngineRemoteConfigRetriever::OnStatusChange});
}

bool QuarnEngineRemoteConfigRetriever::GetLocalGameBalance() {
    try {
        GameBalance packaged = GameBalance::Packaged();
        packaged.Validate();
        // Stored only after Validate has passed, so a non-null localGameBalance is a validated
        // one.
        localGameBalance = std::make_shared<GameBalance>(std::move(packaged));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Local game balance JSON file not resources with name: {}", LOCAL_JSON_FILENAME);
        Log::Error("The game cannot run without its balance: {}", error.what());
        return false;
    }
}

void QuarnEngineRemoteConfigRetriever::OnStatusChange(ComponentStatus newStatus) const {
    if (newStatus == ComponentStatus::TIME_OUT) CofigureGameBalance();
}

/// A failed fetch goes the same way: there is then nothing new to activate.
void QuarnEngineRemoteConfigRetriever::ContinueFirebaseRemote() {
    // A fetch that ends after the time-out finds another status and is dropped before any
    // activation.
    if (status() != ComponentStatus::INITIALIZING) return;
    if (debugEnabled) Log::Info("Fetch completed successfully!");
    RemoteConfig::Get().Activate({this, &QuarnEngineRemoteConfigRetriever::UseActivatedValues});
    // Until an activation has filled remoteBalance, this applies the packaged balance, so there
    // are values to use in the meantime.
    CofigureGameBalance();
    SetStatus(ComponentStatus::INITIALIZING);
}

void QuarnEngineRemoteConfigRetriever::UseActivatedValues() {
    GameBalance chosen = ChooseBalance();
    // The flag comes from the remote configuration even when the chosen balance is the packaged
    // one.
    chosen.x3m_enabled = RemoteConfig::Get().Flag("x3m_enabled");
    remoteBalance = std::make_shared<GameBalance>(std::move(chosen));
    CofigureGameBalance();
    announcesBalance_ = true;
    SetStatus(ComponentStatus::INITIALIZED);
}

GameBalance QuarnEngineRemoteConfigRetriever::ChooseBalance() const {
    const RemoteConfig& config = RemoteConfig::Get();
    const std::string suffix = config.Text(KEY_BALANCE_SUFIX);
    const std::string key = GAME_BALANCE_PREFIX + suffix;
    // With the suffix "test" the key is "balance_v3_test", and it is used only if the
    // configuration holds such a key. The suffix "local", or forceLocalConfig, skips the lookup.
    if (!forceLocalConfig && suffix != DEFAULT_BALANCE_SUFIX &&
        config.KeysWithPrefix(GAME_BALANCE_PREFIX).Contains(key)) {
        Log::Info("[RemoteConfig] Getting config from {}", key);
        if (debugEnabled) Log::Info("{}\n{}", key, config.Text(key));
        try {
            GameBalance variant = GameBalance::FromJson(config.Text(key));
            // A variant may leave values out: they are filled in from the packaged balance first,
            // and Validate then judges the whole. An exception from any of the three steps leads
            // to the packaged balance below.
            variant.CompleteFrom(*localGameBalance);
            variant.Validate();
            return variant;
        } catch (const std::exception& error) {
            Log::Error("[RemoteConfig] {} is unusable, so the packaged balance is used: {}", key, error.what());
        }
    }
    GameBalance packaged = *localGameBalance;
    packaged.CompleteFrom(*localGameBalance);
    return packaged;
}

void QuarnEngineRemoteConfigRetriever::CofigureGameBalance() const {
    const GameBalance& balance = ConfigPrefsController::gameBalance =
        remoteBalance ? *remoteBalance : *localGameBalance;
    ConfigureRoulette(balance);
    PlayerPrefsController::defaultFastFoward = std::clamp(balance.startSpeedFast, 0, 1);
}

// Bounds the numbers before the roulette sees them: a spin cost of 0 becomes 1, a negative level
// becomes 0, and any rouletteEnabled other than 1 switches the feature off.
void QuarnEngineRemoteConfigRetriever::ConfigureRoulette(const GameBalance& balance) const {
    RouletteController::featureActive = balance.rouletteEnabled == 1;
    RouletteController::videoRewardNeededCount = std::max(balance.videoRewardNeededCount, 1);
    RouletteController::rouletteSpinCost = std::max(balance.rouletteSpinCost, 1);
    RouletteController::enableTargetLevel = std::max(balance.rouletteMinLevel, 0);
    RouletteController::enableTargetExperience = std::max(balance.rouletteMinExperience, 0);

    List<RoulettePrize> prizes;
    for (const RoulettePrizeData& row : balance.roulettePrices) {
        const auto found = std::ranges::find(RoulettePrizesArrays, row.type, &RoulettePrize::type);
        // A row whose type has no template is left out, which the size check below notices and
        // logs.
        if (found != RoulettePrizesArrays.end()) prizes.push_back(*found);
    }
    if (prizes.size() != balance.roulettePrices.size()) {
        Log::Error(
            "[RemoteConfig] The number of prizes is unexpected; a prize template of the roulette may be missing");
    }
    RouletteController::SetRoulettePrices(std::move(prizes), balance.roulettePrices);
}

void QuarnEngineRemoteConfigRetriever::OnAfterFrame() {
    if (std::exchange(announcesBalance_, false)) OnGameBalanceFetched.Dispatch(true);
}

}  // namespace vallum
