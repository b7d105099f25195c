#pragma once

#include "engine/scene/Object.h"
#include "host/Store.h"

// The settings of the platform layer. The splash scene fills them in, on three children of the engine's object.

namespace vallum {

class Image;
class Label;

struct QuarnEngineConfiguration : Behaviour {
    bool enableDebug = false;
    /// Seconds after which a component is no longer waited for, and that the loading lasts at least.
    float timeOut = 10;
    float timeMin = 1;

    std::string webPrivacyPolicy;
    std::string facebookPage;
    std::string webPage;
    std::string googlePlayCompanyID;

    bool enableGeoLocation = true;
    bool debugGeoLocation = false;
    bool enableLocalNotifications = true;
    bool debugLocalNotifications = false;
    bool enableTimeRetriever = true;
    bool debugTimeRetriever = false;
    bool enableFirebaseAnalytics = true;
    bool enableFirebaseMessaging = true;
    bool debugFirebase = false;

    std::string nameFirstGameScreen;
    Handle<Image> imageLoadingSplashScreen;
    Handle<Label> textLoadingSplashScreen;
    Handle<Object> objectLoadingBar;
    Handle<Object> objectCloudLoad;
    Handle<Object> objectCloudInfo;
};

struct QuarnEngineGPGConfiguration : Behaviour {
    bool enableGooglePlayGames = false;
    bool debugGooglePlayGames = false;
    bool googlePlayGamesSilentLogIn = false;
    List<std::string> leaderboardID;
    List<std::string> achievementsID;
    bool enableCloudSaving = false;
};

struct QuarnEngineGameCenterConfiguration : Behaviour {
    bool enableGameCenter = true;
    bool debugGameCenter = false;
    List<std::string> leaderboardID;
    List<std::string> achievementsID;
};

struct QuarnEngineIAPConfiguration : Behaviour {
    bool enableIAP = true;
    bool debugIAP = false;
    /// The catalogue: purchase name, store id and type by index.
    List<std::string> nameIAP;
    List<std::string> skuIAP;
    List<ProductType> productTypes;
};

struct QuarnEngineRateServerConfiguration : Behaviour {
    bool enableRateServerRetriever = true;
    bool debugRateServerRetriever = false;
    std::string rateServer;
};

struct QuarnEngineShareConfiguration : Behaviour {
    /// Translation keys.
    std::string titleShare = "This is the share title";
    std::string bodyShare = "This is the share body";
};

}  // namespace vallum
