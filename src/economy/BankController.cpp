/*
 * Keeps the bank's balance in preferences: each check first turns the time since the last stamp
 * into pending gold, then writes a new stamp with the current level and income. Checks come from
 * the frame timer, from a return to the game and from callers such as the bank's windows.
 * RewardCalculated makes the time away count once, until a return from the background clears it.
 * Without server time a check only asks for it, and the old stamp stays.
 */
#include "economy/BankController.h"

#include "battle/MainController.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/NotificationConstants.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/RewardAnimation.h"
#include "engine/core/Time.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using ConfigPrefsController::gameBalance;
namespace Progress = PlayerPrefsController;

constexpr Stored<int> stampedLevel{BankController::keyBankLevel};
constexpr Stored<float> stampedIncome{BankController::keyMoneyPerMinute};
constexpr Stored<int> pendingReward{BankController::keyPendingReward};

/// A save may hold a level that a later balance no longer has.
float Multiplier(int level) {
    // A negative level means that no bank is built and yields nothing. With five multipliers, a
    // saved level of 7 reads index 4.
    return level < 0 ? 0 : gameBalance.bankMultiplier[std::min(level, gameBalance.bankMultiplier.Count() - 1)];
}

}  // namespace

void BankController::OnCreate() {
    QuarnInjector::the().SetObject<BankController>(this);
}

void BankController::OnDestroy() {
    QuarnInjector::the().RemoveObject<BankController>();
}

void BankController::Initialize(QuarnEngine* engine) {
    quarnEngine = engine;
    CheckStatus();
}

void BankController::OnFrame() {
    if (isBackFromBackground) return ComeBackFromBackground();
    timeToCheckStatus += Time::Delta();
    if (timeToCheckStatus >= timeToCheckStatusFlag) CheckStatus();
}

void BankController::ComeBackFromBackground() {
    const bool wasVideo = std::exchange(ConfigPrefsController::videoSeen, false);
    // The wait lets the server's clock catch up with the time away.
    backFromBackgroundCounter += Time::Delta();
    if (!wasVideo && backFromBackgroundCounter < backFromBackgroundTime) return;

    backFromBackgroundCounter = 0;
    // Both flags must fall before CheckStatus: it returns early while isBackFromBackground is set,
    // and it counts the time away only while RewardCalculated is false.
    isBackFromBackground = RewardCalculated = false;
    if (wasVideo) return;
    CheckStatus();
    if (const auto display = Inject<UIController>()) display->SetBankIconStatus();
}

void BankController::CheckStatus() {
    timeToCheckStatus = 0;
    // A stamp before the time away has been counted would lose that time.
    if (!quarnEngine || isBackFromBackground) return;
    if (!Economy::HasServerTime()) return quarnEngine->UpdateTime(false);
    // The reward is worked out from the old stamp, so it has to come before SaveBankStamp
    // overwrites it.
    if (!RewardCalculated) CheckReward();
    SaveBankStamp();
}

void BankController::CheckReward() {
    // Set even when there is no stamp to count from, so that a first run also becomes ready.
    RewardCalculated = true;
    const auto away = Economy::TimeSinceStamp(keyTimeStamp);
    if (!away || stampedLevel() < 0) return;
    // The clamp bounds both ends, so a very short absence still counts as bankMinutesFullMin.
    // Level and income come from the stamp, not from the present. 30 minutes at an income of 4 and
    // a multiplier of 0.5 add 60.
    const double minutes =
        Clamp<double>(away->TotalMinutes(), gameBalance.bankMinutesFullMin, gameBalance.bankMinutesFull);
    const int added = ToInt(std::max(minutes * (std::max(stampedIncome(), 0.0f) * Multiplier(stampedLevel())), 0.0));
    // Gold not yet collected is kept, up to the capacity: 50 waiting plus 60 added gives 100 if
    // the capacity is 100.
    pendingReward = std::min(SaturatingAdd(added, std::max(pendingReward(), 0)), GetMaxReward(stampedLevel()));
}

void BankController::SaveBankStamp() {
    Economy::StampServerTime(keyTimeStamp);
    stampedLevel = Progress::BankLvl();
    stampedIncome = static_cast<float>(ConfigPrefsController::GetColoniesIncome());
    Prefs::Flush();
    SetNotification();
}

void BankController::SetNotification() {
    // Every stamp cancels and sets the reminder again, so its delay runs from the last stamp.
    quarnEngine->CancelNotification(NotificationConstants::BANK_NOTIFICATION_ID);
    if (!Prefs::GetBool(keyBankNotification) || Progress::BankLvl() < 0) return;
    quarnEngine->SetRepeatNotification(ToInt(gameBalance.bankMinutesFull * 60.0),
                                       ToInt(gameBalance.bankMinutesFullRepeat * 60.0),
                                       Translate("BANK/notification_title"), Translate("BANK/notification_body"),
                                       NotificationConstants::BANK_NOTIFICATION_ID);
}

int BankController::GetRewardAccumulated() const {
    return RewardCalculated && pendingReward() > 0 ? pendingReward() : -1;
}

int BankController::GetMaxReward(int bankLevel) const {
    return ToInt(GetRewardPerMinute(bankLevel == -1 ? stampedLevel() : bankLevel) * gameBalance.bankMinutesFull);
}

float BankController::GetRewardPerMinute(int bankLevel) const {
    return Multiplier(bankLevel) * ConfigPrefsController::GetColoniesIncome();
}

void BankController::PayReward(bool giveExtra) {
    if (const int pending = GetRewardAccumulated(); pending > 0 && Economy::HasServerTime()) {
        // The extra comes on top of the pending gold: with 100 waiting and a bankExtraMultiplier
        // of 0.5, 150 is paid.
        const int amount = SaturatingAdd(pending, giveExtra ? ToInt(gameBalance.bankExtraMultiplier * pending) : 0);
        Progress::playerMoney += amount;
        // The bank is emptied before the checkpoint, next to the money it paid out, so the same
        // gold cannot be claimed twice.
        pendingReward = 0;
        Progress::CheckpointSave();
        RewardAnimation::ShowGold(amount);
        quarnEngine->SendAnalyticCustom(AnaliticConstants::EC_CLAIMBANK, AnaliticConstants::PROP_VALUE, ToText(amount));
        const auto display = Inject<UIController>();
        if (display && MainController::worldScreen == WorldScreen::Upgrade) display->RefreshMainUI();
    }
    CheckStatus();
}

}  // namespace vallum
