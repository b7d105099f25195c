/*
 * Takes a full-screen X3M ad through loading, showing and loading again, and logs what happens to
 * the banner. Each load makes a new ad object and ties its events to the format. The end of a show
 * records the outcome, posts it to the caller and starts the next load, while a failed load waits
 * and tries again. Load has to run before Play, which uses the ad without checking for it.
 */
#include "ads/X3MAdFormats.h"

#include "engine/Loop.h"
#include "engine/core/Log.h"

namespace vallum {
namespace {

/// The longest wait between two loads is 2 to this power, in seconds.
constexpr int kMostDoublings = 6;

}  // namespace

FullScreenAdFormat::FullScreenAdFormat(Behaviour& host, AdFormat format, std::string placementId)
    : host_(host), format_(format), placementId_(std::move(placementId)) {}

void FullScreenAdFormat::Load() {
    if (retry_) retry_->Stop();
    ad_ = AdNetworks::Get().CreateAd(AdNetwork::X3M, format_, placementId_);
    // What belonged to the previous ad is cleared, but state_ and retryAttempt_ stay: the last
    // outcome can still be read, and the waits keep growing.
    onFinished_ = {};
    ecpm_ = 0;
    hasEarnedReward_ = false;

    ad_->on.loaded = {this, &FullScreenAdFormat::HandleLoaded};
    ad_->on.failedToLoad = {this, &FullScreenAdFormat::RetryLoad};
    ad_->on.impression = {this, [this] { state_ = AdStates::PLAYING; }};
    ad_->on.earnedReward = {this, [this](const std::string&, double) { hasEarnedReward_ = true; }};
    ad_->on.closed = {this, [this] { Finish(true); }};
    ad_->on.failedToShow = {this, [this](const std::string&) { Finish(false); }};
    ad_->Load();
}

void FullScreenAdFormat::HandleLoaded(std::optional<double> ecpm) {
    ecpm_ = ecpm.value_or(0);
    retryAttempt_ = 0;
}

void FullScreenAdFormat::Play(Finished onFinished) {
    onFinished_ = std::move(onFinished);
    state_ = AdStates::PLAYING;
    ad_->Show();
}

void FullScreenAdFormat::Finish(bool shown) {
    const bool rewarded = shown && hasEarnedReward_;
    state_ = rewarded ? AdStates::COMPLETED : shown ? AdStates::SKIPPED : AdStates::IDLE;
    // The callback is copied into the posted call because Load clears onFinished_ right after.
    Loop::Post([onFinished = onFinished_, shown, rewarded] { onFinished(shown, rewarded); });
    Load();
}

void FullScreenAdFormat::RetryLoad() {
    // Failures in a row wait 2, 4, 8, 16, 32 and 64 seconds, then 64 each time, until a load
    // succeeds and resets the count.
    retryAttempt_ = std::min(retryAttempt_ + 1, kMostDoublings);
    retry_ = host_->StartRoutine(After(static_cast<float>(1 << retryAttempt_), {this, &FullScreenAdFormat::Load}));
}

Routine FullScreenAdFormat::After(float seconds, Callback<> call) {
    co_await UnscaledSeconds(seconds);
    call();
}

BannerAdFormat::BannerAdFormat(const std::string& placementId)
    : banner_(AdNetworks::Get().CreateAd(AdNetwork::X3M, AdFormat::Banner, placementId)) {
    banner_->on.biddingFinished = [] { Log::Info("Banner client-side bidding finished!"); };
    banner_->on.loaded = [](std::optional<double>) { Log::Info("Banner loaded!"); };
    banner_->on.failedToLoad = [](const std::string& error) { Log::Info("Banner failed to load. Reason: {}", error); };
    banner_->on.impression = [] { Log::Info("Banner impression!"); };
}

}  // namespace vallum
