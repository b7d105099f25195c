#include "ads/VungleProvider.h"

#include "ads/QuarnEngineAds.h"
#include "engine/core/Error.h"

namespace vallum {

void VungleProvider::InitializeVungle(const std::string& interstitialID, const std::string& appID,
                                      const std::string& videoID) {
    InitializeInterstitial(interstitialID);
    InitializeRewardedVideo(videoID);
    AdNetworkSettings settings{.appKey = appID};
    for (const auto& [id, ad] : placements) settings.placements.push_back(id);
    const auto started = [this](const List<AdAdapterStatus>&) { Load(placementVideoID); };
    AdNetworks::Get().Initialize(AdNetwork::Vungle, settings, {this, started});
    if (!placementInterstitialID.empty()) RequestInterstitial();
}

void VungleProvider::InitializeInterstitial(const std::string& id) {
    placementInterstitialID = id;
    Debug("VUNGLE - Interstitials Initializing");
    AddPlacement(id, AdFormat::Interstitial);
}

void VungleProvider::InitializeRewardedVideo(const std::string& id) {
    placementVideoID = id;
    Debug("VUNGLE - Rewarded Video Initializing");
    AddPlacement(id, AdFormat::Rewarded);
}

void VungleProvider::AddPlacement(const std::string& id, AdFormat format) {
    if (id.empty() || placements.contains(id)) return;
    AdEvents& on = (placements[id] = AdNetworks::Get().CreateAd(AdNetwork::Vungle, format, id))->on;
    on.loaded = {this, [this](std::optional<double>) { Debug("VUNGLE - An ad is ready to show!"); }};
    on.failedToLoad = {this, [this](const std::string&) { Debug("VUNGLE - No ad is available at this moment."); }};
    on.opened = {this, [this] { completedView_ = callToActionClicked_ = false; }};
    on.earnedReward = {this, [this](const std::string&, double) { completedView_ = true; }};
    on.clicked = {this, [this] { callToActionClicked_ = true; }};
    on.closed = {this, [this, id] { HandleAdFinished(id, true); }};
    on.failedToShow = {this, [this, id](const std::string&) { HandleAdFinished(id, false); }};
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
    quarnEngineAds.SetInterstitialStatus(InterstitialStatus::PLAYING);
    Debug("VUNGLE - Showing Interstitial");
    placements.at(placementInterstitialID)->Show();
}

void VungleProvider::DestroyInterstitial() {
    throw Error("Vungle cannot destroy an interstitial");
}

void VungleProvider::ShowRewardedVideo(AnalyticsAdsPosition position) {
    Debug("VUNGLE - Showing Video Reward");
    if (!CheckVideoReady()) return;
    ReportVideoStart(position);
    placements.at(placementVideoID)->Show();
}

void VungleProvider::HandleAdFinished(const std::string& id, bool shown) {
    if (id == placementInterstitialID) {
        quarnEngineAds.SetInterstitialStatus(InterstitialStatus::IDLE);
        RequestInterstitial();
    }
    if (id != placementVideoID) return;
    Load(id);
    if (quarnEngineAds.GetVideoRewardStatus() != VideoRewardStatus::PLAYING) return;
    if (!shown) return quarnEngineAds.SetVideoRewardStatus(VideoRewardStatus::FAILED);
    ReportVideoEnd(completedView_);
    if (completedView_ && callToActionClicked_) quarnEngineAds.onAdClick.Dispatch();
}

}  // namespace vallum
