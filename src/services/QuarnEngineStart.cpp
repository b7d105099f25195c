/*
 * Drives the engine from its creation to the first game screen. OnStart links the components, then
 * needs a privacy decision; Initialize goes on to the sign-in, whose result leads to
 * InitializeComponents or to the error window. Started components join engineComponents, the list
 * that LoadNextLevelAsync polls every frame before it lets the new scene become active. Play time
 * counts from that moment on.
 */
#include "ads/MediationController.h"
#include "ads/QuarnEngineAds.h"
#include "ads/X3MMediationController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/QuarnInjector.h"
#include "host/Analytics.h"
#include "host/Device.h"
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

// In seconds. It delays the cloud overlay, its removal and the error window; a sign-in that ends
// sooner cancels the overlay before it shows.
constexpr float kOverlayDelay = 0.2f;
/// A load that has come this far only waits for its activation.
constexpr float kSceneReady = 0.89f;
/// How much of the loading bar stands for the components; the rest is the scene.
constexpr float kComponentsShare = 0.75f;

// The component types are deduced from the handles, so another handle in the call is enough to
// register its component. The fold runs from left to right, in the order of the arguments.
template <class... Component>
void Register(Object& owner, Handle<Component>&... fields) {
    ((fields = QuarnInjector::GetAndSetObjectComponent<Component>(owner)), ...);
}

template <class... Component>
void Unregister() {
    (QuarnInjector::the().RemoveObject<Component>(), ...);
}

}  // namespace

void QuarnEngine::OnCreate() {
    // Must be read before SetObject, or this engine would find itself and take itself for a
    // duplicate.
    isDuplicate_ = QuarnInjector::the().HasInstance<QuarnEngine>();
    if (isDuplicate_) {
        Destroy(Owner());
    } else {
        Owner().KeepAcrossScenes();
        QuarnInjector::the().SetObject<QuarnEngine>(this);
    }
    PlayerPrefsController::RepairStoredProgress();
    PlayerPrefsController::playTime = Prefs::GetFloat("playTime");
}

void QuarnEngine::OnStart() {
    // If a duplicate still gets this call after its Destroy, it must not link components or start
    // a second load.
    if (isDuplicate_) return;
    // Comes first, since the next lines read the configuration and the privacy component that it
    // sets.
    ReferenceComponents();
    enableDebug = quarnEngineConfiguration->enableDebug;
    if (quarnEnginePrivacy->CheckAcceptance(this)) {
        Initialize();
    } else {
        HideCloudLoad();
    }
    PostDebugInfo("Start Play time = " + ToText(PlayerPrefsController::playTime));
}

void QuarnEngine::OnFrame() {
    if (initializing) return;
    PlayerPrefsController::timeSaveCounter += Time::UnscaledDelta();
    AddPlayTime(Time::UnscaledDelta());
}

void QuarnEngine::OnDestroy() {
    // The registered entries belong to the first engine; a duplicate that removed them would cut
    // off the one still running.
    if (isDuplicate_) return;
    Unregister<QuarnEngine, QuarnEngineAds, QuarnEngineGPG, QuarnEngineGameCenter, LocalNotificationsManager,
               QuarnEngineFirebase, QuarnEngineSocial, QuarnEngineGeoLocation, RateServerRetriever,
               QuarnEngineTimeRetriever, QuarnEngineIAP, QuarnEnginePrivacy, QuarnEngineRemoteConfigRetriever>();
}

void QuarnEngine::AddPlayTime(float timeInSeconds) {
    PlayerPrefsController::AdvancePlayTime(timeInSeconds);
}

void QuarnEngine::ReferenceComponents() {
    quarnEngineConfiguration = quarnEngineConfigGeneral->Get<QuarnEngineConfiguration>();
    quarnEngineGPGConfiguration = quarnEngineConfigAndroid->Get<QuarnEngineGPGConfiguration>();
    quarnEngineGameCenterConfiguration = quarnEngineConfigIos->Get<QuarnEngineGameCenterConfiguration>();

    const bool onIPhone = Device::Get().Platform() == RuntimePlatform::IPhonePlayer;
    // Every platform other than IPhonePlayer takes the Android set. The two sign-in configurations
    // above are read on all platforms.
    const Object& platform = onIPhone ? *quarnEngineConfigIos : *quarnEngineConfigAndroid;
    quarnEngineIAPConfiguration = platform.Get<QuarnEngineIAPConfiguration>();
    quarnEngineRateServerConfiguration = platform.Get<QuarnEngineRateServerConfiguration>();
    quarnEngineShareConfiguration = platform.Get<QuarnEngineShareConfiguration>();

    Register(Owner(), mediationController, _X3MMediationController, quarnEngineGPG, quarnEngineGameCenter,
             quarnEngineLocalNotifications, quarnEngineFirebase, quarnEngineSocial, quarnEngineGeoLocation,
             rateServerRetriever, quarnEngineTimeRetriever, quarnEngineIAP, quarnEnginePrivacy,
             quarnEngineRemoteConfigRetriever);
}

// Reached from OnStart when a decision is stored, or from the privacy component when the region
// needs none. A window passed in is destroyed first.
void QuarnEngine::Initialize(Object* privacyWindow) {
    Destroy(privacyWindow);
    HideCloudLoad();
    if (IsPlayServicesAvailable()) return TryGPGConnection(true);

    // The error window lets the player go on without them.
    Analytics::Get().CheckAndFixDependencies({});
    CallAfter(kOverlayDelay, {this, &QuarnEngine::ShowPopupError});
}

bool QuarnEngine::IsPlayServicesAvailable() const {
    return Device::Get().HasPlayServices();
}

void QuarnEngine::TryGPGConnection(bool firstTry) {
    // Trying again cannot help while they are missing; the error window comes back, and "Play on" still works.
    if (!IsPlayServicesAvailable()) return CallAfter(kOverlayDelay, {this, &QuarnEngine::ShowPopupError});
    quarnEngineGPG->cloudLoadCompleted = {this, &QuarnEngine::HandleGPGCloudLoad};
    // Here true tells InitializeComponents that Play services are present, not that the player has
    // signed in.
    if (!HasGooglePlayGames()) return InitializeComponents(true);

    if (firstTry) {
        quarnEngineGPG->Initialize(this, quarnEngineGPGConfiguration);
        // Only the first try adds the component; a second entry for it would count twice in the
        // loading progress.
        engineComponents.push_back(quarnEngineGPG);
    } else {
        quarnEngineGPG->AuthenticateUser(quarnEngineGPGConfiguration->googlePlayGamesSilentLogIn);
    }
    CallAfter(kOverlayDelay, {this, &QuarnEngine::ShowCloudLoad});
}

void QuarnEngine::HandleGPGCloudLoad() {
    // The callback tells that the attempt has ended, not that it succeeded; the status decides
    // between going on and the error window.
    if (quarnEngineGPG->status() == ComponentStatus::INITIALIZED) return InitializeComponents(true);
    HideCloudLoadSoon();
    CallAfter(kOverlayDelay, {this, &QuarnEngine::ShowPopupError});
}

void QuarnEngine::InitializeComponents(bool hasGPG) {
    HideCloudLoadSoon();
    const Handle<QuarnEngineConfiguration> configuration = quarnEngineConfiguration;
    if (!configuration) return Log::Warning("QuarnEngineConfiguration Is Null");
    if (configuration->objectLoadingBar) {
        configuration->objectLoadingBar->SetActive(true);
    } else {
        Log::Warning("ObjectLoadingBar Is Null");
    }

    // Starts a component and has the loader wait for it. A null one is logged and not added, so it
    // cannot hold up loading.
    const auto start = [this](const auto& component, const char* name, const auto&... arguments) {
        if (!component) return Log::Warning("{} Is Null", name);
        component->Initialize(arguments...);
        engineComponents.push_back(component);
    };
    if (hasGPG) start(quarnEngineSocial, "quarnEngineSocial", this, configuration);
    if (configuration->enableFirebaseAnalytics) {
        start(quarnEngineFirebase, "quarnEngineFirebase", this, configuration, quarnEngineGeoLocation);
    }
    // Subscribed before the retriever starts, so that its announcement finds the handler in place.
    QuarnEngineRemoteConfigRetriever::OnGameBalanceFetched.AddCallback({this, &QuarnEngine::InitializeMediator});
    start(quarnEngineRemoteConfigRetriever, "quarnEngineRemoteConfigRetriever", this);
    if (const auto rate = quarnEngineRateServerConfiguration; hasGPG && rate->enableRateServerRetriever) {
        start(rateServerRetriever, "rateServerRetriever", this, rate, rate->debugRateServerRetriever);
    }
    if (configuration->enableLocalNotifications) start(quarnEngineLocalNotifications, "quarnEngineLocalNotifications");
    if (configuration->enableTimeRetriever) {
        start(quarnEngineTimeRetriever, "quarnEngineTimeRetriever", this, configuration,
              configuration->debugTimeRetriever);
    }

    InitializeStoreServices();
    StartRoutine(LoadNextLevelAsync());
}

void QuarnEngine::InitializeStoreServices() {
    if (!quarnEngineIAPConfiguration->enableIAP) return;
    Log::Info("quarnEngineIAP.Initialize");
    const auto startPurchases = [this](const std::string& error) {
        if (!error.empty()) return Log::Error("An error occurred during services initialization - {}", error);
        Log::Info("Initialized");
        quarnEngineIAP->Initialize(this, quarnEngineIAPConfiguration);
        // Added only when the store services answer without an error, which can be after the
        // loader has begun. After an error, loading does not wait for purchases.
        engineComponents.push_back(quarnEngineIAP);
    };
    Store::Get().InitializeServices("production", {this, startPurchases});
}

Routine QuarnEngine::LoadNextLevelAsync() {
    const QuarnEngineConfiguration& configuration = *quarnEngineConfiguration;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(configuration.nameFirstGameScreen);
    load->allowActivation = false;

    bool componentsLoaded = false;
    float timeLoading = 0;
    // Three things must hold to leave the loop: the scene has passed 0.89, the components were all
    // done in one pass, and timeMin has gone by. componentsLoaded is not reset, so a component
    // added after that pass is no longer waited for.
    while (load->progress <= kSceneReady || !componentsLoaded || timeLoading < configuration.timeMin) {
        timeLoading += Time::UnscaledDelta();
        int loaded = 0;
        // The loop runs over a copy, so a call made here that adds to engineComponents cannot
        // invalidate its iterators. The comparison below uses the live count, so such an addition
        // keeps the loader waiting.
        for (const auto& component : List(engineComponents)) {
            if (component->GetComponentDoneLoading()) {
                ++loaded;
            } else if (load->progress >= kSceneReady) {
                // Time-outs are checked only once the scene is ready, but timeLoading counts from
                // the start of the load, so a slow scene uses up the components' time too.
                component->CheckStatusTimedout(timeLoading, configuration.timeOut);
            }
        }
        if (loaded == engineComponents.Count()) componentsLoaded = true;
        // With 4 of 8 components done and the scene at 0.5 this is 0.75 / 8 * 4 + 0.25 * 0.5 =
        // 0.5. The max keeps an empty list from dividing by zero.
        UpdateSplashScreen(kComponentsShare / std::max(1, engineComponents.Count()) * loaded +
                           (1 - kComponentsShare) * load->progress);
        co_await NextFrame();
    }

    initializing = false;
    // A sign-in or a cloud load during play must not start the game all over again.
    quarnEngineGPG->cloudLoadCompleted = {};
    load->allowActivation = true;
}

// percentageLoaded is a fraction: 0.5 fills half the image and shows "50%". Image and label are
// each optional.
void QuarnEngine::UpdateSplashScreen(float percentageLoaded) {
    if (const auto image = quarnEngineConfiguration->imageLoadingSplashScreen) image->fillAmount = percentageLoaded;
    if (const auto text = quarnEngineConfiguration->textLoadingSplashScreen) {
        text->SetText(FormatNumber(percentageLoaded * 100, "##0") + "%");
    }
}

void QuarnEngine::ShowCloudLoad() {
    if (quarnEngineConfiguration && quarnEngineConfiguration->objectCloudLoad) {
        quarnEngineConfiguration->objectCloudLoad->SetActive(true);
    }
}

void QuarnEngine::HideCloudLoad() {
    if (quarnEngineConfiguration && quarnEngineConfiguration->objectCloudLoad) {
        quarnEngineConfiguration->objectCloudLoad->SetActive(false);
    }
}

/// After a quick sign-in the overlay does not flash up at all.
void QuarnEngine::HideCloudLoadSoon() {
    CancelCall({this, &QuarnEngine::ShowCloudLoad});
    CallAfter(kOverlayDelay, {this, &QuarnEngine::HideCloudLoad});
}

void QuarnEngine::ShowPopupError() {
    Instantiate(GPG_ERROR_WINDOW_PATH);
}

}  // namespace vallum
