/*
 * Gives each mediated format its own rules for requesting and showing. The video tracks a state
 * from its slot's callbacks and requests a successor after each end, the interstitial replaces an
 * ad found unready, and the banner is built anew for each show.
 */
#include "ads/MediationFormats.h"

#include "engine/core/Log.h"

namespace vallum {

MediationVideoReward::MediationVideoReward(std::string adUnitId)
    : rewardedAd(AdFormat::Rewarded, Log::Info, Log::Error) {
    rewardedAd.adUnitId = std::move(adUnitId);
    rewardedAd.onOpened = {this, [this] { state = States::PLAYING; }};
    rewardedAd.onEarnedReward = {this, [this] { videoSeen = true; }};
    // The reward decides the outcome: a close after onEarnedReward gives COMPLETED, a close
    // without it SKIPPED.
    rewardedAd.onClosed = {this, [this] { End(videoSeen ? States::COMPLETED : States::SKIPPED); }};
    rewardedAd.onFailedToShow = {this, [this] { End(States::IDLE); }};
}

void MediationVideoReward::Request() {
    // Drops the held ad first, so HasAd() is false until the new one has loaded.
    rewardedAd.DestroyAd();
    Log::Info("[MediationController] CreateRewardedAd");
    rewardedAd.Request();
}

void MediationVideoReward::End(States outcome) {
    // Request does not touch the state, so the outcome can still be read while the next video
    // loads.
    state = outcome;
    Request();
}

bool MediationVideoReward::Show() {
    // Reset for every attempt, so that an earlier reward cannot complete this video.
    videoSeen = false;
    if (!rewardedAd.CanShow()) {
        Log::Info(rewardedAd.HasAd() ? "Rewarded ad is not ready yet" : "Rewarded ad is not instantiated");
        Request();
        return false;
    }
    // Set before the slot is told to show, so that a failure reported from there can still end in
    // IDLE.
    state = States::PLAYING;
    rewardedAd.Show();
    return true;
}

bool MediationVideoReward::IsLoaded() {
    // A held ad that is not ready gives false without a request; Show is what replaces it.
    if (rewardedAd.HasAd()) return rewardedAd.CanShow();
    Log::Info("[VIDEO REWARD] Video is not loaded");
    Request();
    return false;
}

MediationInterstitial::MediationInterstitial(std::string adUnitId)
    : interstitial(AdFormat::Interstitial, Log::Info, Log::Error) {
    interstitial.adUnitId = std::move(adUnitId);
}

void MediationInterstitial::Request() {
    interstitial.Request();
}

bool MediationInterstitial::Show() {
    if (!interstitial.HasAd()) return false;
    if (!interstitial.CanShow()) {
        Log::Info("Interstitial is not ready yet");
        Request();
        return false;
    }
    interstitial.Show();
    return true;
}

void MediationBanner::Request() {
    // Assigning the new view destroys the former one. The events are attached before Load so that
    // its result is not missed.
    bannerView = AdNetworks::Get().CreateAd(AdNetwork::GoogleMobileAds, AdFormat::Banner, adUnitId);
    AdEvents& on = bannerView->on;
    on.loaded = [](std::optional<double>) { Log::Info("HandleAdLoaded event received"); };
    on.failedToLoad = [](const std::string& error) {
        Log::Info("HandleFailedToReceiveAd event received with message: {}", error);
    };
    on.paid = [](double value, const std::string& currency) { Log::Info("Banner view paid {} {}.", value, currency); };
    on.impression = [] { Log::Info("Banner view recorded an impression."); };
    bannerView->Load();
}

bool MediationBanner::Show(AdEdge position) {
    Hide();
    Request();
    // The edge must be set after Request, which creates the view it belongs to.
    bannerView->edge = position;
    bannerView->Show();
    return true;
}

void MediationBanner::Hide() {
    if (bannerView) bannerView->Hide();
}

}  // namespace vallum
