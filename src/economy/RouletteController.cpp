// The free spin, its timer and the side icon.

#include "economy/RouletteController.h"

#include "data/ConfigPrefsController.h"
#include "data/IconManagerConstants.h"
#include "data/NotificationConstants.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/RouletteViews.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/QuarnInjector.h"
#include "framework/QuarnTimeUtils.h"
#include "interface/UIIconManager.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineTimeRetriever.h"

namespace vallum {
namespace {

using namespace Economy;

// The seconds left mean something only together with the stamp below: the time since the stamp is
// what InitFreespin still has to take off them.
constexpr const char* kTimeLeftKey = "RouletteFreespinTimeLeft";
constexpr const char* kTimeStampKey = "RouletteFreespinTimeStamp";
constexpr Stored<bool> notificationWanted{"RouletteNotifyOnFreespin", true};

}  // namespace

// Entries pair up by index, so prizesData needs at least as many as prizesScr. The looks stay as
// given, only values and weight come from the balance. BuildWheel reads the list once, so a later
// change does not alter the cells already made.
void RouletteController::SetRoulettePrices(List<RoulettePrize> prizesScr, const List<RoulettePrizeData>& prizesData) {
    prizes = std::move(prizesScr);
    for (int i = 0; i < prizes.Count(); ++i) {
        prizes[i].values = prizesData[i].values;
        prizes[i].weight = prizesData[i].weight;
    }
}

// Without a stored value the timer starts at a full interval.
float RouletteController::freespinTimer() {
    return Prefs::GetFloat(kTimeLeftKey, rouletteFreespinTimeInSeconds());
}

void RouletteController::SetFreespinTimer(float seconds) {
    Prefs::SetFloat(kTimeLeftKey, seconds);
}

// Half an hour in the balance gives 0.5 * 60 * 60 = 1800; a fraction of a second rounds up.
int RouletteController::rouletteFreespinTimeInSeconds() {
    return CeilToInt(ConfigPrefsController::gameBalance.rouletteFreespinTimeInHours * 60 * 60);
}

std::string RouletteController::GetFormatedFreespinTime() {
    return QuarnTimeUtils::GetFormattedMilisecondsAsClock(freespinTimer() * 1000);
}

void RouletteController::OnCreate() {
    RefreshButtonFromState();
    notificationToggle->SetOn(notificationWanted());
    notificationWanted = notificationWanted();
    BuildWheel();
    QuarnInjector::the().SetObject<RouletteController>(this);
}

// The catch-up needs server time, so InitFreespin runs at once when it is known and otherwise
// waits for the clock to report it.
void RouletteController::OnStart() {
    const auto clock = Inject<QuarnEngineTimeRetriever>();
    if (HasServerTime()) {
        InitFreespin();
    } else if (clock) {
        clock->onTimeRetrieved.AddSingleCallback({this, &RouletteController::InitFreespin});
    }
    SetNotification();
    // The stored rest may exceed the interval now in the balance: 80000 seconds left with an
    // interval of 43200 become 43200.
    SetFreespinTimer(std::min<float>(freespinTimer(), rouletteFreespinTimeInSeconds()));
}

void RouletteController::OnDestroy() {
    SaveFreespinTime();
    QuarnInjector::the().RemoveObject<RouletteController>();
}

// The order matters: the old stamp is read first, the icon is made next, and the save comes last
// because SaveFreespinTime does nothing without the icon. The icon also serves as the sign that
// frames may advance the timer.
void RouletteController::InitFreespin() {
    for (const Stored<int>* count : {&freespinCount, &respinCount, &videoRewardsToday}) *count = (*count)();
    if (const auto away = TimeSinceStamp(kTimeStampKey)) CatchUp(std::ceil(away->TotalSeconds()));
    // Frames do not count the time in the background either.
    Inject<QuarnEngineTimeRetriever>()->onTimeFix.AddCallback({this, &RouletteController::CatchUp});

    const Handle<Object> icon = Instantiate("UI/Roulette/CanvasRouletteIcon");
    icon->Get<UIRouletteIcon>()->rouletteController = this;
    rouletteIcon = Inject<UIIconManager>()->NewIconFromObject(*icon, {}, IconManagerConstants::ROULETTE_PRIORITY);
    rouletteIcon->Hide();
    // The new stamp marks the absence as counted; with the old one, the next start would take it
    // off again.
    SaveFreespinTime();
}

// With 3600 left, 10000 passed, an interval of 86400 and room for one spin, the first 3600 earn
// the spin and the other 6400 leave 80000. Negative input counts as zero. An exact tie leaves 0,
// and AdvanceFreespinTimer then gives the spin on the next frame.
void RouletteController::CatchUp(float seconds) {
    float timer = freespinTimer(), elapsed = std::max(seconds, 0.0f);
    while (timer < elapsed && freespinCount() < freespinMaxCounter) {
        elapsed -= timer;
        timer = rouletteFreespinTimeInSeconds();
        freespinCount += 1;
    }
    SetFreespinTimer(std::max(timer - elapsed, 0.0f));
    RefreshButtonFromState();
}

void RouletteController::OnFrame() {
    CheckRouletteAvailability();
    // While STOPPING the tween turns the wheel, so Spin must not run as well.
    if (rouletteState == State::SPINNING) Spin();
    if (popupOpen()) {
        MovePointer();
        freespinTimerObject->SetActive(freespinCount() < 1);
        freespinTimerText->SetText(GetFormatedFreespinTime());
        if (Input::BackPressed() && !uiLocked) CloseRoulette();
    }
    // Until there is server time the timer rests: the catch-up will count these seconds.
    if (rouletteIcon) AdvanceFreespinTimer(Time::UnscaledDelta());
}

void RouletteController::AdvanceFreespinTimer(float seconds) {
    // A full counter rests the timer, but the periodic save below goes on.
    if (freespinCount() < freespinMaxCounter) {
        // A float that holds a day is too coarse for the length of a frame, so the remainder is carried over.
        const double exact = std::max(static_cast<double>(freespinTimer()) + timerRemainder_ - seconds, 0.0);
        SetFreespinTimer(static_cast<float>(exact));
        // Near 86400 a float moves in steps of 1/128. A frame of 0.016 gives 86399.984, stored as
        // 86399.984375, and about -0.000375 is carried into the next frame.
        timerRemainder_ = exact - freespinTimer();
        // The clamp above yields exactly 0, so the comparison is reliable.
        if (exact == 0) ChangeFreespins(1);
    }
    timerRouletteSave += seconds;
    if (timerRouletteSave > rouletteSaveTime) SaveFreespinTime();
}

void RouletteController::ChangeFreespins(int change) {
    freespinCount += change;
    videoRewardWinWavesCounter = 0;
    SetFreespinTimer(rouletteFreespinTimeInSeconds());
    SaveFreespinTime();
    RefreshButtonFromState();
}

void RouletteController::SaveFreespinTime() {
    // Reset before the early return, so that without server time the next try comes after another
    // interval and not on the next frame.
    timerRouletteSave = 0;
    // Before the icon exists the absence has not been counted, and a fresh stamp would erase it.
    if (!rouletteIcon || !HasServerTime()) return;
    StampServerTime(kTimeStampKey);
    Prefs::Flush();
    SetNotification();
}

void RouletteController::SetNotification() {
    const int secondsLeft = CeilToInt(freespinTimer());
    if (secondsLeft <= 0 || PlayerPrefsController::BankLvl() < 0) return;
    // Cancelling comes before the check of the player's wish, so that switching the toggle off
    // also removes a notification already scheduled.
    Platform().CancelNotification(NotificationConstants::ROULETTE_NOTIFICATION_ID);
    if (!notificationWanted() || !HasServerTime()) return;
    // With 3600 left and an interval of 86400 it first fires in an hour and then daily.
    Platform().SetRepeatNotification(secondsLeft, rouletteFreespinTimeInSeconds(),
                                     Translate("ROULETTE/notification_title"), Translate("ROULETTE/notification_body"),
                                     NotificationConstants::ROULETTE_NOTIFICATION_ID);
}

void RouletteController::SetNotificationAvailability(bool isOn) {
    notificationWanted = isOn;
    SetNotification();
    Prefs::Flush();
}

bool RouletteController::popupOpen() const {
    return roulettePanel->ActiveSelf();
}

void RouletteController::CheckRouletteAvailability() {
    // A visible icon or an open panel ends the check here, so CloseRoulette has to deactivate the
    // panel before it calls this.
    if (!rouletteIcon || rouletteIcon->active || popupOpen()) return;
    rouletteEnabled = featureActive && PlayerPrefsController::tutorialRoulette && !prizes.empty();
    if (rouletteEnabled) rouletteIcon->Show();
}

void RouletteController::OpenRoulette() {
    roulettePanel->SetActive(true);
    if (rouletteIcon) rouletteIcon->Hide();
    RefreshButtonFromState();
}

void RouletteController::CloseRoulette() {
    roulettePanel->SetActive(false);
    CheckRouletteAvailability();
}

// Depends on both the spin count and uiLocked, so whatever changes either has to call it
// afterwards.
void RouletteController::RefreshButtonFromState() {
    spinStopButton->SetInteractable(freespinCount() > 0 && !uiLocked);
    closeButton->SetInteractable(!uiLocked);
}

}  // namespace vallum
