/*
 * Keeps the active subscription, asks the store about its state and counts the gifts that its
 * tracks earn by server time. Initialize either restores a purchase noted earlier or activates the
 * saved subscription, loads its tracks and brings them up to date. Subscribed starts the tracks
 * anew, and UpdateSubscriptionInfo carries them on or clears an ended subscription. Changes to
 * claims pass through StoreTracks, which saves the tracks and tells the listener. Activate must
 * succeed before tracks are loaded, begun or stored, since these steps use activeSubscription
 * unchecked.
 */
#include "economy/SubscriptionManager.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "engine/core/Log.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

using Economy::Platform;
using Economy::Purchases;
namespace Config = ConfigPrefsController;
namespace Progress = PlayerPrefsController;

/// The store reckons the expiry on its own clock. Ours began from a time service's answer that was already a little old
/// when it came, so the moment we count a subscription from may lie a little before the store's. A gift that would fall
/// due this close to the end belongs to no day of the subscription, only to the two clocks' disagreement.
const TimeSpan kStoreClockSlack = TimeSpan::FromMinutes(1);

void Note(std::string_view line) {
    Log::Info("[SubscriptionManager] {}", line);
}

}  // namespace

SubscriptionManager ConfigPrefsController::subscriptionManager;

void SubscriptionManager::Initialize() {
    // Stays false through the early returns below, so Initialized() tells the caller to try again
    // later.
    initialized_ = false;
    const auto* weekly = Config::GetSubscriptionDefinition(Config::gameBalance.emperorGiftsWeeklyId);
    const auto* monthly = Config::GetSubscriptionDefinition(Config::gameBalance.emperorGiftsMonthlyId);
    if (!weekly || !monthly) return Note("weekly and monthly definition are null");
    // Both models are filled before the readiness check, so they are there even when purchases or
    // server time are not.
    weeklySubscription.emplace(*weekly);
    monthlySubscription.emplace(*monthly);
    if (!Economy::HasServerTime() || Platform().GetStatusIAPs() != ComponentStatus::INITIALIZED) return;

    if (!Purchases().susbcriptionRestored.empty()) {
        // The noted name is taken out as it is used; left in place, it would start the tracks anew
        // at every Initialize.
        RestoreSubscription(std::exchange(Purchases().susbcriptionRestored, ""));
    } else if (Activate(Progress::subscriptionId())) {
        // Must precede the update, which stores the tracks again and would otherwise overwrite the
        // saved claims with fresh ones.
        LoadTracks();
        UpdateSubscriptionInfo();
    }
    initialized_ = true;
}

// Builds a fresh model, so dates and claims have to be loaded or begun afterwards. An empty id
// changes nothing, while an id that the balance does not know clears the saved subscription.
bool SubscriptionManager::Activate(const std::string& subscriptionId) {
    if (subscriptionId.empty()) return false;
    const SubscriptionDefinition* definition = Config::GetSubscriptionDefinition(subscriptionId);
    Note(definition ? "susbcription definition found!" : "susbcription definition not found!");
    if (!definition) {
        ClearSubscriptionData();
        return false;
    }
    activeSubscription.emplace(*definition);
    return true;
}

void SubscriptionManager::LoadTracks() {
    for (TimeLapseModel& track : activeSubscription->timeLapseModels) {
        track.nextClaimDate = Progress::GetSubscriptionRewardClaimNextDate(track.id());
        track.claims = Progress::GetSubscriptionRewardClaims(track.id());
        track.claimed = Progress::GetSubscriptionRewardClaimed(track.id());
    }
}

void SubscriptionManager::StoreTracks() {
    Progress::SetSubscriptionTimeLapses(activeSubscription->timeLapseModels);
    claimsEvent(GetTotalClaims());
}

void SubscriptionManager::RestoreSubscription(const std::string& iapName) {
    const SubscriptionDefinition* definition = Config::GetSubscriptionDefinitionByIAP(iapName);
    // An unknown product is only logged; the running subscription stays as it is.
    if (!definition) return Log::Error("[SubscriptionManager] The balance has no subscription \"{}\"", iapName);
    Note("RestoreSubscription: " + definition->id);
    Subscribed(definition->id);
}

void SubscriptionManager::RestoreSubscription(int index) {
    const std::string name = Purchases().GetIAPNameByIndex(index);
    // Tracks that were started without server time are started again once it is there.
    if (!initialized_) Purchases().susbcriptionRestored = name;
    RestoreSubscription(name);
}

// When the store has no answer, the flags keep their earlier values, and the caller decides what
// to do about the expiry.
std::optional<DateTime> SubscriptionManager::AskStore() {
    const auto info = Purchases().GetSubscriptionInfo(activeSubscription->definition.iapName);
    if (!info) return std::nullopt;
    isSubscribed_ = info->isSubscribed;
    isInTrial_ = info->isFreeTrial;
    return DateTime::FromUnixSeconds(info->expiry);
}

void SubscriptionManager::Subscribed(const std::string& subscriptionId) {
    Note("Subscribed: " + subscriptionId);
    Progress::subscriptionId = subscriptionId;
    // Erases the kept id on the one attempt made with it, so UpdateSubscriptionInfo does not try
    // it again.
    if (std::exchange(isRestoring_, false)) Progress::lastSubscriptionId = "";
    if (!Activate(subscriptionId)) return;

    Note("Subscribed: Asking for subscription info");
    const std::optional<DateTime> expiry = AskStore();
    if (expiry && activeSubscription->HasTrial()) Progress::hasSubscribedOnTrial = true;
    const DateTime now = Platform().GetServerTime();
    // Without an expiry from the store, the subscription counts as not expired.
    isExpired_ = expiry && now >= *expiry;
    Progress::subscriptionPurchase = now;
    Progress::subscriptionInTrial = isInTrial_;
    Progress::subscriptionExpires = expiry.value_or(DateTime::Min());
    Progress::vipUser = true;
    // Comes after the expiry is stored and the trial flag is set, because BeginTracks reads both.
    BeginTracks(now);
    Note("Subscribed: Subscription is " + subscriptionId);
    Note(fmt::format("Subscribed? {}, is trial? {}", TrueOrFalse(isSubscribed_), TrueOrFalse(isInTrial_)));
}

// Most of the choice lies in the trial: a track that gives nothing during it is first due at the
// stored expiry, the trial's end. Other tracks start now and earn their first claim at once.
void SubscriptionManager::BeginTracks(DateTime now) {
    for (TimeLapseModel& track : activeSubscription->timeLapseModels) {
        track.nextClaimDate = IsWaitingForTrialEnd(track) ? Progress::subscriptionExpires() : now;
        if (!IsWaitingForTrialEnd(track)) track.AddClaim();
    }
    StoreTracks();
}

bool SubscriptionManager::UpdateSubscriptionInfo() {
    // Without an answer the saved expiry and trial state stand, and the gifts below are still
    // counted by them.
    if (const auto expiry = activeSubscription ? AskStore() : std::nullopt) {
        Progress::subscriptionInTrial = isInTrial_;
        Progress::subscriptionExpires = *expiry;
        isExpired_ = Platform().GetServerTime() >= *expiry;
        Note(fmt::format("UpdateSubscriptionInfo: Subscription is subscribed? {}, is trial? {}",
                         TrueOrFalse(isSubscribed_), TrueOrFalse(isInTrial_)));
    }
    // Counted before the end of the subscription is acted on, so that gifts earned up to the
    // expiry are not lost.
    UpdateTimeLapsesGifts();
    if (isSubscribed_) return true;

    // An ended subscription loses its buff now but keeps its data while claims wait. The first
    // update after the last one is collected clears the rest.
    if (GetTotalClaims() > 0) {
        Progress::ClearBuff();
        Note("UpdateSubscriptionInfo: Subscription is not subscribed but have gifts to claim");
        return true;
    }
    ClearSubscriptionData();
    Note("UpdateSubscriptionInfo: Subscription is not subscribed. All data is cleaned");
    // A copy is needed, because Subscribed empties the stored value while it still uses the id
    // passed to it.
    if (const std::string kept = Progress::lastSubscriptionId(); !kept.empty()) {
        Note("UpdateSubscriptionInfo: Restoring transactions...");
        isRestoring_ = true;
        Subscribed(kept);
    }
    return true;
}

void SubscriptionManager::UpdateTimeLapsesGifts() {
    Note("UpdateTimeLapsesGifts");
    if (!activeSubscription) return;
    const DateTime now = Platform().GetServerTime();
    // Say the expiry is noon on day 8 and a 24-hour track began on day 1 at 11:59:50. The check
    // stops at 11:59:00 on day 8, so the gift due at 11:59:50 that day is not given, and the total
    // is 7 instead of 8.
    const DateTime timeToCheck = std::min(now, Progress::subscriptionExpires() - kStoreClockSlack);
    Note(fmt::format("serverTime: {}, timeToCheck: {}", now.ToString(), timeToCheck.ToString()));

    for (TimeLapseModel& track : activeSubscription->timeLapseModels) {
        Note("timeLapseModel: " + track.ToString());
        // Skipped tracks keep the trial's end as their next date, and so begin from there once the
        // trial is over.
        if (IsWaitingForTrialEnd(track)) continue;
        // The loop makes up for all intervals missed since the last check, and ends because
        // AddClaim moves the next date on. A track without an interval could not advance that way
        // and is handled apart.
        if (track.intervalHours() > 0) {
            while (track.nextClaimDate < timeToCheck) track.AddClaim();
        } else if (!isSubscribed_ || isExpired_) {
            // A claim without an interval lapses with the subscription, while those of interval
            // tracks can still be collected.
            track.claims = 0;
        } else if (track.claims == 0 && track.claimed == 0) {
            // Given once only: after collection claims is 0 but claimed is 1, so the test fails. A
            // track that waited for the trial's end gets its claim here.
            track.AddClaim();
        }
    }
    StoreTracks();
}

// The track must be one of activeSubscription's own, as FindTrack returns it. StoreTracks saves
// that list, so a change to a copy would be lost.
bool SubscriptionManager::Claim(TimeLapseModel& track) {
    if (track.claims <= 0) return false;
    --track.claims;
    ++track.claimed;
    StoreTracks();
    return true;
}

// The pointer leads into the active subscription's list and is stale once Activate or
// ClearSubscriptionData replaces it.
TimeLapseModel* SubscriptionManager::FindTrack(const std::string& id) {
    if (!activeSubscription) return nullptr;
    List<TimeLapseModel>& tracks = activeSubscription->timeLapseModels;
    const auto found = std::ranges::find(tracks, id, &TimeLapseModel::id);
    return found == tracks.end() ? nullptr : &*found;
}

int SubscriptionManager::GetTotalClaims() const {
    int total = 0;
    if (!activeSubscription) return total;
    // Saturates, because a sum that wrapped below zero would look to UpdateSubscriptionInfo like
    // no claims at all.
    for (const TimeLapseModel& track : activeSubscription->timeLapseModels) total = SaturatingAdd(total, track.claims);
    return total;
}

void SubscriptionManager::ClearSubscriptionData() {
    Note("ClearSubscriptionData");
    Progress::ClearBuff();
    Progress::subscriptionId = "";
    Progress::subscriptionPurchase = DateTime::Max();
    // Has to come before the reset below, since the tracks to delete are taken from the active
    // subscription. The id in lastSubscriptionId is left alone, and UpdateSubscriptionInfo reads
    // it right after.
    if (activeSubscription) Progress::DeleteSubscriptionTimeLapses(activeSubscription->timeLapseModels);
    isSubscribed_ = isInTrial_ = false;
    activeSubscription.reset();
}

}  // namespace vallum
