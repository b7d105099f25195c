/*
 * Checks a balance before its lists are indexed and its goods are handed out. `Validate` goes
 * through list lengths, the price tracks, then everything that can be sold or given, and ends with
 * a few single settings. It changes nothing and stops at the first failure, throwing an `Error`
 * that names the setting. The small `Require` helpers do the throwing, and the `Validate`
 * functions decide what is needed of which setting.
 */
#include <numeric>

#include "data/EnumNames.h"
#include "data/GameBalance.h"
#include "data/PlayerPrefsController.h"
#include "data/PriceTracks.h"
#include "data/UpgradesModel.h"
#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace vallum {
namespace {

// One city fewer than there are, since city 0 belongs to the player from the start: `LoadFields`
// marks it as conquered.
constexpr int kEnemyCities = kCityCount - 1;
// `Faction` without the Humans.
constexpr int kEnemyFactions = 4;
// The values allowed in `unitsSkin` are thus 0 and 1.
constexpr int kEnemyModels = 2;
constexpr int kGemPacks = 12;
constexpr int kInvasionRows = 3;
constexpr int kCohortGrowths = 6;
constexpr int kHeroPriceBands = 5;

// Only a minimum: a longer list passes, and its extra entries are not reported.
void RequireLength(std::string_view name, int length, int least) {
    if (length < least) throw Error("The balance's \"{}\" has {} entries, but {} are needed", name, length, least);
}

// With a count of 2, the indices 0 and 1 pass while -1 and 2 throw.
void RequireIndex(std::string_view name, int index, int count) {
    if (index < 0 || index >= count) throw Error("The balance's \"{}\" has an index outside 0 to {}", name, count - 1);
}

// The macro makes the reported name and the checked list from one word, so the two cannot drift
// apart.
void ValidateLengths(const GameBalance& balance) {
#define REQUIRE_LENGTH(list, least) RequireLength(#list, balance.list.Count(), least)
    REQUIRE_LENGTH(wallLvl, kEnemyCities);
    REQUIRE_LENGTH(archersLvl, kEnemyCities);
    REQUIRE_LENGTH(archersAmount, kEnemyCities);
    REQUIRE_LENGTH(towerLvl, kEnemyCities);
    REQUIRE_LENGTH(towerAmmoBigLvl, kEnemyCities);
    REQUIRE_LENGTH(towerAmmoSmallLvl, kEnemyCities);
    REQUIRE_LENGTH(catapultLvl, kEnemyCities);
    REQUIRE_LENGTH(catapultAmmoBigLvl, kEnemyCities);
    REQUIRE_LENGTH(catapultAmmoSmallLvl, kEnemyCities);
    REQUIRE_LENGTH(unitsSkin, kEnemyCities);
    REQUIRE_LENGTH(spawnTime, kEnemyCities);
    REQUIRE_LENGTH(allSoldiersStrength, kEnemyCities);
    REQUIRE_LENGTH(preSoldiersPerCohort, kEnemyCities);
    REQUIRE_LENGTH(preSoldiersPreSpawn, kEnemyCities);
    REQUIRE_LENGTH(soldiersPerCohort, kEnemyCities);
    REQUIRE_LENGTH(colony_cost, kEnemyCities);
    REQUIRE_LENGTH(waveUnitsEnemy_Amount_Increment, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Stats_Hp_Base, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Stats_Hp_Increment, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Stats_Attack_Base, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Stats_Attack_Increment, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Gold_Base, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Gold_Increment, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Exp_Base, kEnemyFactions);
    REQUIRE_LENGTH(waveUnitsEnemy_Exp_Increment, kEnemyFactions);
    REQUIRE_LENGTH(unitStats_Hero_Hp, kHeroCount);
    REQUIRE_LENGTH(unitStats_Hero_Attack, kHeroCount);
    REQUIRE_LENGTH(unitStats_Hero_RangedAttack, kHeroCount);
    REQUIRE_LENGTH(unitStats_Hero_Defence, kHeroCount);
    REQUIRE_LENGTH(heroesPrices, kHeroPriceBands);
    REQUIRE_LENGTH(gemsPacks, kGemPacks);
    REQUIRE_LENGTH(waveRomanEachTime, kInvasionRows);
    REQUIRE_LENGTH(upgradeLvlCohort, kCohortGrowths);
    REQUIRE_LENGTH(upgradeBaseCostColony, kColonyUpgrades);
    REQUIRE_LENGTH(upgradeMultiplierCostColony, kColonyUpgrades);
    REQUIRE_LENGTH(roulettePrices, 1);
    REQUIRE_LENGTH(bankPrice, 1);
    REQUIRE_LENGTH(boostDefinitions, 1);
    REQUIRE_LENGTH(buffDefinitions, 1);
    REQUIRE_LENGTH(upgradeHeroWithRubiesPrice, 1);
    REQUIRE_LENGTH(potions, 3);
    // Measured against the other list and not a constant, so that every bank price has a
    // multiplier at its index.
    REQUIRE_LENGTH(bankMultiplier, balance.bankPrice.Count());
#undef REQUIRE_LENGTH
    for (const RoulettePrizeData& prize : balance.roulettePrices) {
        // A jackpot needs two values where the other prizes need one.
        RequireLength("roulettePrices.values", prize.values.Count(), prize.type == PrizeType::JACKPOT ? 2 : 1);
    }
}

// A track splits its upgrades into bands: `levels` has the number of upgrades in each band, and
// `budgets` and `weights` must have an entry for each of them. The budgets are shared by all
// tracks, so the longest track sets how many are needed.
void ValidatePriceTracks(const GameBalance& balance) {
    const UpgradeDefinition& curves = balance.upgradeDefinition;
    for (int id = 0; id < kPriceTracks.Count(); ++id) {
        const PriceTrack& track = kPriceTracks[id];
        const auto& levels = curves.*track.levels;
        RequireLength("budgets", curves.budgets.Count(), levels.Count());
        RequireLength(track.weightsName, (curves.*track.weights).Count(), levels.Count());

        int least = 1;
        if (id == PriceTrack::Soldier) least = UpgradesModel::kSoldierPriceCount;
        // Relies on the heroes' tracks standing at the end of `kPriceTracks`; a track added behind
        // them is held to the hero minimum too. With `upgradeHeroMax` at 10 the bands must add up
        // to 9, so {4, 5} passes and {4, 4} throws.
        if (id >= PriceTrack::HeroeGladiator) least = balance.upgradeHeroMax - 1;
        if (std::accumulate(levels.begin(), levels.end(), 0) < least) {
            throw Error("The balance's \"{}\" must add up to at least {}", track.levelsName, least);
        }
    }
}

template <class Number>
void RequireNoDebt(std::string_view name, const List<Number>& payouts) {
    // Zero is allowed; only an amount below it would take something from the player.
    if (std::ranges::any_of(payouts, [](Number payout) { return payout < 0; })) {
        throw Error("The balance's \"{}\" pays less than nothing", name);
    }
}

template <class Enum>
void RequireNames(std::string_view name, const List<std::string>& names) {
    for (const std::string& each : names) {
        if (!ParseEnum<Enum>(each)) throw Error("The balance's \"{}\" name nothing with \"{}\"", name, each);
    }
}

// Heroes and mercenaries are named by their index written as text, so that text must be a number
// in range. The ids of other kinds are not looked at, only their amount.
void ValidateItem(std::string_view name, const StoreItemDefinition& item) {
    RequireNoDebt<float>(name, {item.amount});
    const bool isHero = item.itemType() == ItemType::HERO;
    if (!isHero && item.itemType() != ItemType::MERCENARY) return;
    if (isHero && name == "heroesPacks" && item.itemId == "-1") return;  // "coming soon"
    // Text that is no number becomes -1, which is outside every range and so throws as well.
    RequireIndex(name, TryParseInt(item.itemId).value_or(-1), isHero ? kHeroCount : kMercenaryCount);
}

void ValidateItems(std::string_view name, const List<StoreItemDefinition>& items) {
    RequireLength(fmt::format("{}.items", name), items.Count(), 1);
    for (const StoreItemDefinition& item : items) ValidateItem(name, item);
}

void ValidateGoods(const GameBalance& balance) {
    for (const auto& pack : balance.gemsPacks) ValidateItems("gemsPacks", pack.items);
    for (const auto& pack : balance.potionPacks) ValidateItems("potionPacks", pack.items);
    for (const auto& pack : balance.heroesPacks) ValidateItems("heroesPacks", pack.items);
    for (const auto& pack : balance.offerPacks) ValidateItems("offerPacks", pack.items);
    for (const OfferDefinition* offer : {&balance.starterPack, &balance.specialOffer, &balance.weekendOffer}) {
        // An offer that is switched off may be incomplete. The packs above have no such exception
        // and are checked even when disabled.
        if (!offer->enable) continue;
        ValidateItems(offer->name, offer->items);
        ValidateItem(offer->name, offer->bonus);
    }
    for (const SubscriptionDefinition& subscription : balance.subscriptions) {
        // The type was read as a plain number, so its range is checked here.
        RequireIndex("subscriptionType", static_cast<int>(subscription.subscriptionType),
                     kEnumNames<SubscriptionType>.Count());
        ValidateItem("subscriptions", subscription.bonus);
        for (const TimeLapseDefinition& track : subscription.items) {
            // A track gives either one item or a list of them. The list counts only when `itemId`
            // is empty, and a track with neither is checked as a single item with an empty id.
            const bool hasList = track.itemId.empty() && !track.rewardIds.empty();
            // Both branches give a `List` by value, which the loop keeps alive until it ends.
            for (const std::string& id : hasList ? track.rewardIds : List<std::string>{track.itemId}) {
                ValidateItem("subscriptions", {track.item, id, track.amount});
            }
        }
    }
    for (const auto& boost : balance.boostDefinitions) {
        // The types stand in the text as names, so each must be the name of an enumerator.
        RequireNames<BoostType>("boostTypes", boost.boostTypes);
        RequireNoDebt<float>("boostDefinitions", {boost.modifier});
    }
    for (const auto& buff : balance.buffDefinitions) RequireNames<BuffType>("buffTypes", buff.buffTypes);
    for (const auto& prize : balance.roulettePrices) RequireNoDebt("roulettePrices", prize.values);
}

}  // namespace

void GameBalance::Validate() const {
    ValidateLengths(*this);
    ValidatePriceTracks(*this);
    ValidateGoods(*this);
    for (const int skin : unitsSkin) RequireIndex("unitsSkin", skin, kEnemyModels);
    RequireIndex("heroUnlockId", heroUnlockId, kHeroCount);
    // Checks the index of the last price, which allows one to `kHeroCount` entries: an empty list
    // gives -1 and throws, and so does a list with more prices than heroes.
    RequireIndex("upgradeHeroWithRubiesPrice", upgradeHeroWithRubiesPrice.Count() - 1, kHeroCount);
    RequireNoDebt("waveUnitsEnemy_Gold_Base", waveUnitsEnemy_Gold_Base);
    RequireNoDebt("waveUnitsEnemy_Gold_Increment", waveUnitsEnemy_Gold_Increment);
}

}  // namespace vallum
