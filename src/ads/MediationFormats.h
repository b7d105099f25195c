#pragma once

#include "ads/AdStates.h"
#include "ads/MobileAdSlot.h"

// The three formats of the Google Mobile Ads mediation. None has a timer: an ad is requested when one is found missing.

namespace vallum {

class MediationVideoReward : public Entity {
public:
    using States = AdStates;

    explicit MediationVideoReward(std::string adUnitId);

    void Request();
    bool Show();
    bool IsLoaded();
    bool isPlaying() const { return state == States::PLAYING; }
    bool isCompleted() const { return state == States::COMPLETED; }

private:
    void End(States outcome);

    MobileAdSlot rewardedAd;
    bool videoSeen = false;
    States state = States::IDLE;
};

class MediationInterstitial {
public:
    explicit MediationInterstitial(std::string adUnitId);

    void Request();
    bool Show();

private:
    MobileAdSlot interstitial;
};

class MediationBanner {
public:
    explicit MediationBanner(std::string unitId) : adUnitId(std::move(unitId)) {}

    void Request();
    bool Show(AdEdge position);
    void Hide();

private:
    std::string adUnitId;
    std::unique_ptr<Ad> bannerView;
};

}  // namespace vallum
