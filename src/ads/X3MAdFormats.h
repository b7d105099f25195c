#pragma once

#include "ads/AdStates.h"
#include "engine/scene/Object.h"
#include "host/AdNetworks.h"

namespace vallum {

/// One full-screen placement of the X3M service. It loads again after every show, and after a failed load with a
/// wait that doubles each time.
class FullScreenAdFormat : public Entity {
public:
    /// `host` runs the waits.
    FullScreenAdFormat(Behaviour& host, AdFormat format, std::string placementId);

    void Load();
    bool IsReady() const { return ad_ && ad_->IsReady(); }
    /// Of the last load; 0 while loading.
    double Ecpm() const { return ecpm_; }

protected:
    /// Whether the ad was shown, and whether the reward was earned.
    using Finished = Callback<bool, bool>;

    void Play(Finished onFinished);

    AdStates state_ = AdStates::IDLE;

private:
    void HandleLoaded(std::optional<double> ecpm);
    void Finish(bool shown);
    void RetryLoad();
    static Routine After(float seconds, Callback<> call);

    Handle<Behaviour> host_;
    AdFormat format_;
    std::string placementId_;
    std::unique_ptr<Ad> ad_;
    double ecpm_ = 0;
    bool hasEarnedReward_ = false;
    Finished onFinished_;
    int retryAttempt_ = 0;
    Handle<RunningRoutine> retry_;
};

class RewardedAdFormat : public FullScreenAdFormat {
public:
    RewardedAdFormat(Behaviour& host, std::string placementId)
        : FullScreenAdFormat(host, AdFormat::Rewarded, std::move(placementId)) {}

    void Show(Finished onFinished) { Play(std::move(onFinished)); }
    bool isPlaying() const { return state_ == AdStates::PLAYING; }
    bool isCompleted() const { return state_ == AdStates::COMPLETED; }
};

class InterstitialAdFormat : public FullScreenAdFormat {
public:
    InterstitialAdFormat(Behaviour& host, std::string placementId)
        : FullScreenAdFormat(host, AdFormat::Interstitial, std::move(placementId)) {}

    void Show(Callback<bool> onFinished) {
        Play([onFinished](bool shown, bool) { onFinished(shown); });
    }
};

/// The banner at the bottom of the screen.
class BannerAdFormat {
public:
    explicit BannerAdFormat(const std::string& placementId);

    void Load() { banner_->Load(); }
    void Show() { banner_->Show(); }
    void Hide() { banner_->Hide(); }

private:
    std::unique_ptr<Ad> banner_;
};

}  // namespace vallum
