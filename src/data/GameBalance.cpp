/*
 * Turns a JSON text into a `GameBalance` and later fills its gaps from a second one. Both passes
 * walk the same table, `kSettings`, which pairs a setting's name with its field and its completion
 * rule. `FromJson` looks each name up and hands the value to the `Read` that fits the field's
 * type; lists and records call `Read` again for what they hold and pass the path down for the
 * error line. It also notes the names it found, and `CompleteFrom` needs that note to tell a
 * missing list from an empty one.
 */
#include "data/GameBalance.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "data/PriceTracks.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace vallum {
namespace {

using nlohmann::json;

// Reading. Each `Read` takes the place in the text, for its error line.

void Expect(bool met, const std::string& place, const char* expected) {
    if (!met) throw Error("The balance's \"{}\" is not {}", place, expected);
}

void Read(const json& text, const std::string& place, bool& value) {
    Expect(text.is_boolean(), place, "true or false");
    value = text.get<bool>();
}

void Read(const json& text, const std::string& place, std::string& value) {
    Expect(text.is_string(), place, "a text");
    value = text.get<std::string>();
}

template <class Number>
requires std::is_arithmetic_v<Number>
void Read(const json& text, const std::string& place, Number& value) {
    Expect(text.is_number(), place, "a number");
    const double number = text.get<double>();
    using Limits = std::numeric_limits<Number>;
    // Checked before the cast, which is undefined for a number outside an integer type's range. A
    // `std::uint8_t` takes 255 but throws on 256. A fraction is cut off, so 2.7 in an `int` field
    // becomes 2.
    Expect(number >= Limits::lowest() && number <= Limits::max(), place, "in its range");
    value = static_cast<Number>(number);
}

// Enums stand in the text as numbers, not names: 1 in a `MoneyType` field is GEMS.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const json& text, const std::string& place, Enum& value) {
    int number = 0;
    Read(text, place, number);
    value = static_cast<Enum>(number);
}

// Declared ahead because `Members` calls both, and because lists hold records while records hold
// lists.
template <class T>
void Read(const json& text, const std::string& place, List<T>& list);
template <class Record>
requires std::is_aggregate_v<Record>
void Read(const json& text, const std::string& place, Record& record);

/// Reads the members of one JSON object into fields.
class Members {
public:
    Members(const json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

    /// Whether the member is given.
    template <class T>
    bool operator()(const char* name, T& field) const {
        const auto found = object_.find(name);
        // A null counts as not given: the field keeps its default, and the false tells the caller.
        if (found == object_.end() || found->is_null()) return false;
        Read(*found, prefix_ + name, field);
        return true;
    }

private:
    // Only a reference, so the JSON object has to outlive the reader.
    const json& object_;
    // The path so far with its dot. Inside `starterPack` it is "starterPack.", so a bad price
    // there is reported as "starterPack.price".
    std::string prefix_;
};

void ReadFields(const Members& read, StoreItemDefinition& record) {
    read("item", record.item);
    read("itemId", record.itemId);
    read("amount", record.amount);
    record.itemType();  // An unknown kind is reported now, and not again by every copy.
}

void ReadFields(const Members& read, DiscountItemDefinition& record) {
    read("discountStart", record.discountStart);
    read("discountEnd", record.discountEnd);
    read("price", record.price);
}

void ReadFields(const Members& read, StorePackDefinition& record) {
    read("name", record.name);
    read("iapName", record.iapName);
    read("enable", record.enable);
    read("price", record.price);
    read("moneyType", record.moneyType);
    read("items", record.items);
    // The dates are parsed after the list is filled, and only if the text gave one.
    if (read("discounts", record.discounts)) record.ParseDates();
}

void ReadFields(const Members& read, OfferDefinition& record) {
    // An offer's own members stand beside the pack's in the same JSON object.
    ReadFields(read, static_cast<StorePackDefinition&>(record));
    read("offerType", record.offerType);
    read("durationInHours", record.durationInHours);
    read("bonus", record.bonus);
    read("discountPerc", record.discountPerc);
}

void ReadFields(const Members& read, OfferPackDefinition& record) {
    read("offerId", record.offerId);
    read("enable", record.enable);
    read("name", record.name);
    read("iapName", record.iapName);
    read("discount", record.discount);
    read("oldPrice", record.oldPrice);
    read("items", record.items);
}

void ReadFields(const Members& read, TimeLapseDefinition& record) {
    read("id", record.id);
    read("item", record.item);
    read("itemId", record.itemId);
    read("amount", record.amount);
    read("intervalInHours", record.intervalInHours);
    read("giveWhileTrial", record.giveWhileTrial);
    read("rewardIds", record.rewardIds);
}

void ReadFields(const Members& read, SubscriptionDefinition& record) {
    read("id", record.id);
    read("subscriptionType", record.subscriptionType);
    read("iapName", record.iapName);
    read("trialDays", record.trialDays);
    read("items", record.items);
    read("bonus", record.bonus);
}

void ReadFields(const Members& read, BoostDefinition& record) {
    read("name", record.name);
    read("duration", record.duration);
    read("modifier", record.modifier);
    read("boostTypes", record.boostTypes);
}

void ReadFields(const Members& read, BuffDefinition& record) {
    read("id", record.id);
    read("modifier", record.modifier);
    read("buffTypes", record.buffTypes);
}

void ReadFields(const Members& read, PotionDefinition& record) {
    read("potionId", record.potionId);
    read("potionName", record.potionName);
    read("modifier", record.modifier);
    read("craftTime", record.craftTime);
}

void ReadFields(const Members& read, FineTuningDefinition& record) {
    read("waveIndex", record.waveIndex);
    read("healthMultiplier", record.healthMultiplier);
    read("damageMultiplier", record.damageMultiplier);
}

void ReadFields(const Members& read, RoulettePrizeData& record) {
    read("type", record.type);
    read("values", record.values);
    read("weight", record.weight);
}

void ReadFields(const Members& read, UnitTypeWeight& record) {
    read("unitTypeName", record.unitTypeName);
    read("weight", record.weight);
}

void ReadFields(const Members& read, UnitTypePerWeight& record) {
    read("cityIndex", record.cityIndex);
    read("weights", record.weights);
}

void ReadFields(const Members& read, UpgradeDefinition& record) {
    read("budgets", record.budgets);
    for (const PriceTrack& track : kPriceTracks) {
        read(track.levelsName, record.*track.levels);
        read(track.weightsName, record.*track.weights);
    }
}

template <class T>
void Read(const json& text, const std::string& place, List<T>& list) {
    Expect(text.is_array(), place, "a list");
    // Replaces what the field held, defaults included, so an empty list in the text empties the
    // field.
    list.assign(text.size(), T());
    for (int i = 0; i < list.Count(); ++i) Read(text[i], fmt::format("{}[{}]", place, i), list[i]);
}

template <class Record>
requires std::is_aggregate_v<Record>
void Read(const json& text, const std::string& place, Record& record) {
    Expect(text.is_object(), place, "an object");
    ReadFields(Members(text, place + "."), record);
}

// Completing.

struct Completion {
    // When the fallback's value is taken. The two length rules also take it for a member that was
    // not given.
    enum When { Never, IfNotGiven, IfShorter, IfOtherLength } when;
    // The bounds apply to numbers alone.
    float low = std::numeric_limits<float>::lowest();
    float high = std::numeric_limits<float>::max();
};

constexpr Completion kKept{Completion::Never};
constexpr Completion kFilled{Completion::IfNotGiven};
constexpr Completion kFilledIfShorter{Completion::IfShorter};
constexpr Completion kFilledIfOtherLength{Completion::IfOtherLength};
constexpr Completion AtLeast(float low) {
    return {Completion::IfNotGiven, low};
}
constexpr Completion Between(float low, float high) {
    return {Completion::IfNotGiven, low, high};
}

// How a gap shows depends on the type. A number is one when it is -1, or 0 for `bool` and unsigned
// types, even if the text says so itself. `CohortSubType` has Null for it. Everything else goes by
// whether the text gave the member.
template <class T>
void Complete(T& value, const T& fallback, Completion rule, [[maybe_unused]] bool isInText) {
    if constexpr (std::is_same_v<T, CohortSubType>) {
        if (value == CohortSubType::Null) value = fallback;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (value == static_cast<T>(std::is_signed_v<T> ? -1 : 0)) value = fallback;
        // The bounds come last, so they hold the fallback's number too: with `AtLeast(1)`, a -1
        // whose fallback is 0 ends as 1.
        value = static_cast<T>(Clamp<double>(value, rule.low, rule.high));
    } else {
        bool unusable = !isInText;
        // Only types with a `Count()` can be judged by length. Against a fallback of four entries,
        // IfShorter replaces a list of three but keeps one of five, while IfOtherLength replaces
        // both.
        if constexpr (requires { value.Count(); }) {
            unusable |= rule.when == Completion::IfShorter && value.Count() < fallback.Count();
            unusable |= rule.when == Completion::IfOtherLength && value.Count() != fallback.Count();
        }
        // The value is taken whole; a record that the text gave in part is not filled up member by
        // member.
        if (unusable) value = fallback;
    }
}

// A pointer to a member of one of the listed types. A setting of a new type has to be added to the
// list in `Setting`, or the table does not compile.
template <class... Types>
using MemberOfAny = std::variant<Types GameBalance::*...>;

struct Setting {
    const char* name;
    MemberOfAny<bool, int, std::int16_t, std::uint8_t, float, std::string, CohortSubType, OfferDefinition,
                UpgradeDefinition, List<int>, List<float>, List<std::string>, List<UnitTypePerWeight>,
                List<RoulettePrizeData>, List<StorePackDefinition>, List<SubscriptionDefinition>, List<BuffDefinition>,
                List<BoostDefinition>, List<FineTuningDefinition>, List<PotionDefinition>, List<OfferPackDefinition>>
        member;
    Completion completion;
};

// Made from the same list as the fields of `GameBalance`, so neither can have a setting that the
// other lacks.
constexpr Setting kSettings[] = {
#define SETTING(Type, name, completion, ...) {#name, &GameBalance::name, completion},
#include "data/GameBalanceSettings.inc"
#undef SETTING
};

}  // namespace

GameBalance::GameBalance() = default;

GameBalance GameBalance::FromJson(std::string_view text) {
    json object;
    try {
        object = json::parse(text);
    } catch (const json::exception& error) {
        throw Error("The balance cannot be parsed: {}", error.what());
    }
    if (!object.is_object()) throw Error("The balance is not a JSON object");

    GameBalance balance;
    const Members read(object, "");
    for (const Setting& setting : kSettings) {
        // `std::visit` restores the member pointer's real type, which selects the `Read` to call.
        if (std::visit([&](auto member) { return read(setting.name, balance.*member); }, setting.member)) {
            // The list keeps views, which stay valid because the names are string literals.
            balance.givenMembers.push_back(setting.name);
        }
    }
    return balance;
}

GameBalance GameBalance::Packaged() {
    return FromJson(Application::ReadAsset("localGameBalance.json"));
}

// `givenMembers` is left as it is, so afterwards it still tells what the text gave, not what the
// fallback added.
void GameBalance::CompleteFrom(const GameBalance& fallback) {
    for (const Setting& setting : kSettings) {
        if (setting.completion.when == Completion::Never) continue;
        const bool isInText = givenMembers.Contains(setting.name);
        std::visit([&](auto member) { Complete(this->*member, fallback.*member, setting.completion, isInText); },
                   setting.member);
    }
    // The loop judges each setting alone, but these two lists belong together. Three prices with
    // two multipliers take both lists from the fallback, since mixing one's prices with the
    // other's multipliers would pair the wrong entries.
    if (bankPrice.empty() || bankMultiplier.size() != bankPrice.size()) {
        bankPrice = fallback.bankPrice;
        bankMultiplier = fallback.bankMultiplier;
    }
}

}  // namespace vallum
