/*
 * Declares the analytics component and a separate behaviour that checks the crash reporter's
 * dependencies when its scene object starts. The component takes events at any time, but what
 * becomes of an early one depends on the service: Firebase misses it, and Flurry may get its name
 * later.
 */
#pragma once

#include "host/Analytics.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

class QuarnEngineGeoLocation;
struct QuarnEngineConfiguration;

/// Sends every analytics event to both services. Flurry is used only with a key in the settings, and gets the names
/// of the events that came before its start.
class QuarnEngineFirebase : public AbstractQuarnEngineComponent {
public:
    using AnalyticsAdsType = vallum::AnalyticsAdsType;
    using AnalyticsAdsAction = vallum::AnalyticsAdsAction;
    using AnalyticsAdsPosition = vallum::AnalyticsAdsPosition;
    using AnalyticsAdsProvider = vallum::AnalyticsAdsProvider;
    using AnalyticsStore = vallum::AnalyticsStore;

    // `geoLocation` is kept and read at each ad event, so it has to be there for as long as ads
    // are reported.
    void Initialize(QuarnEngine* engine, QuarnEngineConfiguration* configuration, QuarnEngineGeoLocation* geoLocation);

    void SetAnaliticCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& property);
    void SetExperimentID(const std::string& experimentID) { SetUserProperty("experiment_id", experimentID); }

    void SendAnalyticCustom(const std::string& name) { Send(name, {}); }
    void SendAnalyticCustom(const std::string& name, const std::string& parameter, const std::string& value) {
        Send(name, {{parameter, value}});
    }
    void SendAnalyticAd(AnalyticsAdsType adType, AnalyticsAdsAction adAction, AnalyticsAdsPosition adPosition,
                        AnalyticsAdsProvider adProvider);
    void SendAnalyticStore(AnalyticsStore storeGroup, int storeID);

private:
    void InitializeFirebase();
    void InitializeFlurry();
    void RestoreFlurryAnalitics();
    bool CanSendToFirebase() const;
    // The common path of custom and store events; ad events do not take it and so never reach
    // Flurry.
    void Send(const std::string& name, const Analytics::Parameters& parameters);

    // Kept apart from the component's own status, which speaks for Firebase, so that either
    // service can work without the other.
    ComponentStatus flurryStatus = ComponentStatus::OFF;
    // Grows only while `flurryStatus` is `OFF`.
    List<std::string> flurryQueuedAnalitics;
    Handle<QuarnEngineGeoLocation> quarnEngineGeoLocation;
};

/// Starts the crash reporter.
class CrashReporters : public Behaviour {
public:
    void OnStart() override { InitializeCrashLytics(); }

private:
    static void InitializeCrashLytics();
};

}  // namespace vallum
