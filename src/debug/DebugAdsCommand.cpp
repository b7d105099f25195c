/*
 * Logs what the ads hub reports and asks the engine to show test ads, one console command for
 * each. `Init` arranges for the two service handles to be filled. The checks use `quarnEngineAds`
 * and the shows use `quarnEngine`, so one group works without the other's service. A command whose
 * service is absent logs an error and goes no further.
 */
#include "ads/QuarnEngineAds.h"
#include "debug/CommandHolders.h"
#include "engine/core/Log.h"
#include "services/QuarnEngine.h"

namespace vallum {

/// Asks the ads hub what it has, and shows test ads through the mediation.
class DebugAdsCommand final : public AbstractCommanderHolder {
public:
    // The setters are handed over as callbacks, and a handle stays null until its setter has run,
    // so the commands test it at each press.
    void Init() override {
        QuarnInjector::the().TryOrDelegateInjection<QuarnEngine>({this, &DebugAdsCommand::SetEngine});
        QuarnInjector::the().TryOrDelegateInjection<QuarnEngineAds>({this, &DebugAdsCommand::SetAds});
    }

    void CMD_CheckAdsEnabled() {
        if (!HasHub()) return;
        Log::Info("Banners: {}Interestials: {}VideoRewards: {}", TrueOrFalse(quarnEngineAds->IsEnableBanners()),
                  TrueOrFalse(quarnEngineAds->IsEnableInterstitials()),
                  TrueOrFalse(quarnEngineAds->IsEnableVideoRewards()));
    }
    void CMD_CheckInterestial() {
        if (HasHub()) Log::Info("Interestial check: {}", TrueOrFalse(quarnEngineAds->CheckInterstitial()));
    }
    void CMD_CheckVideoReward() {
        if (HasHub()) Log::Info("Video reward check: {}", TrueOrFalse(quarnEngineAds->CheckVideoReward()));
    }
    void CMD_ShowInterstitial() { Show("Running an interestial", &QuarnEngine::ShowMediationInterstitial); }
    void CMD_ShowVideoReward() { Show("Running a video reward", &QuarnEngine::ShowMediationVideoReward); }
    void CMD_ShowBannerTop() { Show("Showing a banner on the top", &QuarnEngine::ShowMediationBanner); }
    void CMD_ShowBannerBottom() { Show("Showing a banner on the bottom", &QuarnEngine::ShowMediationBanner); }

    List<DebugCommand> Commands() override {
        return {
            Command("CheckAdsEnabled", &DebugAdsCommand::CMD_CheckAdsEnabled),
            Command("CheckInterestial", &DebugAdsCommand::CMD_CheckInterestial),
            Command("CheckVideoReward", &DebugAdsCommand::CMD_CheckVideoReward),
            Command("ShowInterstitial", &DebugAdsCommand::CMD_ShowInterstitial),
            Command("ShowVideoReward", &DebugAdsCommand::CMD_ShowVideoReward),
            Command("ShowBannerTop", &DebugAdsCommand::CMD_ShowBannerTop),
            Command("ShowBannerBottom", &DebugAdsCommand::CMD_ShowBannerBottom),
        };
    }

private:
    // The callback brings no argument, so the setter fetches the service from the injector itself.
    void SetEngine() { quarnEngine = Inject<QuarnEngine>(); }
    void SetAds() { quarnEngineAds = Inject<QuarnEngineAds>(); }

    // Logs the absence itself, which lets the checks simply stop on false.
    bool HasHub() const {
        if (!quarnEngineAds) Log::Error("There is no ads hub to ask");
        return quarnEngineAds;
    }

    // `show` points to a `QuarnEngine` method that takes the ad's position. The announcement is
    // logged before the engine is tested, so the log shows that the button worked even when no ad
    // can follow.
    template <class Operation>
    void Show(std::string_view announcement, Operation show) const {
        Log::Info(announcement);
        if (!quarnEngine) return Log::Error("Quarn Engine Reference is NULL");
        (*quarnEngine.*show)(AnalyticsAdsPosition::Testing);
    }

    Handle<QuarnEngine> quarnEngine;
    Handle<QuarnEngineAds> quarnEngineAds;
};

CommandHolder MakeDebugAdsCommand() {
    return std::make_shared<DebugAdsCommand>();
}

}  // namespace vallum
