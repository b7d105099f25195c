/*
 * Serves Vungle's interstitials and rewarded videos to the hub, with one ad object per placement
 * in a map keyed by placement ID. Starting up registers the placements first and the network after
 * them. An ad's events return through the handlers attached to its placement, and a show that
 * closes or fails ends in one shared routine that reports to the hub. Debug lines and that final
 * report are repeated once for each subscription counted so far.
 */
#include "ads/VungleProvider.h"

#include <fmt/core.h>

#include "ads/QuarnEngineAds.h"

namespace vallum {

void VungleProvider::InitializeVungle(const std::string& interstitialID, const std::string& appID,
                                      const std::string& videoID) {
    // Both placements must be in the map before the settings are filled, since the network learns
    // of its placements from the map's keys.
    InitializeInterstitial(interstitialID);
    InitializeRewardedVideo(videoID);
    AdNetworkSettings settings{.appKey = appID};
    for (const auto& [id, ad] : placements) settings.placements.push_back(id);
    // The video is loaded once the network reports its start. With an empty video ID the map has
    // no entry for it, and Load does nothing.
    const auto started = [this](const List<AdAdapterStatus>&) { Load(placementVideoID); };
    AdNetworks::Get().Initialize(AdNetwork::Vungle, settings, {this, started});
    if (!placementInterstitialID.empty()) RequestInterstitial();
}

void VungleProvider::InitializeInterstitial(const std::string& id) {
    placementInterstitialID = id;
    Debug("VUNGLE - Interstitials Initializing");
    InitializeEventHandlers();
    AddPlacement(id, AdFormat::Interstitial);
}

void VungleProvider::InitializeRewardedVideo(const std::string& id) {
    placementVideoID = id;
    Debug("VUNGLE - Rewarded Video Initializing");
    InitializeEventHandlers();
    AddPlacement(id, AdFormat::Rewarded);
}

void VungleProvider::AddPlacement(const std::string& id, AdFormat format) {
    // If both formats are given the same ID, the first call wins, so InitializeVungle leaves it an
    // interstitial.
    if (id.empty() || placements.contains(id)) return;
    AdEvents& on = (placements[id] = AdNetworks::Get().CreateAd(AdNetwork::Vungle, format, id))->on;
    on.loaded = {this, [this](std::optional<double>) { Heard([this] { Debug("VUNGLE - An ad is ready to show!"); }); }};
    on.failedToLoad = {
        this, [this](const std::string&) { Heard([this] { Debug("VUNGLE - No ad is available at this moment."); }); }};
    // The reward and click flags bypass Heard: setting them twice would change nothing.
    on.earnedReward = {this, [this](const std::string&, double) { completedView_ = true; }};
    on.clicked = {this, [this] { callToActionClicked_ = true; }};
    // A show that fails ends as one that was not watched to its end.
    on.closed = {this, [this, id] { FinishAd(id); }};
    on.failedToShow = {this, [this, id](const std::string&) { FinishAd(id); }};
}

template <class Handler>
void VungleProvider::Heard(Handler handler) const {
    // The count is read when the event arrives. After both initialisations it is 2, so one loaded
    // ad writes two debug lines and one closed ad runs HandleAdFinished twice.
    for (int subscription = 0; subscription < eventHandlers_; ++subscription) handler();
}

void VungleProvider::Load(const std::string& id) {
    if (placements.contains(id)) placements.at(id)->Load();
}

void VungleProvider::RequestInterstitial() {
    Debug("VUNGLE INTERSTITIAL - Requesting Interstitial");
    Load(placementInterstitialID);
}

void VungleProvider::CheckRoutineInterstitial() {
    Debug(fmt::format("VUNGLE - Routine check: {}", TrueOrFalse(CheckReadyInterstitial())));
    if (!CheckReadyInterstitial()) RequestInterstitial();
}

void VungleProvider::ShowInterstitial(AnalyticsAdsPosition) {
    if (!CheckReadyInterstitial()) return;
    // Set before Show, so that a failure reported while Show is still running can put the status
    // back to IDLE.
    quarnEngineAds.SetInterstitialStatus(InterstitialStatus::PLAYING);
    Debug("VUNGLE - Showing Interstitial");
    placements.at(placementInterstitialID)->Show();
}

void VungleProvider::DestroyInterstitial() {
    // The service keeps its interstitials to itself: there is nothing here to destroy.
}

void VungleProvider::ShowRewardedVideo(AnalyticsAdsPosition position) {
    Debug("VUNGLE - Showing Video Reward");
    if (!CheckVideoReady()) return;
    ReportVideoStart(position);
    // Both flags are shared by all placements and are cleared here, or a reward or click from an
    // earlier ad would count for this video.
    completedView_ = callToActionClicked_ = false;
    placements.at(placementVideoID)->Show();
}

void VungleProvider::FinishAd(const std::string& id) {
    // The service fills its video placement again by itself.
    if (id == placementVideoID) Load(id);
    Heard([&] { HandleAdFinished(id); });
}

void VungleProvider::HandleAdFinished(const std::string& id) {
    if (id == placementInterstitialID) {
        quarnEngineAds.SetInterstitialStatus(InterstitialStatus::IDLE);
        RequestInterstitial();
    }
    // The end of a video is reported only while the hub has it as PLAYING; at any other status it
    // is dropped.
    if (id != placementVideoID || quarnEngineAds.GetVideoRewardStatus() != VideoRewardStatus::PLAYING) return;
    ReportVideoEnd(completedView_);
    if (completedView_ && callToActionClicked_) quarnEngineAds.onAdClick.Dispatch();
}

}  // namespace vallum
