/*
 * Starts Firebase and Flurry and passes the game's events on to them. Custom and store events go
 * through `Send`, which decides for each service by its own status, while ad events go straight to
 * Firebase. Flurry's status has three meanings here: `OFF` queues the names, `INITIALIZED` sends,
 * and `ERROR` drops.
 */
#include "services/QuarnEngineFirebase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "host/Device.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"
#include "services/QuarnEngineGeoLocation.h"

namespace vallum {

void QuarnEngineFirebase::Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration,
                                     QuarnEngineGeoLocation* geoLocation) {
    BeginInitializing(engine, configuration->debugFirebase);
    quarnEngineGeoLocation = geoLocation;
    PostProgress("FIREBASE ANALYTICS - INITIALIZING...");
    InitializeFirebase();
    InitializeFlurry();
    // Concerns Firebase alone: a missing Flurry key does not keep the component from being
    // initialized. Events can pass `CanSendToFirebase` only from here on, when the geolocation
    // handle is already set.
    SetStatus(ComponentStatus::INITIALIZED);
}

void QuarnEngineFirebase::InitializeFirebase() {
    SetAnaliticCollectionEnabled(true);
    SetUserProperty("sign_up_method", "Google");
}

void QuarnEngineFirebase::InitializeFlurry() {
    const std::string key = Settings::GetString("analytics.flurryApiKey");
    // Leaving `OFF` ends the queueing in `Send`, with or without a key.
    flurryStatus = key.empty() ? ComponentStatus::ERROR : ComponentStatus::INITIALIZED;
    if (key.empty()) return;
    Analytics::Get().StartFlurry(key, Application::Version(), Device::Get().UniqueIdentifier());
    // Comes after the start, since the queued names are logged to Flurry right away.
    RestoreFlurryAnalitics();
}

void QuarnEngineFirebase::RestoreFlurryAnalitics() {
    // The exchange empties the member before the loop, so no name is sent twice. Parameters were
    // not queued, hence the empty list.
    for (const std::string& name : std::exchange(flurryQueuedAnalitics, {})) {
        Analytics::Get().LogEvent(AnalyticsService::Flurry, name, {});
    }
}

void QuarnEngineFirebase::SetAnaliticCollectionEnabled(bool enabled) {
    Analytics::Get().SetCollectionEnabled(enabled);
}

void QuarnEngineFirebase::SetUserProperty(const std::string& name, const std::string& property) {
    Analytics::Get().SetUserProperty(name, property);
}

bool QuarnEngineFirebase::CanSendToFirebase() const {
    if (status() == ComponentStatus::INITIALIZED) return true;
    if (debugEnabled) quarnEngine->PostDebugError("FIREBASE ANALYTICS - Not initialized");
    return false;
}

void QuarnEngineFirebase::Send(const std::string& name, const Analytics::Parameters& parameters) {
    if (CanSendToFirebase()) Analytics::Get().LogEvent(AnalyticsService::Firebase, name, parameters);
    if (flurryStatus == ComponentStatus::OFF) flurryQueuedAnalitics.push_back(name);
    if (flurryStatus == ComponentStatus::INITIALIZED)
        Analytics::Get().LogEvent(AnalyticsService::Flurry, name, parameters);
}

void QuarnEngineFirebase::SendAnalyticAd(AnalyticsAdsType adType, AnalyticsAdsAction adAction,
                                         AnalyticsAdsPosition adPosition, AnalyticsAdsProvider adProvider) {
    // Also guards the geolocation handle used below, which is null before `Initialize`.
    if (!CanSendToFirebase()) return;
    const std::string action = NameOf(adAction), provider = NameOf(adProvider);
    // The action and provider become part of the parameter names: for an action named X and a
    // provider named Y they are `Position_X`, `Provider_X` and `Country_Y_X`.
    Analytics::Get().LogEvent(AnalyticsService::Firebase, NameOf(adType),
                              {{"Position_" + action, NameOf(adPosition)},
                               {"Provider_" + action, provider},
                               {"Country_" + provider + "_" + action, quarnEngineGeoLocation->userCountryCode}});
}

void QuarnEngineFirebase::SendAnalyticStore(AnalyticsStore storeGroup, int storeID) {
    SendAnalyticCustom("StoreBuys", NameOf(storeGroup), std::to_string(storeID));
}

void CrashReporters::InitializeCrashLytics() {
    Analytics::Get().CheckAndFixDependencies([](DependencyStatus status) {
        // A failed check is only logged, and the game goes on.
        if (status != DependencyStatus::Available) Log::Error("Could not resolve firebase dependencies: Unavailable");
    });
}

}  // namespace vallum
