/*
 * Sends the game's ad calls to one of two mediation controllers. ChooseMediator sets userMediator_
 * from the game balance, and the public show, hide and query methods branch on it to the X3M or
 * the AdMob side. InitializeMediator must have started the chosen controller before ads can be
 * expected. Rewarded videos and interstitials return whether an ad was requested successfully, and
 * impressions are reported only after that point.
 */
#include "ads/MediationController.h"
#include "ads/X3MMediationController.h"
#include "data/ConfigPrefsController.h"
#include "data/GameBalance.h"
#include "engine/core/Log.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineFirebase.h"
#include "services/QuarnEnginePrivacy.h"

namespace vallum {

void QuarnEngine::InitializeMediator(bool fromRemote) {
    // The local balance is ignored because x3m_enabled may differ in the remote one, and the
    // choice decides which controller gets started.
    if (!fromRemote) return Log::Info("Local Game Balance Fetched... Waiting for Remote Game Balance...");
    Log::Info("Remote Game Balance Fetched... Initializing Mediators...");

    // Comes first, since the analytics property and the branch below both read userMediator_.
    ChooseMediator();
    // The property is sent only if analytics is already running; otherwise this method skips it
    // and goes on with the mediator.
    if (GetStatusAnalytics() == ComponentStatus::INITIALIZED) {
        quarnEngineFirebase->SetUserProperty("MEDIATOR", NameOf(userMediator_));
    }
    Log::Info("Initializing {} Mediator", NameOf(userMediator_));
    if (userMediator_ == Mediator::X3M) {
        _X3MMediationController->Initialize(quarnEnginePrivacy->savedAcceptance());
        engineComponents.push_back(_X3MMediationController);
    } else {
        mediationController->Initialize(quarnEnginePrivacy->savedAcceptance());
        engineComponents.push_back(mediationController);
    }
}

// Reads the flag again and hands the saved acceptance to the chosen controller. It does not
// initialize a controller or add one to engineComponents.
void QuarnEngine::UpdateMediator() {
    ChooseMediator();
    Log::Info("Updating {} Mediator", NameOf(userMediator_));
    if (userMediator_ == Mediator::X3M) {
        _X3MMediationController->UpdateConsent(quarnEnginePrivacy->savedAcceptance());
    } else {
        mediationController->UpdateConsent(quarnEnginePrivacy->savedAcceptance());
    }
}

void QuarnEngine::ChooseMediator() {
    const bool x3mEnabled = ConfigPrefsController::gameBalance.x3m_enabled;
    Log::Info("X3M Enabled: {}", TrueOrFalse(x3mEnabled));
    userMediator_ = x3mEnabled ? Mediator::X3M : Mediator::ADMOB;
}

// Logs the operation and the controller's state before answering, which leaves a trace when an ad
// is refused. ShowX3MBanner asks the controller directly and so logs nothing.
bool QuarnEngine::IsX3MStarted(std::string_view operation) const {
    Log::Info("MEDIATION: {}", operation);
    Log::Info("MEDIATION: _X3MMediationController.IsReady: {}", TrueOrFalse(_X3MMediationController->Initialized()));
    return _X3MMediationController->Initialized();
}

// Sends two records for one impression: the custom event named by the caller and the typed ad
// event. Callers use it after the show call, so that refused ads are not counted.
void QuarnEngine::ReportImpression(AnalyticsAdsType type, AnalyticsAdsPosition position, const std::string& event) {
    SendAnalyticCustom(event);
    SendAnalyticAd(type, AnalyticsAdsAction::Impression, position, AnalyticsAdsProvider::Mediation);
}

bool QuarnEngine::ShowMediationVideoReward(AnalyticsAdsPosition position) {
    if (userMediator_ == Mediator::X3M) return ShowX3MVideoReward(position);
    // A mediator that is neither X3M nor ADMOB gives false, as in the other methods of this shape.
    return userMediator_ == Mediator::ADMOB && ShowAdmobVideoReward(position);
}

bool QuarnEngine::ShowAdmobVideoReward(AnalyticsAdsPosition position) {
    MediationController& ads = *mediationController;
    // The order matters: ShowVideoReward comes last because it acts, and the short circuit keeps
    // it from running while videos are disabled or one is already playing.
    if (!ads.IsVideoRewardEnabled() || ads.IsVideoRewardPlaying() || !ads.ShowVideoReward()) return false;
    ReportImpression(AnalyticsAdsType::VideoReward, position, "VideoReward_Impression");
    return true;
}

bool QuarnEngine::ShowX3MVideoReward(AnalyticsAdsPosition position) {
    if (!IsX3MStarted("ShowX3MVideoReward")) return false;
    const bool ready = _X3MMediationController->IsRewardedReady();
    Log::Info("MEDIATION: _X3MMediationController.IsRewardedReady(): {}", TrueOrFalse(ready));
    if (!ready) return false;
    Log::Info("MEDIATION: _X3MMediationController.ShowRewarded()");
    // No result is read from this call, so true means that an ad was ready and its display was
    // requested. Whether it is playing or completed is asked through IsVideoRewardPlaying and
    // IsVideoRewardCompleted.
    _X3MMediationController->ShowRewarded({});
    ReportImpression(AnalyticsAdsType::VideoReward, position, "VideoReward_Impression");
    return true;
}

bool QuarnEngine::IsVideoRewardPlaying() const {
    if (userMediator_ == Mediator::X3M) return _X3MMediationController->IsVideoRewardPlaying();
    return userMediator_ == Mediator::ADMOB && mediationController->IsVideoRewardPlaying();
}

bool QuarnEngine::IsVideoRewardCompleted() const {
    if (userMediator_ == Mediator::X3M) return _X3MMediationController->IsVideRewardCompleted();
    return userMediator_ == Mediator::ADMOB && mediationController->IsVideoRewardCompleted();
}

bool QuarnEngine::IsVideoRewardLoaded() {
    if (userMediator_ == Mediator::X3M) return _X3MMediationController->IsRewardedReady();
    return userMediator_ == Mediator::ADMOB && mediationController->IsVideoRewardLoaded();
}

bool QuarnEngine::ShowMediationInterstitial(AnalyticsAdsPosition position) {
    if (userMediator_ == Mediator::X3M) return ShowX3MInterstitial(position);
    return userMediator_ == Mediator::ADMOB && ShowAdmobInterstitials(position);
}

bool QuarnEngine::ShowAdmobInterstitials(AnalyticsAdsPosition position) {
    if (!mediationController->IsInterstitialEnabled() || !mediationController->ShowInterstitial()) return false;
    // This path sends one custom event more than ShowX3MInterstitial: "ad_interstitial" here, then
    // "Interstitial_Impression" and the typed ad event from ReportImpression.
    SendAnalyticCustom("ad_interstitial");
    ReportImpression(AnalyticsAdsType::Interstitial, position, "Interstitial_Impression");
    return true;
}

bool QuarnEngine::ShowX3MInterstitial(AnalyticsAdsPosition position) {
    if (!IsX3MStarted("ShowX3MInterstitial")) return false;
    const bool ready = _X3MMediationController->IsInterstitialReady();
    Log::Info("MEDIATION: _X3MMediationController.IsInterstitialReady(): {}", TrueOrFalse(ready));
    // An interstitial that is not ready is refused without an impression, and the caller learns of
    // it from the false result.
    if (!ready) return false;
    Log::Info("MEDIATION: _X3MMediationController.ShowInterstitial()");
    _X3MMediationController->ShowInterstitial({});
    ReportImpression(AnalyticsAdsType::Interstitial, position, "Interstitial_Impression");
    return true;
}

void QuarnEngine::ShowMediationBanner(AnalyticsAdsPosition position) {
    if (userMediator_ == Mediator::X3M) ShowX3MBanner(position);
    if (userMediator_ == Mediator::ADMOB) ShowAdmobBanner(position);
}

void QuarnEngine::ShowAdmobBanner(AnalyticsAdsPosition position) {
    // The caller gets no result. If banners are disabled or ShowBanner answers false, the method
    // ends without an impression.
    if (!mediationController->IsBannerEnabled() || !mediationController->ShowBanner()) return;
    ReportImpression(AnalyticsAdsType::Banner, position, "ad_banner");
}

void QuarnEngine::ShowX3MBanner(AnalyticsAdsPosition position) {
    if (!_X3MMediationController->Initialized()) return;
    // Nothing is read back from the controller here, so each call after initialization reports an
    // impression.
    _X3MMediationController->ShowBanner();
    ReportImpression(AnalyticsAdsType::Banner, position, "ad_banner");
}

// Reaches only the controller that userMediator_ names at this moment, and reports nothing to
// analytics.
void QuarnEngine::HideMediationBanner() {
    if (userMediator_ == Mediator::X3M) HideX3MBanner();
    if (userMediator_ == Mediator::ADMOB) HideAdmobBanner();
}

void QuarnEngine::HideAdmobBanner() {
    mediationController->HideBanner();
}

void QuarnEngine::HideX3MBanner() {
    _X3MMediationController->HideBanner();
}

}  // namespace vallum
