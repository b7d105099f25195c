/*
 * Starts the X3M service once consent allows it, then picks among several loaded placements by
 * what they pay. Consent is handed over before the service starts, and the placements are loaded
 * when it answers. From then on a show goes to the best-paying format that is ready, and that
 * format reloads itself afterwards. Until the service has answered, nothing is ready and banner
 * calls do nothing.
 */
#include "ads/X3MMediationController.h"

#include "ads/ConsentGate.h"
#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "host/ConsentService.h"

namespace vallum {
namespace {

constexpr int kRewarded = 180, kRewardedBackup = 282;
constexpr int kInterstitial = 181, kInterstitialBackup = 281;
constexpr int kBanner = 182;

std::string AppKey() {
    return Settings::GetString("ads.x3mAppKey");
}

// With the app key "abc", number 180 gives "abc/180".
std::string PlacementId(int number) {
    return fmt::format("{}/{}", AppKey(), number);
}

void HandOverConsent(bool allowed) {
    AdNetworks::Get().SetConsent("X3M", "hasUserConsent", allowed);
    AdNetworks::Get().SetConsent("X3M", "doNotSell", !allowed);
}

/// Of equals, the first.
template <class Format>
Format* BestPaying(std::deque<Format>& formats) {
    // With ready ads at 2.0 and 3.5 and one at 9.0 still loading, the 3.5 is chosen. The result is
    // null when none is ready.
    Format* best = nullptr;
    for (Format& format : formats) {
        if (format.IsReady() && (!best || format.Ecpm() > best->Ecpm())) best = &format;
    }
    return best;
}

}  // namespace

X3MMediationController::X3MMediationController() {
    // PlacementId reads the app key, so the settings must be loaded before a controller is built.
    // Two of the three formats share a placement, each with an ad of its own.
    for (const int number : {kRewarded, kRewarded, kRewardedBackup})
        rewardedAds_.emplace_back(*this, PlacementId(number));
    for (const int number : {kInterstitial, kInterstitialBackup})
        interstitialAds_.emplace_back(*this, PlacementId(number));
}

void X3MMediationController::Initialize(bool acceptance) {
    if (ConsentService::Get().CanRequestAds()) InitializeAds(acceptance);
    InitializeConsent(acceptance);
}

void X3MMediationController::InitializeConsent(bool acceptance) {
    // InitializeAds hands its argument on as it stands, while UpdateConsent asks MayPersonalizeAds
    // itself, so the two branches pass different values.
    const auto proceed = [this, acceptance] {
        // An answer to the form that comes after the service's start must still reach it.
        initialized_ ? UpdateConsent(acceptance) : InitializeAds(MayPersonalizeAds(acceptance));
    };
    GatherAdConsent({this, proceed});
    InitializeAds(MayPersonalizeAds(acceptance));
}

void X3MMediationController::InitializeAds(bool acceptance) {
    // The flag turns true only when the service answers, so a second call made before that still
    // gets through.
    if (initialized_) return;
    Log::Info("Privacy Acceptance: {}", TrueOrFalse(acceptance));
    SetStatus(ComponentStatus::INITIALIZING);
    HandOverConsent(acceptance);
    AdNetworks::Get().Initialize(AdNetwork::X3M, {.appKey = AppKey()}, {this, &X3MMediationController::LoadPlacements});
}

void X3MMediationController::LoadPlacements() {
    // The service may answer more than once if it was started more than once; only the first
    // answer creates the banner and loads the ads.
    if (std::exchange(initialized_, true)) return;
    bannerAdFormat_.emplace(PlacementId(kBanner));
    for (RewardedAdFormat& format : rewardedAds_) format.Load();
    for (InterstitialAdFormat& format : interstitialAds_) format.Load();
    SetStatus(ComponentStatus::INITIALIZED);
}

void X3MMediationController::UpdateConsent(bool acceptance) {
    HandOverConsent(MayPersonalizeAds(acceptance));
}

RewardedAdFormat* X3MMediationController::SelectRewardedAdWithMaxEcpm() {
    return BestPaying(rewardedAds_);
}

InterstitialAdFormat* X3MMediationController::SelectInterstitialAdWithMaxEcpm() {
    return BestPaying(interstitialAds_);
}

void X3MMediationController::ShowRewarded(Callback<bool, bool> onFinished) {
    RewardedAdFormat* format = SelectRewardedAdWithMaxEcpm();
    // The caller gets an answer even when no ad is ready, posted to the loop just as a format
    // posts the end of a show.
    if (!format) return Loop::Post([onFinished] { onFinished(false, false); });
    lastRewarded_ = format;
    format->Show(std::move(onFinished));
}

bool X3MMediationController::IsVideoRewardPlaying() const {
    return std::ranges::any_of(rewardedAds_, &RewardedAdFormat::isPlaying);
}

void X3MMediationController::ShowInterstitial(Callback<bool> onFinished) {
    InterstitialAdFormat* format = SelectInterstitialAdWithMaxEcpm();
    if (!format) return Loop::Post([onFinished] { onFinished(false); });
    format->Show(std::move(onFinished));
}

void X3MMediationController::ShowBanner() {
    if (!bannerAdFormat_) return;
    // The banner is first loaded here, not at the start, and again at each show.
    bannerAdFormat_->Load();
    bannerAdFormat_->Show();
}

void X3MMediationController::HideBanner() {
    if (bannerAdFormat_) bannerAdFormat_->Hide();
}

}  // namespace vallum
