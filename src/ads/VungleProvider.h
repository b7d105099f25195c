#pragma once

#include <map>

#include "ads/AdProvider.h"
#include "host/AdNetworks.h"

namespace vallum {

/// The hub's provider for Vungle: interstitials and rewarded videos, by placement. The service keeps the video
/// placement filled by itself.
class VungleProvider final : public AdProvider, public IInterstitial, public IRewardedVideo {
public:
    explicit VungleProvider(QuarnEngineAds& hub) : AdProvider(hub, AnalyticsAdsProvider::Vungle) {}

    /// An empty placement leaves that format out.
    void InitializeVungle(const std::string& interstitialID, const std::string& appID, const std::string& videoID);

    void InitializeInterstitial(const std::string& id) override;
    void RequestInterstitial() override;
    bool CheckReadyInterstitial() const override { return IsAvailable(placementInterstitialID); }
    void CheckRoutineInterstitial() override;
    void ShowInterstitial(AnalyticsAdsPosition position) override;
    void DestroyInterstitial() override;

    void InitializeRewardedVideo(const std::string& id) override;
    bool CheckVideoReady() const override { return IsAvailable(placementVideoID); }
    void CheckRoutineRewardedVideo() override {}
    void ShowRewardedVideo(AnalyticsAdsPosition position) override;

private:
    /// Subscribes the handlers to the service's events once more. Each format's initialisation does so, and the
    /// service keeps every subscription, so each of its events is heard that many times.
    void InitializeEventHandlers() { ++eventHandlers_; }
    template <class Handler>
    void Heard(Handler handler) const;

    void AddPlacement(const std::string& id, AdFormat format);
    bool IsAvailable(const std::string& id) const { return placements.contains(id) && placements.at(id)->IsReady(); }
    void Load(const std::string& id);
    void FinishAd(const std::string& id);
    void HandleAdFinished(const std::string& id);

    std::string placementInterstitialID;
    std::string placementVideoID;
    std::map<std::string, std::unique_ptr<Ad>> placements;
    bool completedView_ = false;
    bool callToActionClicked_ = false;
    int eventHandlers_ = 0;
};

}  // namespace vallum
