/*
 * Holds the mediation settings and the controller that turns them into three ad formats. The
 * controller builds the formats when it starts, and until then its show and state methods answer
 * false instead of failing. The ids are read at that start, so later changes to them do not reach
 * formats already built.
 */
#pragma once

#include "ads/MediationFormats.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

/// The switches and ad-unit ids of Google's mediation, set on the engine's object. Each accessor reads one field alone:
/// the master switch is not folded in.
struct MediationConfiguration : Behaviour {
    bool enableMediation = true;
    bool enableBanners = true;
    bool enableInterstitials = true;
    bool enableVideoRewards = true;
    std::string bannerId;
    std::string interstitialId;
    std::string videoRewardId;

    bool IsMediationEnabled() const { return enableMediation; }
    bool IsVideoRewardEnabled() const { return enableVideoRewards; }
    bool IsInterstitialEnabled() const { return enableInterstitials; }
    bool IsBannerEnabled() const { return enableBanners; }
    const std::string& BannerId() const { return bannerId; }
    const std::string& InterstitialId() const { return interstitialId; }
    const std::string& VideoRewardId() const { return videoRewardId; }
};

/// Ads through Google Mobile Ads and its mediation adapters, which learn of the player's consent once, at the start.
class MediationController : public AbstractQuarnEngineComponent {
public:
    // Must be set before Initialize and before the enabled checks, since both dereference it
    // without a test.
    Handle<MediationConfiguration> mediationConfiguration;

    bool IsVideoRewardEnabled() const { return IsEnabled(&MediationConfiguration::enableVideoRewards); }
    bool IsInterstitialEnabled() const { return IsEnabled(&MediationConfiguration::enableInterstitials); }
    bool IsBannerEnabled() const { return IsEnabled(&MediationConfiguration::enableBanners); }

    // The usual entry: it starts the ads if that is already allowed and then gathers consent. The
    // other three are its later steps.
    void Initialize(bool acceptance);
    void InitializeConsent(bool acceptance);
    void InitializeAds(bool acceptance);
    void UpdateConsent(bool acceptance);

    bool ShowVideoReward() { return videoReward && videoReward->Show(); }
    bool IsVideoRewardPlaying() const { return videoReward && videoReward->isPlaying(); }
    bool IsVideoRewardCompleted() const { return videoReward && videoReward->isCompleted(); }
    // Not const, unlike the two state queries above, because asking with no ad held requests one.
    bool IsVideoRewardLoaded() { return videoReward && videoReward->IsLoaded(); }
    bool ShowInterstitial() { return interstitial && interstitial->Show(); }
    // True means that a banner was asked for, not that it has loaded.
    bool ShowBanner() { return banner && banner->Show(AdEdge::Bottom); }
    void HideBanner();

private:
    // The member pointer names the switch to test. With enableMediation true and enableBanners
    // false, IsBannerEnabled() gives false; with mediation off, all three do.
    bool IsEnabled(bool MediationConfiguration::*format) const {
        return mediationConfiguration->enableMediation && *mediationConfiguration.*format;
    }
    void FinishInitializing(const List<AdAdapterStatus>& adapters, bool acceptance);

    // Empty until InitializeAds passes its guard and the master switch, hence the test before each
    // use.
    std::optional<MediationVideoReward> videoReward;
    std::optional<MediationInterstitial> interstitial;
    std::optional<MediationBanner> banner;
    // Set once the networks have answered. Until then the INITIALIZING status keeps out a second
    // start.
    bool initialized_ = false;
};

}  // namespace vallum
