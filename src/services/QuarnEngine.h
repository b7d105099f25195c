/*
 * Declares the object at which the game and its outside services meet. The game calls its methods,
 * which lead on to the components held in the handles, and components such as Play Games keep a
 * pointer back to it for the log, the shared settings and the state of the start-up. The handles
 * are public and shared, so the start-up has to fill them before anything reads them. Work that
 * ends later, such as a video or a cloud operation, is followed by polling a getter.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/text/DateTime.h"
#include "services/ServiceEnums.h"

namespace vallum {

// Only handles to these types appear below, so their names are enough here, and a change inside a
// component does not rebuild every user of this header. A source that calls into one of them
// includes its header itself.
class AbstractQuarnEngineComponent;
class LocalNotificationsManager;
class MediationController;
class QuarnEngineFirebase;
class QuarnEngineGameCenter;
class QuarnEngineGeoLocation;
class QuarnEngineGPG;
class QuarnEngineIAP;
class QuarnEnginePrivacy;
class QuarnEngineRemoteConfigRetriever;
class QuarnEngineSocial;
class QuarnEngineTimeRetriever;
class RateServerRetriever;
class X3MMediationController;
struct QuarnEngineConfiguration;
struct QuarnEngineGameCenterConfiguration;
struct QuarnEngineGPGConfiguration;
struct QuarnEngineIAPConfiguration;
struct QuarnEngineRateServerConfiguration;
struct QuarnEngineShareConfiguration;

/// The platform layer. It takes the game from the splash scene through consent, sign-in and the start of its
/// components into the first game scene, and from then on is the game's one way to every outside service.
/// It survives every scene load; find it with `Inject<QuarnEngine>()`.
class QuarnEngine : public Behaviour {
public:
    using Mediator = vallum::Mediator;
    using CloudStatus = vallum::CloudStatus;

    static constexpr auto GPG_ERROR_WINDOW_PATH = "Windows/CloudSave/CanvasCloudSaveConnectionError";
    // One flag for the whole program, separate from `enableDebug` in the configuration, which is
    // the one that the debug lines at the end go by.
    static inline bool enableDebug = false;

    Handle<Object> quarnEngineConfigGeneral;
    Handle<Object> quarnEngineConfigAndroid;
    Handle<Object> quarnEngineConfigIos;

    // Its `timeOut` is read each time Play Games starts to wait for a sign-in, so this has to be
    // set before the first one.
    Handle<QuarnEngineConfiguration> quarnEngineConfiguration;
    Handle<QuarnEngineGPGConfiguration> quarnEngineGPGConfiguration;
    Handle<QuarnEngineGameCenterConfiguration> quarnEngineGameCenterConfiguration;
    Handle<QuarnEngineIAPConfiguration> quarnEngineIAPConfiguration;
    Handle<QuarnEngineRateServerConfiguration> quarnEngineRateServerConfiguration;
    Handle<QuarnEngineShareConfiguration> quarnEngineShareConfiguration;

    Handle<MediationController> mediationController;
    Handle<X3MMediationController> _X3MMediationController;
    // Without Play services this is never initialized, and a sign-in asked of it then ends at once
    // as an error.
    Handle<QuarnEngineGPG> quarnEngineGPG;
    Handle<QuarnEngineGameCenter> quarnEngineGameCenter;
    Handle<LocalNotificationsManager> quarnEngineLocalNotifications;
    // Is given the geolocation component at its own start and reads the country from it at each ad
    // event, so a country that is found late still reaches the events after it.
    Handle<QuarnEngineFirebase> quarnEngineFirebase;
    Handle<QuarnEngineSocial> quarnEngineSocial;
    Handle<QuarnEngineGeoLocation> quarnEngineGeoLocation;
    Handle<RateServerRetriever> rateServerRetriever;
    Handle<QuarnEngineTimeRetriever> quarnEngineTimeRetriever;
    Handle<QuarnEngineIAP> quarnEngineIAP;
    Handle<QuarnEnginePrivacy> quarnEnginePrivacy;
    Handle<QuarnEngineRemoteConfigRetriever> quarnEngineRemoteConfigRetriever;

    /// The started components, in the order of starting.
    List<Handle<AbstractQuarnEngineComponent>> engineComponents;
    /// Until the first game scene is activated.
    bool initializing = true;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The start-up.
    void Initialize(Object* privacyWindow = nullptr);
    void TryGPGConnection(bool firstTry);
    void InitializeComponents(bool hasGPG);
    bool IsPlayServicesAvailable() const;
    void AddPlayTime(float timeInSeconds);
    Handle<QuarnEngineConfiguration> QuarnEngineConfig() const { return quarnEngineConfiguration; }

    // Ads. After a video was shown, poll `IsVideoRewardPlaying` and then ask `IsVideoRewardCompleted`.
    Mediator UserMediator() const { return userMediator_; }
    void InitializeMediator(bool fromRemote);
    void UpdateMediator();
    bool ShowMediationVideoReward(AnalyticsAdsPosition position);
    bool ShowAdmobVideoReward(AnalyticsAdsPosition position);
    bool ShowX3MVideoReward(AnalyticsAdsPosition position);
    bool IsVideoRewardPlaying() const;
    bool IsVideoRewardCompleted() const;
    bool IsVideoRewardLoaded();
    bool ShowMediationInterstitial(AnalyticsAdsPosition position);
    bool ShowAdmobInterstitials(AnalyticsAdsPosition position);
    bool ShowX3MInterstitial(AnalyticsAdsPosition position);
    void ShowMediationBanner(AnalyticsAdsPosition position);
    void ShowAdmobBanner(AnalyticsAdsPosition position);
    void ShowX3MBanner(AnalyticsAdsPosition position);
    void HideMediationBanner();
    void HideAdmobBanner();
    void HideX3MBanner();

    // Sign-in, achievements and the leaderboard.
    ComponentStatus GetStatusGooglePlayGames() const;
    // On Play Games, a sign-in that succeeds after the start-up only sets the component's status.
    // The cloud progress is not read until a load is asked for.
    void GameServicesLogIn();
    // Tell a signed-in player by this and not by the component's status: signing out of Play Games
    // leaves that status as it was.
    bool GameServicesIsLogged() const;
    void GooglePlayGamesLogOut();
    void GooglePlayGamesLogInOut();
    // The index is a position in the configuration's `leaderboardID`, so 0 is the first board
    // listed, and it must lie within that list. With `logAnyway`, a player who is not signed in to
    // Play Games gets the sign-in, but the board does not open after it.
    void ShowLeaderboard(int leaderIndex, bool logAnyway);
    // On Play Games the number goes out as the score itself, despite its name: no sum is kept. It
    // is dropped if the player is not signed in.
    void SubmitToLeaderboard(std::int64_t scoreToAdd, int leaderIndex);
    void ShowAchievement();
    // Dropped on Play Games if the player is not signed in, unlike the steps of
    // `IncrementAchievement`.
    void UnlockAchievement(int achievementIndex);
    // `amount` is the number of steps to add, not the new total. Play Games stores the steps until
    // the service confirms them, so they outlast a failed request and a restart.
    void IncrementAchievement(int achievementIndex, int amount);

    // The cloud. Every operation ends in a final `GetCloudStatus`.
    void AutoSave();
    bool CheckAutoSave() const;
    void CloudSaveGame(std::string_view savedGame = {});
    void CloudLoadGame();
    CloudStatus GetCloudStatus() const;
    std::string GetCloudText() const;
    void DeleteSave();

    // Server time.
    ComponentStatus GetStatusTimeRetriever() const;
    double GetTimeStamp() const;
    DateTime ParseTimeStamp(double timeStamp) const;
    DateTime GetServerTime() const;
    void UpdateTime(bool overwrite);

    // Notifications.
    ComponentStatus GetStatusLocalNotifications() const;
    void SetNotification(int timeInSeconds, const std::string& title, const std::string& body, int id);
    void SetRepeatNotification(int timeInSeconds, int timeRepeatInSeconds, const std::string& title,
                               const std::string& body, int id);
    void CancelNotification(int id);
    void CancelAllNotifications();

    // Purchases.
    ComponentStatus GetStatusIAPs() const;
    // The index is a position in the configuration's `nameIAP`, `skuIAP` and `productTypes`, which
    // describe one product at the same place in each.
    void PurchaseIAP(int IAPIndex);
    /// Refuses a name that the catalogue lacks, where `GetIAPIndexByName` would give the last product.
    void PurchaseByName(const std::string& IAPName);
    // A result does not prove that the name exists: in a catalogue of four products, an unknown
    // name gives 3, just as the fourth name does.
    int GetIAPIndexByName(const std::string& IAPName) const;
    double GetIAPPriceDec(const std::string& IAPName) const;
    std::string GetIAPPriceSymbol(const std::string& IAPName) const;
    std::string GetIAPPrice(const std::string& IAPName) const;
    std::string GetIAPPrice(int indexIAP) const;
    void SetPrices();

    // Sharing, links and privacy.
    void ShareAllMedia();
    void RateApp();
    void MoreGames();
    void FacebookPage();
    void WebPage();
    void ShowPrivacyPolicy();
    void ShowPostAgreement();

    // Remote values.
    ComponentStatus GetStatusGeoLocation() const;
    std::string GetCountryCode() const;
    ComponentStatus GetStatusRateServer() const;
    int GetWaveStart() const;
    int GetWaveFlag() const;
    ComponentStatus GetStatusJsonRetriever() const;

    // Analytics.
    ComponentStatus GetStatusAnalytics() const;
    // Before the analytics component has started, Firebase gets nothing, while Flurry is sent the
    // name later if it has a key.
    void SendAnalyticCustom(const std::string& name);
    void SendAnalyticCustom(const std::string& name, const std::string& parameter, const std::string& value);
    // Goes to Firebase alone and is not queued, so an ad reported before the analytics component
    // has started is not counted.
    void SendAnalyticAd(AnalyticsAdsType adType, AnalyticsAdsAction adAction, AnalyticsAdsPosition adPosition,
                        AnalyticsAdsProvider adProvider);
    // Becomes one `StoreBuys` event, with the group as the parameter's name and the id, as text,
    // as its value.
    void SendAnalyticStore(AnalyticsStore storeGroup, int storeID);

    // Lines that reach the log only with the configuration's `enableDebug`.
    void PostDebugInfo(std::string_view textToPost) const;
    // Components report their failures here, so with debugging off a failed one may show only in
    // its status.
    void PostDebugError(std::string_view textToPost) const;

private:
    void ReferenceComponents();
    void HandleGPGCloudLoad();
    void InitializeStoreServices();
    Routine LoadNextLevelAsync();
    void UpdateSplashScreen(float percentageLoaded);
    void ShowCloudLoad();
    void HideCloudLoad();
    void HideCloudLoadSoon();
    void ShowPopupError();

    void ChooseMediator();
    bool IsX3MStarted(std::string_view operation) const;
    void ReportImpression(AnalyticsAdsType type, AnalyticsAdsPosition position, const std::string& event);
    bool HasGooglePlayGames() const;

    // Stays `NONE` until a mediator is chosen, so `UserMediator` can return `NONE` early in the
    // start-up.
    Mediator userMediator_ = Mediator::NONE;
    bool isDuplicate_ = false;
};

}  // namespace vallum
