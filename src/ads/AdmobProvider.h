/*
 * Joins the three format interfaces in one provider, so that the hub can find each by casting.
 * Readiness of the full-screen formats is asked of their slots, while a banner counts as ready at
 * any time.
 */
#pragma once

#include "ads/AdProvider.h"
#include "ads/MobileAdSlot.h"

namespace vallum {

/// The hub's provider for Google Mobile Ads: banners, interstitials and rewarded videos.
class AdmobProvider final : public AdProvider, public IBanners, public IInterstitial, public IRewardedVideo {
public:
    explicit AdmobProvider(QuarnEngineAds& hub);

    void InitializeBanner(const std::string& id) override;
    // ShowBanner builds the banner itself, so there is nothing to wait for. In a banner queue of
    // Facebook then Admob, Admob takes over whenever Facebook is not ready.
    bool CheckReadyBanner() const override { return true; }
    void CheckRoutineBanner() override {}
    void ShowBanner(AnalyticsAdsPosition position, AdsBannerPosition bannerPosition) override;
    void HideBanner() override;
    void DestroyBanner(bool requestBanner) override;
    void HandleBannerAdOpened() override { Debug("ADMOB BANNER - OPENED"); }
    void HandleBannerAdLeavingApplication() override;

    void InitializeInterstitial(const std::string& id) override;
    void RequestInterstitial() override;
    bool CheckReadyInterstitial() const override { return interstitialAdmob.CanShow(); }
    void CheckRoutineInterstitial() override;
    void ShowInterstitial(AnalyticsAdsPosition position) override;
    void DestroyInterstitial() override;

    void InitializeRewardedVideo(const std::string& id) override;
    void PreloadVideoReward();
    bool CheckVideoReady() const override { return videoRewardAdmob.CanShow(); }
    void CheckRoutineRewardedVideo() override;
    void ShowRewardedVideo(AnalyticsAdsPosition position) override;

private:
    static void StartService();
    void HandleVideoClosed();

    std::string bannerID;
    // Compared while bannerAdmob is set; without a banner its value has no effect.
    AdsBannerPosition oldPositionBanner = AdsBannerPosition::Null;
    // Null until the first ShowBanner and again after DestroyBanner.
    std::unique_ptr<Ad> bannerAdmob;
    MobileAdSlot interstitialAdmob;
    MobileAdSlot videoRewardAdmob;
    // Decides between completed and skipped when the video closes.
    bool videoSeen = false;
};

}  // namespace vallum
