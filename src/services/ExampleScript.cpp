/*
 * Shows the state of the platform components on a test panel and forwards its buttons to the
 * engine. The status lines are filled in when the panel is created and change afterwards only if
 * SetStatus is called again. Saving and loading share one flag, while the advertising buttons all
 * end in the same exception.
 */
#include "services/ExampleScript.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.95f;

}  // namespace

void ExampleScript::OnCreate() {
    // Needed before SetStatus, which dereferences it at once.
    quarnEngine = Inject<QuarnEngine>();
    textVideoRewardStatus->SetText("VIDEO NOT PLAYING");
    textCloudStatus->SetText("CLOUD IDLE");
    SetStatus();
}

void ExampleScript::SetStatus() {
    const QuarnEngine& engine = *quarnEngine;
    ShowStatus(*dataTextGeoLocation, engine.GetStatusGeoLocation(), engine.GetCountryCode());
    ShowStatus(*dataTextRateServer, engine.GetStatusRateServer());
    ShowStatus(*dataTextNotifications, engine.GetStatusLocalNotifications());
    // The time is worked out whatever the status, but ShowStatus uses it only for an initialized
    // component.
    ShowStatus(*dataTextTimeRetriever, engine.GetStatusTimeRetriever(),
               engine.ParseTimeStamp(engine.GetTimeStamp()).ToString());
    ShowStatus(*dataTextFirebaseAnalytics, engine.GetStatusAnalytics());
}

void ExampleScript::ShowStatus(Label& line, ComponentStatus status, const std::string& whenInitialized) const {
    // An initialized component shows its own value, such as the country code, or the default word
    // if none was passed; any other status shows its name.
    line.SetText(status == ComponentStatus::INITIALIZED ? whenInitialized : NameOf(status));
    // The status value is the index, so the colours must follow the order of the enum and cover
    // all of its values.
    line.color = statusColors[static_cast<int>(status)];
}

void ExampleScript::ButtonLeaderboard() {
    quarnEngine->ShowLeaderboard(0, true);
}

void ExampleScript::ButtonAchievements() {
    quarnEngine->ShowAchievement();
}

void ExampleScript::ButtonGPLogOut() {
    quarnEngine->GooglePlayGamesLogOut();
}

void ExampleScript::ButtonGPLogIn() {
    quarnEngine->GameServicesLogIn();
}

void ExampleScript::ButtonFacebookPage() {
    quarnEngine->FacebookPage();
}

void ExampleScript::ButtonWebPage() {
    quarnEngine->WebPage();
}

void ExampleScript::ButtonShareAllMedia() {
    quarnEngine->ShareAllMedia();
}

void ExampleScript::ButtonRateApp() {
    quarnEngine->RateApp();
}

void ExampleScript::ButtonMoreGames() {
    quarnEngine->MoreGames();
}

void ExampleScript::ButtonSaveGame() {
    // The exchange sets the flag and returns its old value: the first press gets false and saves,
    // later ones get true and do nothing. The engine ignores the text passed here.
    if (!std::exchange(isWaitingForCloud, true)) quarnEngine->CloudSaveGame("Test");
}

void ExampleScript::ButtonLoadGame() {
    if (!std::exchange(isWaitingForCloud, true)) quarnEngine->CloudLoadGame();
}

void ExampleScript::RefuseAds() {
    // Throwing makes a leftover use of the old advertising buttons show up at once instead of
    // passing silently.
    throw Error("The ads system changed in order to use Mediation instead.");
}

void ExampleAnimationLogo::OnStart() {
    // Each leg lasts 0.95 seconds, so growing to 1.15 and shrinking back takes 1.9 seconds.
    Tweens::Scale(Owner(), Vec3(kPulseScale), kPulseSeconds).With(Ease::InOutSine).PingPong();
}

}  // namespace vallum
