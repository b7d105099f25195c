#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "framework/QuarnSignal.h"
#include "services/ServiceEnums.h"

// What the ads hub asks of its providers, by format.

namespace vallum {

class QuarnEngine;
class QuarnEngineAds;

enum class AdsBannerPosition { Null, Top, Bottom };

class IBanners {
public:
    virtual void InitializeBanner(const std::string& bannerID) = 0;
    virtual bool CheckReadyBanner() const = 0;
    virtual void CheckRoutineBanner() = 0;
    virtual void ShowBanner(AnalyticsAdsPosition position, AdsBannerPosition bannerPosition) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner(bool requestBanner) = 0;
    virtual void HandleBannerAdOpened() = 0;
    virtual void HandleBannerAdLeavingApplication() = 0;

protected:
    ~IBanners() = default;
};

class IInterstitial {
public:
    virtual void InitializeInterstitial(const std::string& interstitialID) = 0;
    virtual void RequestInterstitial() = 0;
    virtual bool CheckReadyInterstitial() const = 0;
    virtual void CheckRoutineInterstitial() = 0;
    virtual void ShowInterstitial(AnalyticsAdsPosition position) = 0;
    virtual void DestroyInterstitial() = 0;

protected:
    ~IInterstitial() = default;
};

class IRewardedVideo {
public:
    virtual void InitializeRewardedVideo(const std::string& videoRewardUnitID) = 0;
    virtual bool CheckVideoReady() const = 0;
    virtual void CheckRoutineRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AnalyticsAdsPosition position) = 0;

protected:
    ~IRewardedVideo() = default;
};

/// The hub's way to one ad network. It takes the engine, the debug switch and the click signal from its hub.
class AdProvider : public Entity {
protected:
    AdProvider(QuarnEngineAds& hub, AnalyticsAdsProvider provider) : quarnEngineAds(hub), provider_(provider) {}

    void Debug(const std::string& line) const;
    /// Both keep the hub's status and tell the analytics.
    void ReportVideoStart(AnalyticsAdsPosition position);
    void ReportVideoEnd(bool completed);

    QuarnEngineAds& quarnEngineAds;

private:
    void SendVideoEvent(AnalyticsAdsAction action) const;

    AnalyticsAdsProvider provider_;
    AnalyticsAdsPosition lastVideoPosition_ = AnalyticsAdsPosition::Start;
};

}  // namespace vallum
