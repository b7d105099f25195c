#pragma once

#include "data/Definitions.h"

namespace vallum {

/// One timed gift track of a subscription: what a claim grants, how many are waiting and when the next falls due.
class TimeLapseModel {
public:
    explicit TimeLapseModel(TimeLapseDefinition definition);

    int claims = 0;   ///< earned and not yet collected
    int claimed = 0;  ///< collected
    DateTime nextClaimDate = DateTime::Max();

    const std::string& id() const { return definition_.id; }
    int intervalHours() const { return definition_.intervalInHours; }
    bool giveWhileTrial() const { return definition_.giveWhileTrial; }
    ItemType itemType() const { return itemType_; }
    const std::string& itemId() const { return definition_.itemId; }
    const List<StoreItemDefinition>& itemRewards() const { return itemRewards_; }
    bool HasListOfItems() const { return definition_.itemId.empty() && !definition_.rewardIds.empty(); }

    /// Earns the claim that is due and moves on to the next.
    void AddClaim();
    std::string ToString() const;

private:
    TimeLapseDefinition definition_;
    ItemType itemType_;
    List<StoreItemDefinition> itemRewards_;
};

}  // namespace vallum
