/*
 * Runs one potion craft at a time from two saved values, a start stamp and a potion position.
 * Craft saves them, UpdateCrafting turns them into a definition and an end time, and CheckStatus
 * compares that end with server time, about once a second through OnFrame. AddPotion moves the
 * result into the stock and forgets the craft.
 */
#include "menus/SorcererTowerController.h"

#include "data/ConfigPrefsController.h"
#include "data/NotificationConstants.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineTimeRetriever.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
using ConfigPrefsController::gameBalance;
using NotificationConstants::SORCERERTOWER_NOTIFICATION_ID;

constexpr float kSecondsBetweenChecks = 1;
constexpr int kSecondsBetweenReminders = 86'400;

}  // namespace

void SorcererTowerController::OnCreate() {
    QuarnInjector::the().SetObject<SorcererTowerController>(this);
}

void SorcererTowerController::OnDestroy() {
    QuarnInjector::the().RemoveObject<SorcererTowerController>();
}

void SorcererTowerController::Initialize(QuarnEngine* engine) {
    quarnEngine = engine;
    isInitialized = true;
    UpdateCrafting();
    CheckStatus();
}

void SorcererTowerController::OnFrame() {
    if (!isInitialized) return;
    timeToCheckStatus += Time::Delta();
    if (timeToCheckStatus >= kSecondsBetweenChecks) CheckStatus();
}

bool SorcererTowerController::HasServerTime() const {
    return quarnEngine && quarnEngine->GetStatusTimeRetriever() == ComponentStatus::INITIALIZED;
}

bool SorcererTowerController::CheckStatus() {
    // Reset before the early returns, so that a failed check also waits a full second for the next
    // try. A direct call postpones the timed one as well.
    timeToCheckStatus = 0;
    if (!HasServerTime()) return false;
    if (!potionDefinition) {
        status = kIdle;
        return false;
    }
    if (Player::GetCraftPotionTimeStamp().empty()) return false;
    timeDifference = craftedTime - quarnEngine->GetServerTime();
    // An end at 12:10 checked at 12:04 leaves six minutes and gives kCrafting; at 12:10 sharp the
    // difference is zero, which is finished. An announced craft falls back to kFinished here.
    status = timeDifference.ticks <= 0 ? kFinished : kCrafting;
    return true;
}

void SorcererTowerController::UpdateCrafting() {
    const int position = Player::GetGraftPotionId();
    const auto stamp = TryParseDouble(Player::GetCraftPotionTimeStamp());
    if (!gameBalance.potions.HasIndex(position) || !stamp) return;
    // Must precede the end time, because GetPotionCraftTime reads this definition and gives 0
    // without one.
    potionDefinition = gameBalance.potions[position];
    // A craft of 10 minutes ends 9 minutes and 59 seconds after its stamp.
    craftedTime =
        QuarnEngineTimeRetriever::UnixTimeStampToDateTime(*stamp).AddMinutes(GetPotionCraftTime()).AddSeconds(-1);
}

void SorcererTowerController::Craft(int potionId) {
    SaveStamp(potionId);
    UpdateCrafting();
    CheckStatus();
    SetNotification();
}

void SorcererTowerController::SaveStamp(int potionId) {
    if (!HasServerTime()) return;
    Player::sorcererTimeStamp = FormatNumber(quarnEngine->GetTimeStamp(), "0.#####");
    Player::sorcererPotionId = potionId;
    Player::sorcererTowerFinishNowAdCounter += 1;
    Player::sorcererTowerDuplicateAdCounter += 1;
    Prefs::Flush();
}

void SorcererTowerController::SetNotification() {
    // Cancelled before the test, so that a reminder from an earlier craft does not survive when
    // the wish is off.
    quarnEngine->CancelNotification(SORCERERTOWER_NOTIFICATION_ID);
    if (!notificationWanted() || !potionDefinition) return;
    quarnEngine->SetRepeatNotification(ToInt(GetPotionCraftTime() * 60.0), kSecondsBetweenReminders,
                                       Translate("SORCERERTOWER/notification_title"),
                                       Translate("SORCERERTOWER/notification_body"), SORCERERTOWER_NOTIFICATION_ID);
}

void SorcererTowerController::AddPotion() {
    if (!potionDefinition) return;
    // Uses the name before the reset below destroys it.
    AddPotion(potionDefinition->potionName, 1);
    Player::ClearCraftPotion();
    potionDefinition.reset();
    quarnEngine->CancelNotification(SORCERERTOWER_NOTIFICATION_ID);
    Player::sorcererTowerPotionCounter += 1;
}

void SorcererTowerController::AddPotion(std::string_view potionName, int amount) {
    Player::AddPotion(potionName, amount);
}

float SorcererTowerController::GetMinutesDifference() const {
    // A finished craft has a negative difference, which becomes 0 here.
    return Clamp<float>(timeDifference.TotalMinutes(), 0, GetPotionCraftTime());
}

bool SorcererTowerController::CanShowFinishNowByAd() const {
    // Strictly greater: with a limit of 3, a count of 3 still refuses and 4 allows.
    return Player::sorcererTowerFinishNowAdCounter() > gameBalance.sorcererTowerFinishNowAdTimes;
}

bool SorcererTowerController::CanShowDuplicateByAd() const {
    return Player::sorcererTowerFinishNowAdCounter() > 0 &&
           Player::sorcererTowerDuplicateAdCounter() > gameBalance.sorcererTowerDuplicateAdTimes;
}

}  // namespace vallum
