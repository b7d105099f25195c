#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/core/List.h"

namespace vallum {

struct DistributedGiftsDefinition {
    int totalGold = 0;
    int totalGems = 0;
    /// An `ItemType` name for each day: GOLD, GEMS or BOOST.
    List<std::string> items;
    bool listFixed = false;
};

struct GiftDailyData {
    ItemType itemType = ItemType::NONE;
    /// Days of the same type after this one.
    int itemTypeRemains = 0;
    int randomValue = 0;
    std::string boostType;
};

/// Splits totals of gold and gems into daily gifts that lie near the even share and add up exactly.
class DistributedGiftsModel {
public:
    static constexpr float PERCENTAGE_MIN_MAX = 0.15f;

    /// Only the first definition counts.
    static List<GiftDailyData> GetGifts(const List<DistributedGiftsDefinition>& data);
};

}  // namespace vallum
