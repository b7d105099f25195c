/*
 * Expands a track's definition into its list of rewards and counts the claims that fall due.
 */
#include "economy/TimeLapseModel.h"

#include <fmt/core.h>

#include "data/EnumNames.h"

namespace vallum {

// itemType_ reads definition_, so definition_ must stay declared before it.
TimeLapseModel::TimeLapseModel(TimeLapseDefinition definition)
    : definition_(std::move(definition)), itemType_(StoreItemDefinition{definition_.item}.itemType()) {
    for (const std::string& rewardId : HasListOfItems() ? definition_.rewardIds : List<std::string>{itemId()}) {
        itemRewards_.push_back({NameOf(itemType_), rewardId, definition_.amount});
    }
}

void TimeLapseModel::AddClaim() {
    // Counts from the due date, not from the present, so a late call does not shift the schedule.
    nextClaimDate = nextClaimDate.AddHours(intervalHours());
    ++claims;
}

std::string TimeLapseModel::ToString() const {
    return fmt::format("TimeLapseModel: {}\n   nextDate: {}\n   claims: {}\n   claimed: {}", id(),
                       nextClaimDate.ToString(), claims, claimed);
}

}  // namespace vallum
