#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "services/ServiceEnums.h"

namespace vallum {

class Label;
class QuarnEngine;

/// A panel for trying out the platform layer: a status line for each of five components, and a button for each service.
class ExampleScript : public Behaviour {
public:
    /// By `ComponentStatus`.
    Array<Color, 5> statusColors;
    Handle<Label> dataTextGeoLocation;
    Handle<Label> dataTextRateServer;
    Handle<Label> dataTextNotifications;
    Handle<Label> dataTextTimeRetriever;
    Handle<Label> dataTextFirebaseAnalytics;
    Handle<Label> textVideoRewardStatus;
    Handle<Label> textCloudStatus;

    void OnCreate() override;
    void SetStatus();

    void ButtonLeaderboard();
    void ButtonAchievements();
    void ButtonGPLogOut();
    void ButtonGPLogIn();
    void ButtonFacebookPage();
    void ButtonWebPage();
    void ButtonShareAllMedia();
    void ButtonRateApp();
    void ButtonMoreGames();
    /// The first of these two that is pressed is the only one that acts.
    void ButtonSaveGame();
    void ButtonLoadGame();
    void ButtonShowBanner() { RefuseAds(); }
    void ButtonHideBanner() { RefuseAds(); }
    void ButtonShowInterstitial() { RefuseAds(); }
    void ButtonShowVideo() { RefuseAds(); }

private:
    [[noreturn]] static void RefuseAds();
    void ShowStatus(Label& line, ComponentStatus status, const std::string& whenInitialized = "INITIALIZED") const;

    Handle<QuarnEngine> quarnEngine;
    bool isWaitingForCloud = false;
};

/// Makes the panel's logo pulse.
class ExampleAnimationLogo : public Behaviour {
public:
    void OnStart() override;
};

}  // namespace vallum
