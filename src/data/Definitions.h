#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "engine/core/List.h"
#include "engine/text/DateTime.h"

// The records nested in the balance. Each field is the JSON member of the same name.

namespace vallum {

/// One good of a pack, an offer or a gift.
struct StoreItemDefinition {
    std::string item = "none";  ///< an `ItemType` name in any letter case
    std::string itemId;         ///< a boost's or potion's name, a buff's id, a hero's or mercenary's index
    float amount = 1;

    /// `item`, parsed once. An unknown kind is logged and counts as NONE.
    ItemType itemType() const;

    mutable std::optional<ItemType> parsedType{};
};

/// A price that holds between two moments, both included, written as "yyyy/M/dd HH:mm:ss".
struct DiscountItemDefinition {
    std::string discountStart;
    std::string discountEnd;
    int price = 0;

    mutable DateTime discountStartDateTime{};
    mutable DateTime discountEndDateTime{};
};

struct StorePackDefinition {
    std::string name;
    std::string iapName;
    bool enable = false;
    int price = 0;  ///< in gems or gold
    MoneyType moneyType = MoneyType::IAP;
    List<StoreItemDefinition> items;
    List<DiscountItemDefinition> discounts;

    /// Whether a discount holds; the first that does wins. `discountPrice` is what to charge either way.
    bool GetDiscount(DateTime serverTime, int& discountPrice) const;
    bool GetDiscount(DateTime serverTime) const;
    int GetPrice(DateTime serverTime) const;
    /// A discount with an unreadable date is logged and never holds.
    void ParseDates() const;

    mutable bool datesParsed = false;
};

/// One of the three timed offers.
struct OfferDefinition : StorePackDefinition {
    OfferType offerType = OfferType::NONE;
    double durationInHours = -1;
    StoreItemDefinition bonus;  ///< of the kind NONE when there is none
    int discountPerc = 0;
};

struct OfferPackDefinition {
    int offerId = 0;
    bool enable = false;
    std::string name;
    std::string iapName;
    float discount = 0;  ///< in percent
    float oldPrice = 0;
    List<StoreItemDefinition> items;
};

/// A subscription's timed gift track.
struct TimeLapseDefinition {
    std::string id;
    std::string item = "none";
    std::string itemId;
    float amount = 1;
    int intervalInHours = 0;  ///< 0 for a single claim
    bool giveWhileTrial = false;
    List<std::string> rewardIds;  ///< several goods of the one kind, in place of `itemId`
};

struct SubscriptionDefinition {
    std::string id;
    SubscriptionType subscriptionType = SubscriptionType::WEEKLY;
    std::string iapName;
    int trialDays = 0;
    List<TimeLapseDefinition> items;
    StoreItemDefinition bonus;
};

struct BoostDefinition {
    std::string name;
    std::int16_t duration = 0;  ///< in waves
    float modifier = 0;
    List<std::string> boostTypes;

    bool isCompound() const { return boostTypes.size() > 1; }
};

struct BuffDefinition {
    std::string id;
    float modifier = 0;
    List<std::string> buffTypes;

    bool isCompound() const { return buffTypes.size() > 1; }
};

struct PotionDefinition {
    int potionId = 0;
    std::string potionName;
    float modifier = 0;
    int craftTime = 0;  ///< in minutes
};

/// Makes the enemies of one wave stronger or weaker.
struct FineTuningDefinition {
    int waveIndex = 0;
    float healthMultiplier = 1;
    float damageMultiplier = 1;
};

struct RoulettePrizeData {
    PrizeType type = PrizeType::RESPIN;
    List<int> values;
    float weight = 0;
};

struct UnitTypeWeight {
    std::string unitTypeName;
    std::uint8_t weight = 0;
};

/// The odds by which one enemy city draws its defenders.
struct UnitTypePerWeight {
    std::uint8_t cityIndex = 0;
    List<UnitTypeWeight> weights;
};

/// The price curves. Each tier has a gold budget, of which every track takes its share (its weight) and spreads it
/// over its number of levels (its upgrades).
struct UpgradeDefinition {
    using Weights = List<float>;
    using Levels = List<std::uint8_t>;

    List<int> budgets;
    Weights wallWeight = Weights(4, 0.175f);
    Weights archersWeight = Weights(4, 0.175f);
    Weights towerWeight = Weights(4, 0.05f);
    Weights catapultWeight = Weights(4, 0.05f);
    Weights towerAmmoBigWeight = Weights(4, 0.05f);
    Weights towerAmmoSmallWeight = Weights(4, 0.05f);
    Weights catapultAmmoBigWeight = Weights(4, 0.05f);
    Weights catapultAmmoSmallWeight = Weights(4, 0.05f);
    Weights soldierWeight = Weights(4, 0.35f);
    Weights heroeGladiatorWeight{6, 3, 2, 2};
    Weights heroeDarkKingWeight{0, 3, 2, 2};
    Weights heroeGoldenWeight{0, 0, 2, 2};
    Levels heroeGladiatorUpgrades;
    Levels heroeDarkKingUpgrades;
    Levels heroeGoldenUpgrades;
    Levels wallUpgrades;
    Levels archersUpgrades;
    Levels towersUpgrades;
    Levels catapultsUpgrades;
    Levels towerAmmoBigUpgrades;
    Levels towerAmmoSmallUpgrades;
    Levels catapultAmmoBigUpgrades;
    Levels catapultAmmoSmallUpgrades;
    Levels soldierUpgrades;  ///< adds up to 90
};

/// What a reward slot shows. It is not part of the balance.
struct RewardItemData {
    ItemType itemType = ItemType::NONE;
    std::string amountOrId;
    bool claimed = false;
};

}  // namespace vallum
