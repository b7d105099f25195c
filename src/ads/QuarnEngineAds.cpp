/*
 * Shares out banners, interstitials and rewarded videos among the ad networks. Each format has a
 * queue of providers in order of preference, and a show goes to the first one that is ready.
 * Initialize fills the empty queues, creates the providers they name and opens the way for the
 * periodic check, which lets the providers reload. Before initialization no provider exists, so
 * the searches find none.
 */
#include "ads/QuarnEngineAds.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "ads/AdmobProvider.h"
#include "ads/FacebookProvider.h"
#include "ads/VungleProvider.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "services/JsonMembers.h"
#include "services/QuarnEngine.h"

namespace vallum {

// Turns a queue into the providers that can serve one format, in the queue's order.
// FacebookProvider has no rewarded videos, so a video queue of Facebook then Admob yields Admob
// alone.
template <class Format>
List<Format*> QuarnEngineAds::Serving(const Queue& queue) const {
    List<Format*> serving;
    for (const Provider provider : queue) {
        // A queue may name a provider that was not created, and at() would throw for it.
        if (!providers_.contains(provider)) continue;
        if (auto* format = dynamic_cast<Format*>(providers_.at(provider).get())) serving.push_back(format);
    }
    return serving;
}

// Asks the providers in order and stops at the first that is ready. Returns null if none is.
template <class Format>
Format* QuarnEngineAds::FirstReady(const Queue& queue, bool (Format::*isReady)() const) const {
    const List<Format*> serving = Serving<Format>(queue);
    const auto ready = std::ranges::find_if(serving, isReady);
    return ready == serving.end() ? nullptr : *ready;
}

// The map owns the provider. Creating one again under the same key destroys the former, so
// pointers to it must not be kept.
template <class Network>
Network& QuarnEngineAds::Create(Provider provider) {
    return static_cast<Network&>(*(providers_[provider] = std::make_unique<Network>(*this)));
}

// The configuration must not be null, and it must outlive this call because a pointer to it is
// kept.
void QuarnEngineAds::Initialize(QuarnEngine* engine, QuarnEngineAdsConfiguration* configuration) {
    BeginInitializing(engine, configuration->debugAds);
    quarnEngineConfigurationAds = configuration;
    // Starts with a full interval, as the providers request their first ads while they are
    // initialized.
    timeRoutineCheck = timeRoutineCheckFlag;
    TryLogDebugInfo("Initializing ADS system");
    SetLocalQueue();
}

void QuarnEngineAds::SetLocalQueue() {
    // A queue that already has entries is kept; the configuration fills in for an empty one. This
    // has to happen before InitializeProviders, which reads the queues to decide whom to create.
    if (adsListBanner.empty()) adsListBanner = quarnEngineConfigurationAds->bannersProviders;
    if (adsListInterstitial.empty()) adsListInterstitial = quarnEngineConfigurationAds->interstitialsProviders;
    if (adsListVideoReward.empty()) adsListVideoReward = quarnEngineConfigurationAds->videoRewardsProviders;
    InitializeProviders();
}

void QuarnEngineAds::InitializeProviders() {
    using enum AdsProvider;
    const QuarnEngineAdsConfiguration& ids = *quarnEngineConfigurationAds;
    // A provider is wanted for a format if the format is switched on and its queue names the
    // provider.
    const auto banners = [&](Provider provider) { return IsEnableBanners() && adsListBanner.Contains(provider); };
    const auto interstitials = [&](Provider provider) {
        return IsEnableInterstitials() && adsListInterstitial.Contains(provider);
    };
    const auto videos = [&](Provider provider) {
        return IsEnableVideoRewards() && adsListVideoReward.Contains(provider);
    };

    // One provider serves all its formats. If banners and videos name Admob but interstitials do
    // not, it is created once and gets two of the three initializations.
    if (banners(ADMOB) || interstitials(ADMOB) || videos(ADMOB)) {
        auto& admob = Create<AdmobProvider>(ADMOB);
        if (banners(ADMOB)) admob.InitializeBanner(ids.bannerAdmobID);
        if (interstitials(ADMOB)) admob.InitializeInterstitial(ids.interstitialAdmobID);
        if (videos(ADMOB)) admob.InitializeRewardedVideo(ids.videoAdmobID);
    }
    PostProgress(fmt::format("AUDIENCE NETWORK - Initializing Banners & Interstitials ({})",
                             TrueOrFalse(interstitials(FACEBOOK))));
    if (banners(FACEBOOK) || interstitials(FACEBOOK)) {
        auto& facebook = Create<FacebookProvider>(FACEBOOK);
        if (banners(FACEBOOK)) facebook.InitializeBanner(ids.bannerFacebookID);
        if (interstitials(FACEBOOK)) facebook.InitializeInterstitial(ids.interstitialFacebookID);
    }
    if (interstitials(VUNGLE) || videos(VUNGLE)) {
        // Vungle takes both placements in one call, so the choice of formats travels in the
        // arguments.
        Create<VungleProvider>(VUNGLE).InitializeVungle(interstitials(VUNGLE) ? ids.interstitialVunglePlacementID : "",
                                                        ids.vungleAppID,
                                                        videos(VUNGLE) ? ids.videoVunglePlacementID : "");
    }
    onAdClick.AddCallback(&QuarnEngineAds::OnAdClick);
    // Comes last, because OnFrame leaves the providers alone until this status is set.
    SetStatus(ComponentStatus::INITIALIZED);
}

void QuarnEngineAds::OnFrame() {
    if (status() != ComponentStatus::INITIALIZED) return;
    // Counts down in unscaled time. With an interval of 5, the check runs in the first frame in
    // which the summed deltas reach 5. The counter then starts afresh, so one long frame causes a
    // single check.
    timeRoutineCheck -= Time::UnscaledDelta();
    if (timeRoutineCheck > 0) return;
    timeRoutineCheck = timeRoutineCheckFlag;
    RoutineCheckProviders();
}

void QuarnEngineAds::RoutineCheckProviders() {
    for (IBanners* provider : Serving<IBanners>(adsListBanner)) provider->CheckRoutineBanner();
    for (IInterstitial* provider : Serving<IInterstitial>(adsListInterstitial)) provider->CheckRoutineInterstitial();
    for (IRewardedVideo* provider : Serving<IRewardedVideo>(adsListVideoReward)) provider->CheckRoutineRewardedVideo();
}

// Passes the switch through and posts the complaint when it is off, so callers can test and report
// in one expression.
bool QuarnEngineAds::Allows(bool enabled, std::string_view complaint) const {
    if (!enabled) PostProgress(complaint);
    return enabled;
}

void QuarnEngineAds::ShowBanner(AnalyticsAdsPosition position, AdsBannerPosition bannerPosition) {
    if (!Allows(IsEnableBanners(), "Trying to show BANNERS but disabled")) return;
    // Hides the banners of all serving providers first, because the one chosen now may differ from
    // the one on screen. If none is ready, no new banner follows.
    HideBanner();
    IBanners* provider = FirstReady(adsListBanner, &IBanners::CheckReadyBanner);
    if (!provider) return;
    provider->ShowBanner(position, bannerPosition);
    quarnEngine->SendAnalyticCustom("ad_banner");
}

void QuarnEngineAds::HideBanner() {
    if (!Allows(IsEnableBanners(), "BANNERS disabled")) return;
    for (IBanners* provider : Serving<IBanners>(adsListBanner)) provider->HideBanner();
}

void QuarnEngineAds::ShowInterstitial(AnalyticsAdsPosition position) {
    PostProgress("AUDIENCE NETWORK - ShowInterstitial");
    if (!Allows(IsEnableInterstitials(), "Trying to show INTERSTITIALS but disabled")) return;
    // Loops by itself instead of using FirstReady, so that Facebook's readiness can be posted on
    // the way.
    for (IInterstitial* provider : Serving<IInterstitial>(adsListInterstitial)) {
        const bool ready = provider->CheckReadyInterstitial();
        if (dynamic_cast<FacebookProvider*>(provider)) {
            PostProgress(fmt::format("AUDIENCE NETWORK - CheckReadyInterstitial {})", TrueOrFalse(ready)));
        }
        if (!ready) continue;
        provider->ShowInterstitial(position);
        quarnEngine->SendAnalyticCustom("ad_interstitial");
        // Returning here ends the search, so one call shows at most one interstitial. Without a
        // ready provider no event is sent.
        return quarnEngine->SendAnalyticCustom("Interstitial_Impression");
    }
}

// True means that a ready provider was told to show its video. Whether the player finished it
// comes later, through the video reward status.
bool QuarnEngineAds::ShowVideoReward(AnalyticsAdsPosition position) {
    if (!Allows(IsEnableVideoRewards(), "Trying to show VIDEO REWARD but disabled")) return false;
    IRewardedVideo* provider = FirstReady(adsListVideoReward, &IRewardedVideo::CheckVideoReady);
    if (!provider) return false;
    provider->ShowRewardedVideo(position);
    quarnEngine->SendAnalyticCustom("VideoReward_Impression");
    return true;
}

// The provider pointer becomes the answer, null meaning false. Nothing is requested here.
bool QuarnEngineAds::CheckInterstitial() const {
    return Allows(IsEnableInterstitials(), "INTERSTITIALS disabled") &&
           FirstReady(adsListInterstitial, &IInterstitial::CheckReadyInterstitial);
}

bool QuarnEngineAds::CheckVideoReward() const {
    return Allows(IsEnableVideoRewards(), "VIDEO REWARDS disabled") &&
           FirstReady(adsListVideoReward, &IRewardedVideo::CheckVideoReady);
}

void QuarnEngineAds::OnAdClick() {
    PlayerPrefsController::SetPromoAdClickCount(PlayerPrefsController::promoAdClickCount() + 1);
}

// Appends to the queue without clearing it. Order and duplicates are kept, and entries out of
// range are dropped.
void QuarnEngineAds::CheckProviders(const List<std::string>& texts, Queue& queue) {
    for (const std::string& text : texts) {
        // Text that is not a number, such as "abc", becomes -1 and faces the same range test as
        // any other value.
        const auto provider = static_cast<Provider>(TryParseInt(text).value_or(-1));
        if (provider >= Provider::ADMOB && provider <= Provider::ADCOLONY) queue.push_back(provider);
    }
}

std::string QuarnEngineAds::GetKeyFromJson(const nlohmann::ordered_json& object, int index) {
    // The qualification is needed: without it the name would find this member and call itself
    // without end.
    return vallum::GetKeyFromJson(object, index);
}

const nlohmann::ordered_json* QuarnEngineAds::GetObjectFromJson(const nlohmann::ordered_json& object, int index) {
    return vallum::GetObjectFromJson(object, index);
}

// Sets both flags on every call. An entry without TITLE leaves both false.
void QuarnEngineAds::GetCountry(const nlohmann::ordered_json& entry, bool& isMyCountry, bool& isDefaultCountry) const {
    const auto title = entry.find("TITLE");
    isDefaultCountry = title != entry.end() && *title == "DEF";
    // "DEF" marks the default entry and is not compared with the player's country. A title of "FR"
    // with the country code "FR" gives isMyCountry true and isDefaultCountry false.
    isMyCountry = title != entry.end() && !isDefaultCountry && *title == quarnEngine->GetCountryCode();
}

}  // namespace vallum
