/*
 * Follows the balance from JSON text to its readers: parsing keeps defaults for what is missing,
 * CompleteFrom fills gaps from the packaged balance and bounds values, and Validate refuses what
 * is left that readers could not use. Further tests cover discounts, keys and look-ups on the
 * shared gameBalance. The last two load the packaged balance itself and check that it has what the
 * game asks of it, with prices that rise.
 */
#include <gmock/gmock.h>

#include "data/EnemyPrefsController.h"
#include "data/EnumNames.h"
#include "data/StringConstants.h"
#include "data/UnitKinds.h"
#include "engine/core/Error.h"
#include "support/LogCapture.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

using namespace ConfigPrefsController;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stops short of Validate, so that a test can look at the completed values or expect the refusal
// itself.
GameBalance Completed(const char* text) {
    GameBalance remote = GameBalance::FromJson(text);
    remote.CompleteFrom(GameBalance::Packaged());
    return remote;
}

TEST(GameBalance, MissingMembersKeepTheValuesOfANewRecord) {
    const auto balance = GameBalance::FromJson(R"({"unknown": 1, "lootGems": 7, "wallLvl": null,
        "starterPack": {"price": 5, "items": [{"item": "GeMs"}]}, "upgradeDefinition": {"budgets": [9]}})");
    EXPECT_EQ(balance.lootGems, 7);
    EXPECT_EQ(balance.lootWaves, 10);
    // The -1 of a new record stands for a value not given; CompleteFrom replaces it with the
    // packaged one.
    EXPECT_EQ(balance.upgradeWallMax, -1);
    EXPECT_EQ(balance.heroesPrices, (List<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(balance.starterPack.items[0].itemType(), ItemType::GEMS);
    EXPECT_EQ(balance.starterPack.items[0].amount, 1);
    // Defaults hold inside nested objects too: upgradeDefinition was given with budgets alone and
    // still has its weights.
    EXPECT_EQ(balance.upgradeDefinition.soldierWeight[3], 0.35f);
}

TEST(GameBalance, AnUnreadableTextIsRefusedWithThePlace) {
    // The second text is proper JSON but not an object. The last one shows that the message gives
    // the path with indexes from 0: the empty pack before it is accepted, and the fault is in
    // gemsPacks[1].
    const std::pair<const char*, const char*> cases[] = {
        {"{", "cannot be parsed"},
        {"[]", "not a JSON object"},
        {R"({"speedFast": "2"})", "speedFast"},
        {R"({"generalBaseWallHpLevelCap": 40000})", "generalBaseWallHpLevelCap"},
        {R"({"gemsPacks": [{}, {"items": 3}]})", "gemsPacks[1].items"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { GameBalance::FromJson(test.first); }, ThrowsMessage<Error>(HasSubstr(test.second)));
    }
}

TEST(GameBalance, CompletionFillsWhatIsNotGivenAndBoundsIt) {
    const GameBalance packaged = GameBalance::Packaged();
    // Several kinds of input in one text: numbers out of bounds, a -1 that counts as not given,
    // lists shorter than their readers need, and a list left empty on purpose.
    const GameBalance remote = Completed(R"({"speedFast": 5, "upgradeTowerMax": 0, "give_money_user_after_tutorial": -1,
        "wallLvl": [1, 2], "fineTunings": [], "bankPrice": [1, 2], "bankMultiplier": [1], "roulettePrices": [{}]})");
    // Numbers out of bounds are moved to the nearest bound, 5 down to 3 and 0 up to 1, not
    // replaced by the packaged value.
    EXPECT_EQ(remote.speedFast, 3);
    EXPECT_EQ(remote.upgradeTowerMax, 1);
    EXPECT_EQ(remote.upgradeWallMax, packaged.upgradeWallMax);
    EXPECT_EQ(remote.give_money_user_after_tutorial, packaged.give_money_user_after_tutorial);
    // A list that is too short is replaced whole; the entries given are not mixed with packaged
    // ones.
    EXPECT_EQ(remote.wallLvl, packaged.wallLvl);
    EXPECT_EQ(remote.bankPrice, packaged.bankPrice);
    EXPECT_EQ(remote.roulettePrices.size(), packaged.roulettePrices.size());
    // An empty list of fine tunings is a valid choice and stays empty, unlike the lists above.
    EXPECT_TRUE(remote.fineTunings.empty());
    EXPECT_EQ(remote.colonyIncomeBase, 0);
    EXPECT_NO_THROW(remote.Validate());
}

TEST(GameBalance, WhatWouldMisleadItsReadersIsRefused) {
    // Each text is completed from the packaged balance first, so its one given value is the only
    // thing that can be refused. A colony_cost of one entry, for example, is fewer than there are
    // cities.
    for (const char* text :
         {R"({"colony_cost": [1]})", R"({"waveUnitsEnemy_Gold_Base": [3]})", R"({"gemsPacks": []})",
          R"({"upgradeDefinition": {}})", R"({"upgradeHeroMax": 999})", R"({"heroUnlockId": 4})",
          R"({"waveUnitsEnemy_Gold_Base": [3, 3, -3, 3]})", R"({"subscriptions": [{"subscriptionType": 2}]})",
          R"({"buffDefinitions": [{"buffTypes": ["potionhp"]}]})",
          R"({"subscriptions": [{"items": [{"item": "hero", "itemId": "-1"}]}]})",
          R"({"heroesPacks": [{"items": [{"item": "hero", "itemId": "9"}]}]})"}) {
        // Parsing and completion run inside the check as well, so an Error from any of the three
        // steps passes.
        EXPECT_THROW(Completed(text).Validate(), Error) << text;
    }
}

TEST(GameBalance, DiscountsHoldBetweenTheirEndsAndUnreadableOnesAreSkipped) {
    LogCapture log;
    const StorePackDefinition pack = GameBalance::FromJson(R"({"specialOffer": {"price": 100, "moneyType": 1,
        "items": [{"item": "rubbish"}], "discounts": [
        {"discountStart": "soon", "discountEnd": "2030/1/01 00:00:00", "price": 1},
        {"discountStart": "2024/1/05 00:00:00", "discountEnd": "2024/1/05 23:59:59", "price": 80},
        {"discountStart": "2024/1/04 00:00:00", "discountEnd": "2024/1/05 23:59:59", "price": 90}]}})")
                                         .specialOffer;
    // Both ends belong to the discount: it holds from the first second of January 4 and is still
    // there at 23:59:59 on January 5. On January 5 two discounts overlap and the one listed first,
    // 80, applies.
    EXPECT_EQ(pack.GetPrice({2024, 1, 4}), 90);
    EXPECT_EQ(pack.GetPrice({2024, 1, 5, 23, 59, 59}), 80);
    EXPECT_EQ(pack.GetPrice({2024, 1, 6}), 100);
    EXPECT_EQ(pack.items[0].itemType(), ItemType::NONE);
    // One line for the start "soon" and one for the item "rubbish". Three prices were asked for,
    // so an unreadable discount is not reported again at each look-up.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(GameBalance, APackForMoneyKeepsItsPriceAndNamesAreReadOnce) {
    StorePackDefinition pack = GameBalance::FromJson(R"({"specialOffer": {"price": 100,
        "discounts": [{"discountStart": "2024/1/05 00:00:00", "discountEnd": "2024/1/05 23:59:59", "price": 80}]}})")
                                   .specialOffer;
    int price = 0;
    // GetDiscount writes the price in both cases: the reduced one with true, or the full one with
    // false, as the second call shows by setting 80 back to 100.
    EXPECT_TRUE(pack.GetDiscount({2024, 1, 5, 12}, price));
    EXPECT_EQ(price, 80);
    EXPECT_EQ(pack.GetPrice({2024, 1, 5, 12}), 100) << "the store sets the price of a pack bought with money";
    pack.discounts.clear();
    EXPECT_FALSE(pack.GetDiscount({2024, 1, 5, 12}, price));
    EXPECT_EQ(price, 100);

    for (const char* name : {"Gems", "GEMS", "gems"}) {
        StoreItemDefinition item{name};
        EXPECT_EQ(item.itemType(), ItemType::GEMS) << name;
        // The type is kept from the first reading, so a later change of the name has no effect on
        // it. An item that is to have another type must be made anew.
        item.item = "hero";
        EXPECT_EQ(item.itemType(), ItemType::GEMS) << "the first reading holds";
    }
    EXPECT_FALSE((BoostDefinition{.boostTypes = {"XP"}}.isCompound()));
    EXPECT_TRUE((BoostDefinition{.boostTypes = {"XP", "MONEY"}}.isCompound()));
}

TEST(GameBalance, KeysOfBoostsAreBuiltOnceByKind) {
    using namespace StringConstants;
    EXPECT_EQ(GetKeyBoostSave(BoostType::MONEY), "moneyBoost");
    // Names are matched to their kind before the key is built, so any spelling gives the same key
    // and a save is found again. Cloud keys have an ending of their own, as in reloadBooster.
    EXPECT_EQ(GetKeyBoostSave("Money"), "moneyBoost");
    EXPECT_EQ(GetKeyBoughtBoostSave("hp"), "hasBoughtHpBoost");
    EXPECT_EQ(GetKeyBoughtBoostSave("HP"), "hasBoughtHpBoost");
    EXPECT_EQ(GetKeyBoostCloudSave(BoostType::RELOAD), "reloadBooster");
    EXPECT_EQ(GetBoostLocKey("DAMAGE"), "STORE/damage_boost");
    EXPECT_EQ(GetBoostDescriptionLocKey("Shield"), "STORE/shield_boost_description");
}

TEST(GameBalance, LookUpsByNameAndByWave) {
    gameBalance.boostDefinitions = {{.name = "shield"}, {.name = "xp"}};
    gameBalance.buffDefinitions = {{.id = "unitsdamage"}, {.id = "skilldamage"}};
    gameBalance.fineTunings = {{.waveIndex = 10}, {.waveIndex = 37}};
    gameBalance.potions = {{.potionName = "hp", .modifier = 0.25f}};
    const auto& boosts = gameBalance.boostDefinitions;
    // Look-ups return pointers into the lists of gameBalance, so comparing addresses shows which
    // entry was found. Such a pointer must not be kept when its list is replaced.
    for (const BoostDefinition* found :
         {GetBoostDefinition("xp"), GetBoostDefinition("XP"), GetBoostDefinition(BoostType::XP)}) {
        EXPECT_EQ(found, &boosts[1]);
    }
    // An unknown boost gives the first definition, not null. Buffs do the same, and since their
    // ids are compared with case, a wrongly spelled id silently gives the first buff.
    EXPECT_EQ(GetBoostDefinition("catapult"), &boosts[0]);
    EXPECT_EQ(GetBuffDefinition("skilldamage"), &gameBalance.buffDefinitions[1]);
    EXPECT_EQ(GetBuffDefinition("SkillDamage"), &gameBalance.buffDefinitions[0]) << "ids are compared exactly";

    PlayerPrefsController::playerWave = 37;
    // A fine tuning is for its exact wave and has no such fallback: wave 38 gets null, so callers
    // have to check.
    EXPECT_EQ(GetFineTuning(), &gameBalance.fineTunings[1]);
    PlayerPrefsController::playerWave = 38;
    EXPECT_EQ(GetFineTuning(), nullptr);

    activatedPotions = {"HP", "", "hp"};
    // The empty slot is not counted. Two potions of 0.25 give 1 + 2 x 0.25 = 1.5, and a kind
    // without potions gives the neutral factor 1.
    EXPECT_EQ(GetPotionsSelected("Hp"), 2);
    EXPECT_EQ(GetTotalPotionsModifier("Hp"), 1.5f);
    EXPECT_EQ(GetTotalPotionsModifier("damage"), 1);

    PlayerPrefsController::SetBoostValue("xp", 1);
    PlayerPrefsController::SetBoostValue("shield", 3);
    // Each activation takes one wave from every boost in stock: shield goes from 3 to 2 to 1,
    // while xp goes from 1 to 0 and is no longer active after the second.
    for (const int shieldsLeft : {2, 1}) {
        ActivateBoosts();
        EXPECT_TRUE(IsBoostActivated(BoostType::SHIELD));
        EXPECT_EQ(PlayerPrefsController::GetBoostValue(BoostType::SHIELD), shieldsLeft);
    }
    EXPECT_FALSE(IsBoostActivated(BoostType::XP)) << "its one wave was used up by the first battle";
    EXPECT_EQ(PlayerPrefsController::GetBoostValue(BoostType::XP), 0);
}

TEST(GameBalance, AnUnreadablePlacedCohortIsSkippedAndReportedOnce) {
    GameBalance& balance = LoadPackagedBalance();
    // The two lists belong together place by place. The second cohort fails on its size x and the
    // fourth on its unit type 7, and each is dropped from both lists, so that 12 still goes with
    // Spear and 8 with Sword.
    balance.preSoldiersPerCohort[41] = "12, x, 8, 3";
    balance.preSoldiersPreSpawn[41] = "1,0,2,7";
    LogCapture log;
    // The level is set twice, yet two lines are logged in the end: one for each bad cohort, not
    // one for each call. City 42 reads index 41.
    for (int pick = 0; pick < 2; ++pick) EnemyPrefsController::SetLevel(42, Faction::Skeletons, 0, {}, 0, {});
    EXPECT_EQ(EnemyPrefsController::WallLvl, balance.wallLvl[41]);
    EXPECT_EQ(EnemyPrefsController::PreSoldiersPerCohort, (List<int>{12, 8}));
    EXPECT_EQ(EnemyPrefsController::PreSoldiersPreSpawn, (List<UnitType>{UnitType::Spear, UnitType::Sword}));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(PackagedBalance, HasAllThatItsReadersNeed) {
    // Captures from before the loading, so that the check for an empty log further down also
    // covers what loading and the levels of the cities report.
    LogCapture log;
    const GameBalance& balance = LoadPackagedBalance();
    EXPECT_NO_THROW(balance.Validate());
    EXPECT_EQ(balance.colony_cost.Count(), kCityCount);
    EXPECT_GE(upgradesModel.WallPrices().Count(), std::max(balance.upgradeWallMax, 170));
    for (int city = 1; city < kCityCount; ++city) EnemyPrefsController::SetLevel(city, Faction::Goblins, 0, {}, 0, {});
    for (const BoostType type : AllValues<BoostType>()) {
        // A missing definition would not show as null, because the look-up falls back to the first
        // entry; comparing the name with the type finds it. The buffs below are checked by id for
        // the same reason.
        EXPECT_EQ(ParseEnum<BoostType>(GetBoostDefinition(type)->name), type);
    }
    EXPECT_GE(balance.roulettePrices.Count(), 6);
    for (const auto& prize : balance.roulettePrices) EXPECT_NE(prize.type, PrizeType::RESPIN);
    EXPECT_GE(balance.offerPacks.Count(), 4);
    const std::pair<const OfferDefinition*, OfferType> offers[] = {{&balance.starterPack, OfferType::STARTER_PACK},
                                                                   {&balance.specialOffer, OfferType::SPECIAL_OFFER},
                                                                   {&balance.weekendOffer, OfferType::WEEKEND}};
    for (const auto& [offer, type] : offers) EXPECT_TRUE(offer->enable && offer->offerType == type) << offer->name;
    for (const BuffType type : AllValues<BuffType>()) {
        EXPECT_EQ(GetBuffDefinition(ToLowerInvariant(NameOf(type)))->id, ToLowerInvariant(NameOf(type)));
    }
    for (const PotionDefinition& potion : balance.potions) {
        // Each potion must be sold in some pack, and only the first item of a pack counts here.
        EXPECT_TRUE(std::ranges::any_of(balance.potionPacks, [&](const StorePackDefinition& pack) {
            return pack.items[0].itemType() == ItemType::POTION && pack.items[0].itemId == potion.potionName;
        })) << potion.potionName;
    }
    for (const auto& id : {balance.emperorGiftsWeeklyId, balance.emperorGiftsMonthlyId}) {
        EXPECT_EQ(GetSubscriptionDefinition(id)->items.Count(), 3);
    }
    EXPECT_EQ(balance.heroesPacks[0].price, 0);
    // The first hero pack is free and must contain the very hero that heroUnlockId names.
    EXPECT_EQ(balance.heroesPacks[0].items[0].itemId, std::to_string(balance.heroUnlockId));
    EXPECT_THAT(log.lines, testing::IsEmpty());

    // The tutorials count on these.
    EXPECT_GE(GetWaveBarbarianIncomeMoney(1), 30);
    EXPECT_GE(PlayerPrefsController::playerExp, 0);
    // The points of a single level have to pay for one step of this technology.
    EXPECT_LE(balance.generalPowerCostUpgrade_WarCry, balance.playerExperiencePointsPerLevel);
}

TEST(PackagedBalance, PricesRiseAndAreNeverZero) {
    const GameBalance& balance = LoadPackagedBalance();
    const auto expectRising = [](int first, int end, auto price) {
        // last starts at 0, so the first price must already be above zero, and equal neighbours
        // fail as well. end is not included. A failed ASSERT leaves only this lambda, so the
        // remaining tracks are still checked.
        for (int level = first, last = 0; level < end; last = price(level++)) ASSERT_GT(price(level), last) << level;
    };
    using Model = UpgradesModel;
    // Ammo starts at 1 because its price tables count from that level; the other tracks start at
    // 0.
    const std::tuple<int (Model::*)(int) const, int, int> tracks[] = {
        {&Model::GetWallPrice, 0, balance.upgradeWallMax},
        {&Model::GetArcherPrice, 0, balance.upgradeArchersMax},
        {&Model::GetTowerPrice, 0, balance.upgradeTowerMax},
        {&Model::GetCatapultPrice, 0, balance.upgradeCatapultMax},
        {&Model::GetTowerAmmoBigPrice, 1, balance.upgradeTowerAmmoBigMax},
        {&Model::GetTowerAmmoSmallPrice, 1, balance.upgradeTowerAmmoSmallMax},
        {&Model::GetCatapultAmmoBigPrice, 1, balance.upgradeCatapultAmmoBigMax},
        {&Model::GetCatapultAmmoSmallPrice, 1, balance.upgradeCatapultAmmoSmallMax},
    };
    for (const auto& [price, first, end] : tracks) expectRising(first, end, std::bind_front(price, &upgradesModel));
    // Hero 1 is left out: its price comes from the gem bands, which stay level for twenty levels
    // at a time and would fail a strict rise.
    for (int hero = 2; hero <= kHeroCount; ++hero) {
        expectRising(0, balance.upgradeHeroMax - 1, std::bind_front(&Model::GetHeroePrice, &upgradesModel, hero));
    }
    for (const UnitType unit : AllValues<UnitType>()) {
        // A view into the player's progress, not a copy: the price look-up reads the current level
        // from there, so the lambda below has to write it before asking.
        const std::span<int> levels = PlayerPrefsController::UnitsTech(unit);
        // Runs through the levels of one unit after another: with three levels per unit, step 7 is
        // level 1 of unit 2. The first price of a unit must therefore also be above the last price
        // of the unit before it.
        expectRising(0, static_cast<int>(levels.size()) * kLevelsPerUnit, [&](int step) {
            levels[step / kLevelsPerUnit] = step % kLevelsPerUnit;
            return GetUpgradeUnitPrice(CohortKindOf(unit).type, CohortKindOf(unit).subType, step / kLevelsPerUnit);
        });
    }
}

}  // namespace
}  // namespace vallum
