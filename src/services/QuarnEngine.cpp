/*
 * Acts as the single front for the platform services: callers ask here, and the call goes on to
 * the component that does the work. Configuration switches decide whether some requests go through
 * at all, notably those for Google Play Games, the server time and debug output. Apart from
 * forwarding, the logic lies in the autosave, which combines a time counter with the tutorial's
 * progress, and in the server time, which is put together from a time stamp and an offset. The
 * component handles must be set before any of these methods is used.
 */
#include "services/QuarnEngine.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Log.h"
#include "engine/text/Translation.h"
#include "services/LocalNotificationsManager.h"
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

bool QuarnEngine::HasGooglePlayGames() const {
    // The switch that the login, leaderboard and achievement calls below test first; when it is
    // off they do nothing.
    return quarnEngineGPGConfiguration->enableGooglePlayGames;
}

ComponentStatus QuarnEngine::GetStatusGooglePlayGames() const {
    return quarnEngineGPG->status();
}

void QuarnEngine::GameServicesLogIn() {
    if (!HasGooglePlayGames()) return;
    Log::Info("login gpg");
    // Whether the login may be silent comes from the configuration, whereas
    // GooglePlayGamesLogInOut passes a fixed false.
    quarnEngineGPG->LogIn(quarnEngineGPGConfiguration->googlePlayGamesSilentLogIn);
}

bool QuarnEngine::GameServicesIsLogged() const {
    // The switch is tested first, so with Google Play Games disabled the answer is false without
    // asking the component. The pause menu then shows its signed-out state.
    return HasGooglePlayGames() && quarnEngineGPG->IsAuthenticated();
}

void QuarnEngine::GooglePlayGamesLogOut() {
    quarnEngineGPG->LogOff();
}

void QuarnEngine::GooglePlayGamesLogInOut() {
    quarnEngineGPG->LogInOff(false);
}

void QuarnEngine::ShowLeaderboard(int leaderIndex, bool logAnyway) {
    // With logAnyway the decision about a signed-out player is left to the component; this method
    // only checks the switch.
    if (HasGooglePlayGames()) quarnEngineGPG->ShowLeaderboard(leaderIndex, logAnyway);
}

void QuarnEngine::SubmitToLeaderboard(std::int64_t scoreToAdd, int leaderIndex) {
    if (HasGooglePlayGames()) quarnEngineGPG->SubmitToLeaderboard(scoreToAdd, leaderIndex);
}

void QuarnEngine::ShowAchievement() {
    if (HasGooglePlayGames()) quarnEngineGPG->ShowAchievement(true);
}

void QuarnEngine::UnlockAchievement(int achievementIndex) {
    if (HasGooglePlayGames()) quarnEngineGPG->UnlockAchievement(achievementIndex);
}

void QuarnEngine::IncrementAchievement(int achievementIndex, int amount) {
    if (HasGooglePlayGames()) quarnEngineGPG->IncrementAchievement(achievementIndex, amount);
}

// Saves only when enough time has been counted and the general tutorial is completed; otherwise it
// leaves the counter alone, so a later call can still succeed.
void QuarnEngine::AutoSave() {
    const bool tutorialCompleted = PlayerPrefsController::generalTutorialCompleted();
    Log::Info("*** AutoSave ***");
    Log::Info("generalTutorialCompleted: {}", TrueOrFalse(tutorialCompleted));
    // CheckAutoSave stands first, so its two log lines are written even when the tutorial is what
    // prevents the save.
    if (!CheckAutoSave() || !tutorialCompleted) return PostDebugInfo("CAN'T AUTOSAVE");
    // The local checkpoint is made before the cloud save is requested, and only on this path:
    // calling CloudSaveGame directly makes none.
    PlayerPrefsController::CheckpointSave();
    CloudSaveGame();
    // Says that the save was requested, not that it has succeeded.
    PostDebugInfo("AUTOSAVING...");
}

bool QuarnEngine::CheckAutoSave() const {
    Log::Info("timeSaveCounter: {}", PlayerPrefsController::timeSaveCounter);
    Log::Info("autoSaveTime: {}", ConfigPrefsController::autoSaveTime);
    // Reaching the limit is enough: with an autoSaveTime of 300, a counter of 300 saves and 299
    // does not.
    return PlayerPrefsController::timeSaveCounter >= ConfigPrefsController::autoSaveTime;
}

// The text argument is unnamed and unused, so what the caller passes has no effect on what is
// saved.
void QuarnEngine::CloudSaveGame(std::string_view) {
    // Reset before the attempt, and for manual saves too, so the next autosave is a full interval
    // away whatever comes of this one.
    PlayerPrefsController::timeSaveCounter = 0;
    quarnEngineGPG->TrySaveGame();
}

void QuarnEngine::CloudLoadGame() {
    quarnEngineGPG->TryLoadGame();
}

CloudStatus QuarnEngine::GetCloudStatus() const {
    // The progress of a cloud request is read from here, as saving and loading return nothing
    // themselves.
    return quarnEngineGPG->statusCloud;
}

std::string QuarnEngine::GetCloudText() const {
    return quarnEngineGPG->loadedGameCloudString;
}

void QuarnEngine::DeleteSave() {
    quarnEngineGPG->DeleteGame();
}

ComponentStatus QuarnEngine::GetStatusTimeRetriever() const {
    return quarnEngineTimeRetriever->status();
}

double QuarnEngine::GetTimeStamp() const {
    // Disabled retrieval gives -1 instead of a time, so callers who need a real one must check for
    // it.
    return quarnEngineConfiguration->enableTimeRetriever ? quarnEngineTimeRetriever->lastTimeStamp() : -1;
}

DateTime QuarnEngine::ParseTimeStamp(double timeStamp) const {
    return QuarnEngineTimeRetriever::UnixTimeStampToDateTime(timeStamp);
}

DateTime QuarnEngine::GetServerTime() const {
    // The offset is added only here. GetTimeStamp stays without it, so the two differ by hackHours
    // whenever that is not 0.
    return ParseTimeStamp(GetTimeStamp()).AddHours(PlayerPrefsController::hackHours());
}

void QuarnEngine::UpdateTime(bool overwrite) {
    // The caller decides about overwriting; with the retriever disabled the request is dropped.
    if (quarnEngineConfiguration->enableTimeRetriever) quarnEngineTimeRetriever->TryRequestTime(overwrite, false);
}

ComponentStatus QuarnEngine::GetStatusLocalNotifications() const {
    return quarnEngineLocalNotifications->status();
}

void QuarnEngine::SetNotification(int timeInSeconds, const std::string& title, const std::string& body, int id) {
    // The final 0 means no repetition, which is all that sets this apart from
    // SetRepeatNotification.
    quarnEngineLocalNotifications->ScheduleNotification(timeInSeconds, title, body, id, 0);
}

void QuarnEngine::SetRepeatNotification(int timeInSeconds, int timeRepeatInSeconds, const std::string& title,
                                        const std::string& body, int id) {
    Log::Error("Setting RepeatNotification - Title: {} - Body: {}", title, body);
    Log::Error("Setting RepeatNotification - Seconds: {} - Repeat: {}", timeInSeconds, timeRepeatInSeconds);
    // The first delay and the interval are independent: 3600 and 86400 mean one hour from now and
    // then daily.
    quarnEngineLocalNotifications->ScheduleNotification(timeInSeconds, title, body, id, timeRepeatInSeconds);
}

void QuarnEngine::CancelNotification(int id) {
    // The id is the one given when the reminder was set, so callers have to keep using the same
    // number for the same reminder.
    quarnEngineLocalNotifications->CancelNotification(id);
}

void QuarnEngine::CancelAllNotifications() {
    quarnEngineLocalNotifications->CancelAllNotifications();
}

ComponentStatus QuarnEngine::GetStatusIAPs() const {
    return quarnEngineIAP->status();
}

void QuarnEngine::PurchaseIAP(int IAPIndex) {
    quarnEngineIAP->PurchaseIAP(IAPIndex);
}

void QuarnEngine::PurchaseByName(const std::string& IAPName) {
    quarnEngineIAP->PurchaseByName(IAPName);
}

int QuarnEngine::GetIAPIndexByName(const std::string& IAPName) const {
    return quarnEngineIAP->GetIAPIndexByName(IAPName);
}

double QuarnEngine::GetIAPPriceDec(const std::string& IAPName) const {
    return quarnEngineIAP->GetPriceDec(IAPName);
}

std::string QuarnEngine::GetIAPPriceSymbol(const std::string& IAPName) const {
    return quarnEngineIAP->GetIAPPriceSymbol(IAPName);
}

std::string QuarnEngine::GetIAPPrice(const std::string& IAPName) const {
    return quarnEngineIAP->GetPrice(IAPName);
}

std::string QuarnEngine::GetIAPPrice(int indexIAP) const {
    return quarnEngineIAP->GetPrice(indexIAP);
}

void QuarnEngine::SetPrices() {
    quarnEngineIAP->SetPrices();
}

void QuarnEngine::ShareAllMedia() {
    // The configuration holds translation keys, not finished text. They are looked up at each
    // call, so the title and body follow the language in use at that moment.
    quarnEngineSocial->ShareAllMedia(Translate(quarnEngineShareConfiguration->titleShare),
                                     Translate(quarnEngineShareConfiguration->bodyShare));
}

void QuarnEngine::RateApp() {
    quarnEngineSocial->RateApp();
}

void QuarnEngine::MoreGames() {
    quarnEngineSocial->MoreGames();
}

void QuarnEngine::FacebookPage() {
    quarnEngineSocial->FacebookPage();
}

void QuarnEngine::WebPage() {
    quarnEngineSocial->WebPage();
}

void QuarnEngine::ShowPrivacyPolicy() {
    // The policy needs the general configuration passed along, unlike the post-agreement window
    // below.
    quarnEnginePrivacy->ShowPrivacyPolicy(*quarnEngineConfiguration);
}

void QuarnEngine::ShowPostAgreement() {
    quarnEnginePrivacy->ShowPostAgreement();
}

ComponentStatus QuarnEngine::GetStatusGeoLocation() const {
    return quarnEngineGeoLocation->status();
}

std::string QuarnEngine::GetCountryCode() const {
    // Read as it stands at the moment; GetStatusGeoLocation tells whether the component has
    // finished.
    return quarnEngineGeoLocation->userCountryCode;
}

ComponentStatus QuarnEngine::GetStatusRateServer() const {
    return rateServerRetriever->status();
}

int QuarnEngine::GetWaveStart() const {
    // The wave values come from the rate server's component, so GetStatusRateServer is the status
    // that belongs to them.
    return rateServerRetriever->adsWaveStart();
}

int QuarnEngine::GetWaveFlag() const {
    return rateServerRetriever->adsWaveFlag();
}

ComponentStatus QuarnEngine::GetStatusJsonRetriever() const {
    return quarnEngineRemoteConfigRetriever->status();
}

ComponentStatus QuarnEngine::GetStatusAnalytics() const {
    return quarnEngineFirebase->status();
}

void QuarnEngine::SendAnalyticCustom(const std::string& name) {
    quarnEngineFirebase->SendAnalyticCustom(name);
}

void QuarnEngine::SendAnalyticCustom(const std::string& name, const std::string& parameter, const std::string& value) {
    quarnEngineFirebase->SendAnalyticCustom(name, parameter, value);
}

void QuarnEngine::SendAnalyticAd(AnalyticsAdsType adType, AnalyticsAdsAction adAction, AnalyticsAdsPosition adPosition,
                                 AnalyticsAdsProvider adProvider) {
    quarnEngineFirebase->SendAnalyticAd(adType, adAction, adPosition, adProvider);
}

void QuarnEngine::SendAnalyticStore(AnalyticsStore storeGroup, int storeID) {
    quarnEngineFirebase->SendAnalyticStore(storeGroup, storeID);
}

void QuarnEngine::PostDebugInfo(std::string_view textToPost) const {
    // This switch applies to the whole engine. A component's PostProgress also tests its own
    // debugEnabled first, so its lines appear only when both are on.
    if (quarnEngineConfiguration->enableDebug) Log::Info(textToPost);
}

void QuarnEngine::PostDebugError(std::string_view textToPost) const {
    // Under the same switch, so errors sent this way are also dropped when debugging is off; one
    // that must be seen has to go to Log directly.
    if (quarnEngineConfiguration->enableDebug) Log::Error(textToPost);
}

}  // namespace vallum
