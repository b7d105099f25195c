/*
 * Turns the first gift plan into a list of days. Each day learns how many of its type follow, then
 * gold and gems are spread at random over their own days, the last of which takes the rest.
 */
#include "economy/DistributedGiftsModel.h"

#include "data/Definitions.h"
#include "data/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vallum {
namespace {

constexpr Array<const char*, 3> kBoostKinds{"COIN", "XP", "PRELOADED"};

void Spread(List<GiftDailyData>& days, ItemType currency, int total) {
    const auto count = std::ranges::count(days, currency, &GiftDailyData::itemType);
    // At least 1, so that a currency without days does not divide by zero.
    const float share = static_cast<float>(total) / std::max<float>(count, 1);
    const int least = ToInt(share * (1 - DistributedGiftsModel::PERCENTAGE_MIN_MAX));
    const int most = ToInt(share * (1 + DistributedGiftsModel::PERCENTAGE_MIN_MAX));
    int remaining = total;
    for (GiftDailyData& day : days) {
        if (day.itemType != currency) continue;
        // 400 over four days gives a share of 100 and draws from about 85 to 115. After 110, 90
        // and 105 the last day takes 95; after three high draws it may get only about 55. The + 1
        // is there because Range leaves out its upper end.
        day.randomValue = day.itemTypeRemains == 0
                              ? remaining
                              : Random::Range(std::min(least, remaining), std::min(most, remaining) + 1);
        remaining -= day.randomValue;
    }
    // Something remains only when the plan has a total for a currency but no day for it.
    if (remaining != 0) {
        Log::Error("Daily rewards sum {} are not iqual to the total {} reward for item {}", total - remaining, total,
                   NameOf(currency));
    }
}

}  // namespace

List<GiftDailyData> DistributedGiftsModel::GetGifts(const List<DistributedGiftsDefinition>& data) {
    const DistributedGiftsDefinition& plan = data[0];
    List<GiftDailyData> days;
    for (const std::string& item : plan.items) days.push_back({ParseEnum<ItemType>(item).value_or(ItemType::NONE)});
    for (auto day = days.begin(); day != days.end(); ++day) {
        // GOLD, GEMS, GOLD gives 1, 0, 0. Spread finds the last day of a type by its 0, so it must
        // run after this loop.
        day->itemTypeRemains =
            static_cast<int>(std::ranges::count(day + 1, days.end(), day->itemType, &GiftDailyData::itemType));
        if (day->itemType == ItemType::BOOST) {
            day->boostType = kBoostKinds[Random::Range(0, kBoostKinds.Count())];
        } else if (day->itemType != ItemType::GOLD && day->itemType != ItemType::GEMS) {
            Log::Error("Gift has a daily item type that it is not configured");
        }
    }
    Spread(days, ItemType::GOLD, plan.totalGold);
    Spread(days, ItemType::GEMS, plan.totalGems);
    return days;
}

}  // namespace vallum
