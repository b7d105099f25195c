/*
 * Serves three ad formats through Google Mobile Ads and reports their progress to the hub.
 * Interstitials and rewarded videos live in two slots whose callbacks, wired in the constructor,
 * turn the result of a show into a hub status, while the banner is a single ad built on demand.
 * The hub initializes a format with its id, asks whether it is ready and then shows it. Consent
 * and the start of the service are set going by the constructor.
 */
#include "ads/AdmobProvider.h"

#include "ads/QuarnEngineAds.h"
#include "engine/core/Log.h"
#include "host/ConsentService.h"

namespace vallum {

AdmobProvider::AdmobProvider(QuarnEngineAds& hub)
    : AdProvider(hub, AnalyticsAdsProvider::Admob),
      interstitialAdmob(AdFormat::Interstitial, {this, &AdmobProvider::Debug}, {this, &AdmobProvider::Debug}),
      videoRewardAdmob(AdFormat::Rewarded, {this, &AdmobProvider::Debug}, {this, &AdmobProvider::Debug}) {
    interstitialAdmob.onClosed = {&hub, [&hub] { hub.SetInterstitialStatus(InterstitialStatus::IDLE); }};
    // A show that fails ends like one that was closed. Otherwise the PLAYING set by
    // ShowInterstitial would stay.
    interstitialAdmob.onFailedToShow = interstitialAdmob.onClosed;
    // Cleared at each opening, so that a reward earned in an earlier video cannot count for this
    // one.
    videoRewardAdmob.onOpened = {this, [this] { videoSeen = false; }};
    videoRewardAdmob.onEarnedReward = {this, [this] { videoSeen = true; }};
    videoRewardAdmob.onClosed = {this, &AdmobProvider::HandleVideoClosed};
    // FAILED also lets the next routine check request a video, since that check holds back while
    // the status is PLAYING.
    videoRewardAdmob.onFailedToShow = {&hub, [&hub] { hub.SetVideoRewardStatus(VideoRewardStatus::FAILED); }};
    StartService();
}

void AdmobProvider::StartService() {
    Log::Info("XXXXXXXXXX Created AdmobProvider");
    const auto afterForm = [](const std::string& error) {
        if (!error.empty()) return Log::Error("XXXXXXXXXX {}", error);
        if (!ConsentService::Get().CanRequestAds()) return;
        AdNetworks::Get().Initialize(AdNetwork::GoogleMobileAds, {}, [](const List<AdAdapterStatus>&) {
            Log::Info("XXXXXXXXXX Created AdmobProvider");
        });
    };
    ConsentService::Get().UpdateConsentInformation(false, [afterForm](const std::string& error) {
        // An update error goes straight to afterForm, which logs it and stops. The form's own
        // result arrives in the same place.
        error.empty() ? ConsentService::Get().LoadAndShowFormIfRequired(afterForm) : afterForm(error);
    });
}

void AdmobProvider::InitializeBanner(const std::string& id) {
    bannerID = id;
    Debug("ADMOB BANNER - Initializing Banner");
}

void AdmobProvider::ShowBanner(AnalyticsAdsPosition, AdsBannerPosition bannerPosition) {
    Debug("ADMOB BANNER - Requesting Banner");
    // An existing banner is reused at the same position. After Top, a call with Bottom finds the
    // positions different, destroys the banner and builds a new one at the bottom edge.
    if (bannerAdmob && bannerPosition == oldPositionBanner) {
        Debug("ADMOB BANNER - Unhiding existing Banner first");
        return bannerAdmob->Show();
    }
    if (bannerAdmob) {
        Debug("ADMOB BANNER - Destroying existing Banner first");
        DestroyBanner(false);
    }
    oldPositionBanner = bannerPosition;
    bannerAdmob = AdNetworks::Get().CreateAd(AdNetwork::GoogleMobileAds, AdFormat::Banner, bannerID);
    // The edge is chosen before loading. Any position but Top, Null included, gives the bottom
    // edge.
    bannerAdmob->edge = bannerPosition == AdsBannerPosition::Top ? AdEdge::Top : AdEdge::Bottom;
    bannerAdmob->on.opened = {this, &AdmobProvider::HandleBannerAdOpened};
    bannerAdmob->Load();
    bannerAdmob->Show();
}

void AdmobProvider::HideBanner() {
    if (bannerAdmob) bannerAdmob->Hide();
}

void AdmobProvider::DestroyBanner(bool) {
    Debug(bannerAdmob ? "ADMOB BANNER - Destroying Banner"
                      : "ADMOB BANNER - Trying to destroy Banner but no banner could be found...");
    bannerAdmob.reset();
}

void AdmobProvider::HandleBannerAdLeavingApplication() {
    Debug("ADMOB BANNER - CLICK");
    // The hub subscribes to this signal in InitializeProviders and counts the click there.
    quarnEngineAds.onAdClick.Dispatch();
}

void AdmobProvider::InitializeInterstitial(const std::string& id) {
    interstitialAdmob.adUnitId = id;
    if (id.empty()) return;
    Debug("ADMOB INTERSTITIAL - Initializing Interstitial");
    RequestInterstitial();
}

void AdmobProvider::RequestInterstitial() {
    Debug("ADMOB INTERSTITIAL - Requesting Interstitial");
    interstitialAdmob.Request();
}

void AdmobProvider::CheckRoutineInterstitial() {
    // Readiness is read before the request, so the line below tells what the check found. The slot
    // ignores a request while a load is under way.
    const bool ready = CheckReadyInterstitial();
    if (!ready) RequestInterstitial();
    Debug(fmt::format("ADMOB INTERSTITIAL - Routine check: {}", TrueOrFalse(ready)));
}

void AdmobProvider::ShowInterstitial(AnalyticsAdsPosition) {
    if (!CheckReadyInterstitial()) return;
    // Set before the show, so that the IDLE from a close or a failure comes after it and is not
    // overwritten.
    quarnEngineAds.SetInterstitialStatus(InterstitialStatus::PLAYING);
    Debug("ADMOB INTERSTITIAL - Showing Interstitial");
    interstitialAdmob.Show();
    RequestInterstitial();
}

void AdmobProvider::DestroyInterstitial() {
    Debug(interstitialAdmob.DestroyAd()
              ? "ADMOB INTERSTITIAL - Destroying Interstitial"
              : "ADMOB INTERSTITIAL - Trying to destroy Interstitial but no Interstitial could be found...");
}

void AdmobProvider::InitializeRewardedVideo(const std::string& id) {
    videoRewardAdmob.adUnitId = id;
    // Drops an ad held from an earlier initialization, so that CheckVideoReady() does not offer
    // it.
    videoRewardAdmob.DestroyAd();
    Debug("VIDEO REWARD - Initialized VideoReward");
    PreloadVideoReward();
}

void AdmobProvider::PreloadVideoReward() {
    Debug("ADMOB - Requesting Video Reward");
    videoRewardAdmob.Request();
}

void AdmobProvider::CheckRoutineRewardedVideo() {
    Debug(fmt::format("ADMOB - Routine check VIDEO REWARD: {}", TrueOrFalse(CheckVideoReady())));
    // Nothing is requested during playback, because the slot replaces the ad it holds as soon as a
    // new one has loaded.
    if (!CheckVideoReady() && quarnEngineAds.GetVideoRewardStatus() != VideoRewardStatus::PLAYING) PreloadVideoReward();
}

void AdmobProvider::ShowRewardedVideo(AnalyticsAdsPosition position) {
    if (!CheckVideoReady()) return;
    // Playing before the show starts, so that no outcome of the show is overwritten.
    ReportVideoStart(position);
    videoRewardAdmob.Show();
    Debug("ADMOB - Showing Video Reward");
}

void AdmobProvider::HandleVideoClosed() {
    // Requested directly, as the hub's status is still PLAYING until ReportVideoEnd sets the
    // outcome.
    PreloadVideoReward();
    ReportVideoEnd(videoSeen);
}

}  // namespace vallum
