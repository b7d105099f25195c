#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

#include "ads/AdProvider.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

/// Only ADMOB, FACEBOOK and VUNGLE have a provider.
enum class AdsProvider { ADMOB, FACEBOOK, OGURY, APPLOVIN, OTHER, VUNGLE, ADCOLONY };
enum class VideoRewardStatus { IDLE, PLAYING, SKIPPED, COMPLETED, FAILED };
enum class InterstitialStatus { IDLE, PLAYING };

struct QuarnEngineAdsConfiguration : Behaviour {
    bool enableBanners = false;
    bool enableInterstitials = false;
    bool enableVideoRewards = false;
    bool debugAds = false;
    std::string vungleAppID;

    std::string bannerAdmobID;
    std::string bannerFacebookID;
    List<AdsProvider> bannersProviders;

    std::string interstitialAdmobID;
    std::string interstitialFacebookID;
    std::string interstitialVunglePlacementID;
    List<AdsProvider> interstitialsProviders;

    std::string videoAdmobID;
    std::string videoVunglePlacementID;
    List<AdsProvider> videoRewardsProviders;
};

/// An ad layer without mediation: it keeps a queue of networks for each format, and shows the ad of the first that
/// has one ready. The game does not start it.
class QuarnEngineAds : public AbstractQuarnEngineComponent {
public:
    using Provider = AdsProvider;
    using Queue = List<Provider>;

    /// One that is empty at the start is filled from the configuration.
    Queue adsListBanner;
    Queue adsListInterstitial;
    Queue adsListVideoReward;
    float timeRoutineCheckFlag = 90;
    QuarnSignal onAdClick;

    void Initialize(QuarnEngine* engine, QuarnEngineAdsConfiguration* configuration);
    void SetLocalQueue();
    void InitializeProviders();
    /// Lets every queued provider reload what it lacks.
    void RoutineCheckProviders();

    void ShowBanner(AnalyticsAdsPosition position, AdsBannerPosition bannerPosition);
    void HideBanner();
    void ShowInterstitial(AnalyticsAdsPosition position);
    bool ShowVideoReward(AnalyticsAdsPosition position);

    bool IsEnableBanners() const { return quarnEngineConfigurationAds->enableBanners; }
    bool IsEnableInterstitials() const { return quarnEngineConfigurationAds->enableInterstitials; }
    bool IsEnableVideoRewards() const { return quarnEngineConfigurationAds->enableVideoRewards; }
    bool CheckInterstitial() const;
    bool CheckVideoReward() const;

    InterstitialStatus GetInterstitialStatus() const { return interstitialStatus; }
    void SetInterstitialStatus(InterstitialStatus status) { interstitialStatus = status; }
    VideoRewardStatus GetVideoRewardStatus() const { return videoRewardStatus; }
    void SetVideoRewardStatus(VideoRewardStatus status) { videoRewardStatus = status; }

    /// Appends the provider of each text that is a provider's number.
    static void CheckProviders(const List<std::string>& texts, Queue& queue);
    static void CheckBannerProviders(const List<std::string>& texts, Queue& queue) { CheckProviders(texts, queue); }
    static void CheckInterstitialProviders(const List<std::string>& texts, Queue& queue) {
        CheckProviders(texts, queue);
    }
    static void CheckVideoProviders(const List<std::string>& texts, Queue& queue) { CheckProviders(texts, queue); }

    /// The index-th key of a JSON object, or "" when it has none there.
    static std::string GetKeyFromJson(const nlohmann::ordered_json& object, int index);
    static std::string GetOfferWallKeyFromJson(const nlohmann::ordered_json& object, int index) {
        return GetKeyFromJson(object, index);
    }
    static std::string GetGameKeyFromJson(const nlohmann::ordered_json& object, int index) {
        return GetKeyFromJson(object, index);
    }
    /// The index-th member of a JSON object, or none.
    static const nlohmann::ordered_json* GetObjectFromJson(const nlohmann::ordered_json& object, int index);
    static const nlohmann::ordered_json* GetOfferFromJson(const nlohmann::ordered_json& object, int index) {
        return GetObjectFromJson(object, index);
    }
    static const nlohmann::ordered_json* GetGameFromJson(const nlohmann::ordered_json& object, int index) {
        return GetObjectFromJson(object, index);
    }
    static const nlohmann::ordered_json* GetDefinitionFromJson(const nlohmann::ordered_json& object, int index) {
        return GetObjectFromJson(object, index);
    }
    /// Whom an entry of a remote queue list is meant for, by its "TITLE".
    void GetCountry(const nlohmann::ordered_json& entry, bool& isMyCountry, bool& isDefaultCountry) const;

    void OnFrame() override;

private:
    static void OnAdClick();
    /// Whether the format is on; if not, says so in the debug channel.
    bool Allows(bool enabled, std::string_view complaint) const;
    /// The queue's providers that serve that format, in order.
    template <class Format>
    List<Format*> Serving(const Queue& queue) const;
    template <class Format>
    Format* FirstReady(const Queue& queue, bool (Format::*isReady)() const) const;
    template <class Network>
    Network& Create(Provider provider);

    Handle<QuarnEngineAdsConfiguration> quarnEngineConfigurationAds;
    std::map<Provider, std::unique_ptr<AdProvider>> providers_;
    float timeRoutineCheck = 0;
    VideoRewardStatus videoRewardStatus = VideoRewardStatus::IDLE;
    InterstitialStatus interstitialStatus = InterstitialStatus::IDLE;
};

}  // namespace vallum
