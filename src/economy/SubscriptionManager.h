#pragma once

#include <optional>

#include "economy/TimeLapseModel.h"
#include "engine/scene/Callback.h"

namespace vallum {

/// A subscription of the balance with the state of its gift tracks.
class SubscriptionModel {
public:
    explicit SubscriptionModel(const SubscriptionDefinition& subscription)
        : definition(subscription), timeLapseModels(subscription.items.begin(), subscription.items.end()) {}

    SubscriptionDefinition definition;
    List<TimeLapseModel> timeLapseModels;

    bool HasTrial() const { return definition.trialDays > 0; }
    bool HasBonus() const { return definition.bonus.itemType() != ItemType::NONE; }
};

/// Keeps the emperor's gifts: which subscription runs, what the store says of it, and the claims that its tracks have
/// earned by server time. The one instance is `ConfigPrefsController::subscriptionManager`.
class SubscriptionManager {
public:
    /// The one listener, told the total of waiting claims.
    Callback<int> claimsEvent;
    std::optional<SubscriptionModel> weeklySubscription, monthlySubscription, activeSubscription;

    /// Succeeds once purchases and server time are ready.
    void Initialize();
    bool Initialized() const { return initialized_; }
    bool IsActiveSubscription() const { return isSubscribed_; }
    bool IsInTrial() const { return isInTrial_; }
    bool IsExpired() const { return isExpired_; }

    /// Records a new or restored subscription and starts its tracks.
    void Subscribed(const std::string& subscriptionId);
    void RestoreSubscription(const std::string& iapName);
    /// By its index in the store's catalogue.
    void RestoreSubscription(int index);
    bool UpdateSubscriptionInfo();
    void UpdateTimeLapsesGifts();
    /// Collects one claim of a track of the active subscription; false when it has none.
    bool Claim(TimeLapseModel& track);
    /// Null when the active subscription has no such track.
    TimeLapseModel* FindTrack(const std::string& id);
    int GetTotalClaims() const;
    bool HasBonus() const { return activeSubscription && activeSubscription->HasBonus(); }
    const StoreItemDefinition& GetBonus() const { return activeSubscription.value().definition.bonus; }
    void ClearSubscriptionData();

private:
    /// Whether there is such a subscription.
    bool Activate(const std::string& subscriptionId);
    void LoadTracks();
    void BeginTracks(DateTime now);
    void StoreTracks();
    /// Takes the store's word on the active subscription, and gives its expiry; none when the store has none.
    std::optional<DateTime> AskStore();
    bool IsWaitingForTrialEnd(const TimeLapseModel& track) const { return isInTrial_ && !track.giveWhileTrial(); }

    bool initialized_ = false;
    bool isSubscribed_ = false;
    bool isInTrial_ = false;
    bool isExpired_ = false;
    bool isRestoring_ = false;
};

}  // namespace vallum
