/*
 * Assembles the object that carries the platform layer. Its settings are spread over three
 * children, one general and one for each mobile platform, while the service components and the ad
 * settings sit on the root. Flags, links and ad ids come from Settings, products from the store's
 * listing and achievement ids from the shared table. AddQuarnEngine ties this together and returns
 * the general settings, so that the splash scene can add its loading parts to them.
 */
#include "ads/MediationController.h"
#include "ads/X3MMediationController.h"
#include "content/economy/EconomyContent.h"
#include "content/startup/Achievements.h"
#include "content/startup/StartupContent.h"
#include "engine/storage/Settings.h"
#include "host/WebClient.h"
#include "services/LocalNotificationsManager.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"
#include "services/QuarnEngineFirebase.h"
#include "services/QuarnEngineGPG.h"
#include "services/QuarnEngineGeoLocation.h"
#include "services/QuarnEngineIAP.h"
#include "services/QuarnEnginePrivacy.h"
#include "services/QuarnEngineRemoteConfigRetriever.h"
#include "services/QuarnEngineSocial.h"
#include "services/QuarnEngineTimeRetriever.h"
#include "services/RateServerRetriever.h"

namespace vallum {
namespace {

// Copies the settings once, when the object is built; a later change in Settings does not reach
// the component through here.
QuarnEngineConfiguration& AddGeneralSettings(Object& holder) {
    auto& general = holder.Add<QuarnEngineConfiguration>();
    general.nameFirstGameScreen = "MainScene";
    general.enableDebug = Settings::GetBool("services.debug");
    general.enableTimeRetriever = Settings::GetBool("services.serverTime");
    general.enableFirebaseAnalytics = Settings::GetBool("services.analytics");
    general.enableLocalNotifications = Settings::GetBool("services.notifications");
    general.webPrivacyPolicy = Settings::GetString("links.privacyPolicy");
    general.facebookPage = Settings::GetString("links.facebookPage");
    general.webPage = Settings::GetString("links.webPage");
    general.googlePlayCompanyID = Settings::GetString("links.developerId");
    return general;
}

void AddPlayGamesSettings(Object& holder) {
    auto& games = holder.Add<QuarnEngineGPGConfiguration>();
    games.enableGooglePlayGames = Settings::GetBool("services.signIn");
    games.enableCloudSaving = Settings::GetBool("services.cloudSaving");
    games.googlePlayGamesSilentLogIn = true;
    games.leaderboardID = {"waves"};
    // Keeps the table's order, because achievements are reported by index: 0 is "model_province"
    // and 18 is "wave_1000". Reordering the table would shift what an index means.
    for (const Achievement& achievement : kAchievements) games.achievementsID.push_back(achievement.id);
}

/// What each platform has a copy of.
void AddPlatformSettings(Object& holder) {
    auto& purchases = holder.Add<QuarnEngineIAPConfiguration>();
    purchases.enableIAP = Settings::GetBool("services.purchases");
    // The three lists run in parallel: entry i of each describes the same product, so they must
    // grow together.
    for (const Product& product : Store::Listing()) {
        purchases.nameIAP.push_back(product.definition.id);
        purchases.skuIAP.push_back(product.definition.storeId);
        purchases.productTypes.push_back(product.definition.type);
    }
    holder.Add<QuarnEngineRateServerConfiguration>().rateServer = WebAddress("https", "web.rateHost", "/rate");
    auto& share = holder.Add<QuarnEngineShareConfiguration>();
    share.titleShare = "SERVICES/share_title";
    share.bodyShare = "SERVICES/share_body";
}

MediationConfiguration& AddMediationSettings(Object& holder) {
    auto& mediation = holder.Add<MediationConfiguration>();
    mediation.bannerId = Settings::GetString("ads.bannerId");
    mediation.interstitialId = Settings::GetString("ads.interstitialId");
    mediation.videoRewardId = Settings::GetString("ads.videoRewardId");
    return mediation;
}

// Folds over the comma operator, so the components are added one by one in the order in which they
// are listed.
template <class... Component>
void AddAll(Object& object) {
    (object.Add<Component>(), ...);
}

}  // namespace

QuarnEngineConfiguration& AddQuarnEngine() {
    Object& root = Object::Create("QuarnEngine");
    auto& engine = root.Add<QuarnEngine>();
    // These links must be set before the helpers below, which reach the children through them.
    engine.quarnEngineConfigGeneral = root.AddChild("General");
    engine.quarnEngineConfigAndroid = root.AddChild("Android");
    engine.quarnEngineConfigIos = root.AddChild("iOS");

    // Sign-in settings differ by platform, while purchases, rate server and sharing are added to
    // both children as separate components.
    AddPlayGamesSettings(*engine.quarnEngineConfigAndroid);
    AddPlatformSettings(*engine.quarnEngineConfigAndroid);
    engine.quarnEngineConfigIos->Add<QuarnEngineGameCenterConfiguration>();
    AddPlatformSettings(*engine.quarnEngineConfigIos);

    // The right side of an assignment is evaluated first, so the ad settings are already on the
    // root when the controller is added.
    root.Add<MediationController>().mediationConfiguration = AddMediationSettings(root);
    auto& balance = root.Add<QuarnEngineRemoteConfigRetriever>();
    balance.RoulettePrizesArrays = RoulettePrizeTemplates();
    balance.forceLocalConfig = Settings::GetBool("services.forceLocalBalance");
    // Both platform children are filled by now, but the general settings follow only below, so
    // none of these components can count on them while it is being added.
    AddAll<X3MMediationController, QuarnEngineGPG, QuarnEngineGameCenter, LocalNotificationsManager,
           QuarnEngineFirebase, QuarnEngineSocial, QuarnEngineGeoLocation, RateServerRetriever,
           QuarnEngineTimeRetriever, QuarnEngineIAP, QuarnEnginePrivacy, CrashReporters>(root);
    return AddGeneralSettings(*engine.quarnEngineConfigGeneral);
}

}  // namespace vallum
