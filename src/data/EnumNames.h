/*
 * Ties enumerations to their names through one table per type, in which a name's position is the
 * value's number. `NameOf` indexes the table, `ParseEnum` searches it and `AllValues` takes its
 * length, so all three depend on the tables matching the enumerations in order and count. An
 * enumeration without a table falls back to `nullptr` and fails to compile when one of them is
 * used with it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "engine/core/List.h"
#include "engine/text/Strings.h"

namespace vallum {

/// The names of an enumeration's values, in the order of their numbers.
template <class Enum>
inline constexpr auto kEnumNames = nullptr;

// Takes the array's length from the number of arguments, so adding a name needs no count to be
// changed.
template <class... Names>
constexpr Array<std::string_view, sizeof...(Names)> NameList(Names... names) {
    return {{names...}};
}

// clang-format off
template <> inline constexpr auto kEnumNames<WorldScreen> = NameList("Upgrade", "Defence", "Attack", "AttackStarted");
template <> inline constexpr auto kEnumNames<Faction> = NameList("Humans", "Goblins", "Skeletons", "Wolves", "Orcs");
template <> inline constexpr auto kEnumNames<CityTerrain> = NameList("Goblins", "Skeletons", "Wolves", "Orcs");
// The balance's `preSoldiersPreSpawn` stores these positions as numbers, and `kRomanStats` has its
// rows in the same order.
template <> inline constexpr auto kEnumNames<UnitType> = NameList("Archer", "Spear", "Sword", "Mounted", "Siege");
template <> inline constexpr auto kEnumNames<CohortType> = NameList("Ranged", "Mixed", "Siege");
template <> inline constexpr auto kEnumNames<CohortSubType> = NameList("None", "Spear", "Mounted", "Javaline", "Null");
template <> inline constexpr auto kEnumNames<HeroeType> =
    NameList("None", "RomanCommander", "Gladiator", "Arcani", "BarbarianCommander");
template <> inline constexpr auto kEnumNames<CastleUpgradeType> = NameList("Wall", "Archer", "Tower", "Catapult");
// `StoreItemDefinition::itemType` matches the balance's text against these, so changing a spelling
// makes existing entries unknown.
template <> inline constexpr auto kEnumNames<ItemType> =
    NameList("NONE", "GEMS", "GOLD", "BOOST", "HERO", "MERCENARY", "PACKGOLD", "BUFF", "POTION", "XPPOINT");
template <> inline constexpr auto kEnumNames<MoneyType> = NameList("IAP", "GEMS", "GOLD");
template <> inline constexpr auto kEnumNames<OfferType> = NameList("NONE", "STARTER_PACK", "SPECIAL_OFFER", "WEEKEND");
template <> inline constexpr auto kEnumNames<PrizeType> = NameList("RESPIN", "RUBIES", "GOLD", "XP", "JACKPOT");
template <> inline constexpr auto kEnumNames<SubscriptionType> = NameList("WEEKLY", "MONTHLY");
template <> inline constexpr auto kEnumNames<BoostType> =
    NameList("XP", "MONEY", "POWER", "DAMAGE", "HP", "RELOAD", "RECHARGE", "HERO", "SHIELD");
template <> inline constexpr auto kEnumNames<BuffType> = NameList("SKILLDAMAGE", "UNITSDAMAGE");
// clang-format on

template <class Enum>
std::string NameOf(Enum value) {
    // The value must have an entry in the table, as the index is not checked here.
    return std::string(kEnumNames<Enum>[static_cast<int>(value)]);
}

/// Every value, in the order of their numbers.
template <class Enum>
constexpr auto AllValues() {
    Array<Enum, kEnumNames<Enum>.size()> values;
    for (int i = 0; i < values.Count(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}

/// The value of that name in any letter case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    // "gems" finds position 1 of the `ItemType` table and returns GEMS. A name that is not in the
    // table gives an empty result, and the caller decides what that means.
    for (int i = 0; i < kEnumNames<Enum>.Count(); ++i) {
        if (EqualsIgnoreCase(kEnumNames<Enum>[i], name)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace vallum
