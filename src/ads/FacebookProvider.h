#pragma once

#include "ads/AdProvider.h"

namespace vallum {

/// The hub's provider for Facebook's audience network. No service is behind it, so it never has an ad ready and the
/// hub passes it over.
class FacebookProvider final : public AdProvider, public IBanners, public IInterstitial {
public:
    explicit FacebookProvider(QuarnEngineAds& hub) : AdProvider(hub, AnalyticsAdsProvider::Facebook) {}

    void InitializeBanner(const std::string& id) override;
    void RequestBanner();
    bool CheckReadyBanner() const override { return isLoadedBanner; }
    void CheckRoutineBanner() override;
    void ShowBanner(AnalyticsAdsPosition position, AdsBannerPosition bannerPosition) override;
    void HideBanner() override { Debug("FB AUDIENCE NETWORK - Trying to hide but function not available"); }
    void DestroyBanner(bool) override {}
    // The audience network reports no banner events.
    void HandleBannerAdOpened() override {}
    void HandleBannerAdLeavingApplication() override {}

    void InitializeInterstitial(const std::string&) override { isLoaded = false; }
    void RequestInterstitial() override;
    bool CheckReadyInterstitial() const override { return isLoaded; }
    void CheckRoutineInterstitial() override;
    void ShowInterstitial(AnalyticsAdsPosition position) override;
    void DestroyInterstitial() override {}

private:
    bool isLoaded = false;
    bool isBeingShown = false;
    bool isLoadingBanner = false;
    bool isLoadedBanner = false;
    bool isBeingShownBanner = false;
};

}  // namespace vallum
