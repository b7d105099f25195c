#pragma once

#include <deque>

#include "ads/X3MAdFormats.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

/// Ads through the X3M mediation service. It keeps several placements loaded for each full-screen format, and shows
/// the ready one that pays best.
class X3MMediationController : public AbstractQuarnEngineComponent {
public:
    X3MMediationController();

    void Initialize(bool acceptance);
    void InitializeConsent(bool acceptance);
    void InitializeAds(bool acceptance);
    void UpdateConsent(bool acceptance);
    bool Initialized() const { return initialized_; }

    bool IsRewardedReady() { return SelectRewardedAdWithMaxEcpm(); }
    /// `onFinished` learns whether the video was shown, and whether it earned the reward.
    void ShowRewarded(Callback<bool, bool> onFinished);
    bool IsVideoRewardPlaying() const;
    /// Of the video that was shown last.
    bool IsVideRewardCompleted() const { return lastRewarded_ && lastRewarded_->isCompleted(); }

    bool IsInterstitialReady() { return SelectInterstitialAdWithMaxEcpm(); }
    void ShowInterstitial(Callback<bool> onFinished);

    void ShowBanner();
    void HideBanner();

    RewardedAdFormat* SelectRewardedAdWithMaxEcpm();
    InterstitialAdFormat* SelectInterstitialAdWithMaxEcpm();

private:
    void LoadPlacements();

    bool initialized_ = false;
    std::deque<RewardedAdFormat> rewardedAds_;
    std::deque<InterstitialAdFormat> interstitialAds_;
    std::optional<BannerAdFormat> bannerAdFormat_;
    Handle<RewardedAdFormat> lastRewarded_;
};

}  // namespace vallum
