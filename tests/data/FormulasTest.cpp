/*
 * Checks the game's formulas against sums worked out by hand. The tests write the few balance
 * values and the player progress that a sum needs straight into the shared gameBalance, Progress
 * and Prefs state, and rely on the rest having the values of a new record. Prices that come from
 * curves need one more step: the tables of upgradesModel have to be built from the balance before
 * they are looked up.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/EnumNames.h"
#include "data/GeneralTechnologies.h"
#include "engine/core/Time.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

using namespace ConfigPrefsController;
namespace Progress = PlayerPrefsController;
using enum CohortType;
using Sub = CohortSubType;

TEST(Formulas, FactionsAndDifficultyByWave) {
    // The waves lie on both sides of each change of faction: 100 is still Goblins and 101
    // Skeletons, 350 and 351 part Skeletons from Wolves, 800 and 801 Wolves from Orcs. The factor
    // can fall at such a change, as from 1 to 0.9 at wave 351.
    const std::tuple<int, Faction, float> cases[] = {
        {2, Faction::Goblins, 0.4f},      {3, Faction::Goblins, 0.9f},       {20, Faction::Goblins, 0.9f},
        {21, Faction::Goblins, 1},        {100, Faction::Goblins, 1},        {101, Faction::Skeletons, 0.95f},
        {110, Faction::Skeletons, 0.95f}, {111, Faction::Skeletons, 0.975f}, {350, Faction::Skeletons, 1},
        {351, Faction::Wolves, 0.9f},     {800, Faction::Wolves, 0.9f},      {801, Faction::Orcs, 0.775f},
        {970, Faction::Orcs, 0.8f},       {1090, Faction::Orcs, 0.81f},      {1091, Faction::Orcs, 0.825f},
        {5000, Faction::Orcs, 0.825f},
    };
    for (const auto& [wave, faction, factor] : cases) {
        EXPECT_EQ(GetFaction(wave), faction) << wave;
        EXPECT_EQ(GetBalanceMultiplier(wave), factor) << wave;
    }
    pandemoniumActivated = true;
    Prefs::SetInt(pandemoniumRepeatedKey, 2);
    // Without pandemonium wave 50 would lie in the stretch from 21 to 100, where the factor is 1.
    EXPECT_FLOAT_EQ(GetBalanceMultiplier(50), 1.15f);
}

TEST(Formulas, WaveSizes) {
    gameBalance.waveUnitsEnemy_Amount_Base = 8.5f;
    gameBalance.waveUnitsEnemy_Amount_Increment[0] = 0.3f;
    gameBalance.waveElephantPerWave = 5;
    // Amounts of type 2 do not simply grow with the wave: they reach 4 at wave 35 and are back at
    // 2 at wave 40.
    const std::tuple<int, int, int> cases[] = {{10, 0, 11}, {10, 1, 18}, {3, 2, 1},  {20, 2, 1}, {25, 2, 2},
                                               {35, 2, 4},  {40, 2, 2},  {45, 2, 3}, {10, 3, 0}};
    for (const auto& [wave, type, amount] : cases) EXPECT_EQ(GetUnitsBarbarianAmount(wave, type), amount) << wave;
}

TEST(Formulas, EnemyStrength) {
    // At wave 10 a new record gives totals of 290 health and 88 attack, and a difficulty of 0.9.
    const struct {
        CohortType type;
        Sub subType;
        float health, attack, cityHealth, cityAttack;
    } cases[] = {
        {Mixed, Sub::None, 130.5f, 39.6f, 29, 8.8f},     {Ranged, Sub::Javaline, 130.5f, 27.72f, 29, 6.16f},
        {Siege, Sub::None, 913.5f, 198, 203, 44},        {Siege, Sub::Mounted, 123.25f, 17.6f, 29, 8.8f},
        {Siege, Sub::Javaline, 130.5f, 5.28f, 29, 8.8f},
    };
    // For Mixed without a subtype, 290 x 0.9 / 2 = 130.5 health and 88 x 0.9 / 2 = 39.6 attack.
    // The city values are a tenth of the totals without the difficulty, 29 and 8.8. Siege without
    // a subtype has seven times that health and five times that attack; Javaline under Ranged has
    // 0.7 of the attack, 27.72.
    for (const auto& unit : cases) {
        EXPECT_FLOAT_EQ(GetUnitsBarbarianHealth(unit.type, unit.subType, 10, 2), unit.health);
        EXPECT_FLOAT_EQ(GetUnitsBarbarianAttack(unit.type, unit.subType, 10, 2), unit.attack);
        EXPECT_FLOAT_EQ(GetUnitsScenarioBarbarianHealth(unit.type, unit.subType, 10), unit.cityHealth);
        EXPECT_FLOAT_EQ(GetUnitsScenarioBarbarianAttack(unit.type, unit.subType, 10), unit.cityAttack);
    }
    EXPECT_FLOAT_EQ(GetUnitBarbarianRangedAttack(Mixed, Sub::Spear, 10, 2), 27.72f);
}

TEST(Formulas, TechnologiesBoostsBuffsAndPotionsStrengthenRomans) {
    gameBalance.unitStats_Roman_Siege_Hp = gameBalance.unitStats_Roman_Spear_Attack = 30;
    gameBalance.unitStats_Roman_Siege_Hp_Upgrade = gameBalance.unitStats_Roman_Spear_Attack_Upgrade = 10;
    gameBalance.generalArmySiegeHealthPerLevel = gameBalance.generalArmyMeleeDamagePerLevel = 0.1f;
    gameBalance.boostDefinitions = {{"xp", 1, 9}, {"Hp", 1, 2}};
    gameBalance.potions = {{0, "damage", 0.5f}, {1, "hp", 0.25f}};
    Progress::GeneralTechArmy_SiegeHealth = 2;
    Progress::GeneralTechArmy_MeleeDamage = 1;
    Progress::SetBoostValue("hp", 1);
    Prefs::SetFloat("unitsdamage", 2);
    // Potions count without regard to case, so hp is taken twice: 1 + 2 x 0.25 = 1.5. One damage
    // potion gives 1 + 0.5, also 1.5.
    activatedPotions = {"HP", "hp", "damage"};
    // Boosts have to be activated before the health is read, or the doubling by the Hp boost would
    // be missing. The call takes the one wave in stock, so the second call below finds nothing
    // left.
    ActivateBoosts();

    // The factors are 1 + 2 x 0.1 from the technology, 2 from the boost and 1.5 from the potions.
    // The xp boost is not in stock, so its 9 has no part in this.
    EXPECT_FLOAT_EQ(GetUnitsRomanHealth(Siege, Sub::None, 2, 1), 100 * 1.2f * 2 * 1.5f);
    EXPECT_FLOAT_EQ(GetUnitsRomanAttack(Mixed, Sub::Spear, 2, 1), 100 * 1.1f * 2 * 1.5f);
    EXPECT_EQ(GetUnitsRomanHealth(Mixed, Sub::Null, 2, 1), 0);
    ActivateBoosts();
    EXPECT_FALSE(IsBoostActivated(BoostType::HP)) << "the one wave in stock is used up";
}

TEST(Formulas, Colonies) {
    gameBalance.colony_cost = {0, 9};
    gameBalance.colonyIncomeMultiplier = 3;
    gameBalance.generalBaseIncomeColonyPerLevel = 0.25f;
    gameBalance.upgradeMultiplierCostColony = {1, 2, 4};
    gameBalance.upgradeBaseCostColony = {0, 0, 10};
    Progress::CitiesConquered[0] = true;
    EXPECT_EQ(GetColoniesIncome(), 0);

    Progress::CitiesConquered[1] = Progress::CitiesConquered[2] = true;
    Progress::CitiesLevel[2] = 2;
    Progress::GeneralTechBase_IncomeColony = 2;
    // A city reads colony_cost one place before its own index. City 1 earns 3 x (0 + 1) / 5 = 0.6,
    // paid as 1; city 2 earns 3 x (9 + 1) / 5 = 6, times 3 at level 2, so 18. The technology adds
    // half of 19, cut to 9. City 0 is conquered too but pays nothing.
    EXPECT_EQ(GetColoniesIncome(), 1 + 18 + 9);
    // Levels past the end of the multipliers use the last one, 4. Unlike the income, this cost is
    // read at the city's own index: 10 x 4 = 40.
    EXPECT_EQ(GetUpgradeCostColony(2, 99), 40);
}

TEST(Formulas, GemBandsColonyFloorAndLevelCap) {
    // Levels 0 to 19 cost the first band, 20 to 39 the second, and 80 or more the last.
    gameBalance.heroesPrices = {10, 20, 30, 40, 50};
    for (const auto& [level, price] : {std::pair{0, 10}, {19, 10}, {20, 20}, {79, 40}, {80, 50}, {300, 50}}) {
        Progress::HeroeLvl[1] = level;
        EXPECT_EQ(GetHeroPrice(1), price) << level;
    }

    // (0 + 1 x (2 + 1)) / 5 = 0.6 gold a minute is paid as 1.
    gameBalance.colony_cost = {0, 2};
    gameBalance.colonyIncomeMultiplier = 1;
    EXPECT_EQ(GetIncomeColony(2, 0), 1);
    // Level 4 multiplies by 5 before the floor applies: 0.6 x 5 = 3, not 1 x 5.
    EXPECT_EQ(GetIncomeColony(2, 4), 3);

    // The eighteen other technologies of a new record count -1 x -1 each: 982 + 18 = 1000 points.
    gameBalance.generalPowerLevelCap_WarCry = 982;
    gameBalance.generalPowerCostUpgrade_WarCry = 1;
    gameBalance.playerExperiencePointsPerLevel = 300;
    // 1000 points take more than three levels of 300, so a fourth is needed, and the cap comes out
    // one above that.
    EXPECT_EQ(GetUserLevelCap(), 5);
}

TEST(Formulas, TheExperienceTableSpreadsTheTotalOverTheLevels) {
    gameBalance = GameBalance::Packaged();
    int points = 0;
    for (const auto& technology : kGeneralTechnologies) points += technology.levelCap() * technology.costPerLevel();
    // Just over a ninth of all points per level, so that nine levels hold them and the table gets
    // ten entries with its leading 0. The steps from 100 to 900 add up to the 4500 set below.
    gameBalance.playerExperiencePointsPerLevel = points / 9 + 1;
    gameBalance.totalWavesXP = 4500;
    Progress::LoadInitial(false);
    EXPECT_EQ(Progress::playerExpLevels, (List<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    EXPECT_EQ(Progress::playerExp, 80);
}

TEST(Formulas, PriceCurves) {
    using Model = UpgradesModel;
    // The arguments are budgets, numbers of levels and shares. A tier's prices add up to budget x
    // share and rise evenly from the last price before it: 25 + 50 + 75 + 100 = 250, then from 100
    // in steps of 10, 110 + 120 + 130 + 140 = 500.
    EXPECT_EQ(Model::CalculateUpgradePrices({1000, 2000}, {4, 4}, {0.25f, 0.25f}),
              (List<int>{25, 50, 75, 100, 110, 120, 130, 140}));
    // Prices are cut only when stored: the steps are 17.5, so 17.5, 35, 52.5 and 70 spend exactly
    // 175. A share of 0 gives a free level, and a tier without levels adds none.
    EXPECT_EQ(Model::CalculateUpgradePrices({9, 175, 9}, {1, 4, 0}, {0, 1, 1}), (List<int>{0, 17, 35, 52, 70}));

    List<int> places(Model::kSoldierPriceCount);
    // Each price equals its own place in the list, so the numbers expected below tell which place
    // was read.
    std::iota(places.begin(), places.end(), 0);
    upgradesModel.MatchUnitTypeWithUnitPrice(places);
    Progress::UnitsTechSpear[2] = 1;
    Progress::UnitsTechMelee[9] = 3;
    EXPECT_EQ(GetUpgradeUnitPrice(Mixed, Sub::Mounted, 0), 27);
    EXPECT_EQ(GetUpgradeUnitPrice(Siege, Sub::None, 0), 35);
    EXPECT_EQ(GetUpgradeUnitPrice(Mixed, Sub::Spear, 2), 23);
    // A unit with no further level to buy gets the largest int instead of a price.
    EXPECT_EQ(GetUpgradeUnitPrice(Mixed, Sub::None, 9), std::numeric_limits<int>::max());
}

TEST(Formulas, PriceLookUps) {
    UpgradeDefinition& curves = gameBalance.upgradeDefinition;
    curves.budgets = {1000, 2000, 3000, 4000};
    curves.wallUpgrades = {2, 2};
    curves.towerAmmoBigUpgrades = {3};
    curves.heroeGladiatorUpgrades = curves.heroeDarkKingUpgrades = curves.heroeGoldenUpgrades = {2, 2, 2, 2};
    curves.soldierUpgrades = {90};
    // Builds the price tables from the curves, so it must follow the assignments above and precede
    // the look-ups.
    upgradesModel.CalculateUpgrades();

    EXPECT_EQ(upgradesModel.WallPrices(), (List<int>{58, 116, 155, 194}));
    // Wall prices count from level 0 and big tower ammo from level 1. Levels past the end keep the
    // last price.
    const std::tuple<int (UpgradesModel::*)(int) const, int, int> levels[] = {
        {&UpgradesModel::GetWallPrice, 0, 58},         {&UpgradesModel::GetWallPrice, 3, 194},
        {&UpgradesModel::GetWallPrice, 40, 194},       {&UpgradesModel::GetTowerAmmoBigPrice, 1, 8},
        {&UpgradesModel::GetTowerAmmoBigPrice, 3, 25}, {&UpgradesModel::GetTowerAmmoBigPrice, 9, 25},
    };
    for (const auto& [price, level, expected] : levels) EXPECT_EQ((upgradesModel.*price)(level), expected) << level;

    // A tier of weight 0 costs nothing; the Gladiator reads the Golden table and the Arcani the Gladiator's.
    // Gladiator weights {6, 3, 2, 2}: 2000, 4000, then down to 3334, 2667. DarkKing {0, 3, 2, 2}: 0, 0, 2000, 4000.
    // Golden {0, 0, 2, 2}: 0, 0, 0, 0, 2000.
    gameBalance.heroesPrices = {7, 8, 9, 10, 11};
    // The RomanCommander is priced in bands by this stored level, not by the level passed in: 25
    // lies in the second band, which costs 8.
    Progress::HeroeLvl[1] = 25;
    const std::tuple<HeroeType, int, int> heroes[] = {
        {HeroeType::Gladiator, 0, 0},          {HeroeType::Gladiator, 4, 2000},
        {HeroeType::Arcani, 0, 2000},          {HeroeType::Arcani, 3, 2667},
        {HeroeType::BarbarianCommander, 1, 0}, {HeroeType::BarbarianCommander, 2, 2000},
        {HeroeType::RomanCommander, 5, 8},
    };
    for (const auto& [hero, level, expected] : heroes) {
        EXPECT_EQ(upgradesModel.GetHeroePrice(static_cast<int>(hero), level), expected) << NameOf(hero) << level;
    }
}

TEST(Formulas, OffersFollowTheCalendar) {
    LoadPackagedBalance().starterPack.durationInHours = 48;
    // The order of the rows matters: the 48 hours of the starter pack count from the first one and
    // are over exactly at 10:30 two days later. The special offer then lasts to the end of Friday
    // and the weekend offer to the end of Sunday. Times are cut, not rounded, and show days only
    // while a whole day is left.
    const std::tuple<DateTime, OfferType, const char*> cases[] = {
        {{2024, 1, 1, 10, 30}, OfferType::STARTER_PACK, "2D 0H"},
        {{2024, 1, 3, 10, 29}, OfferType::STARTER_PACK, "0H 1M"},
        {{2024, 1, 3, 10, 30}, OfferType::SPECIAL_OFFER, "2D 13H"},
        {{2024, 1, 5, 23, 59, 30}, OfferType::SPECIAL_OFFER, "0H 0M"},
        {{2024, 1, 6, 20}, OfferType::WEEKEND, "1D 3H"},
        {{2024, 1, 7, 22, 10, 30}, OfferType::WEEKEND, "1H 49M"},
    };
    for (const auto& [now, type, left] : cases) {
        Time::UseVirtualDeviceClock(now.ToUnixSeconds());
        EXPECT_EQ(GetActiveOffer()->offerType, type);
        EXPECT_EQ(GetOfferRemainTime(GetActiveOffer()), left);
    }
    // The clock still stands on the Sunday of the last row, and no other offer takes the place of
    // the disabled one.
    gameBalance.weekendOffer.enable = false;
    EXPECT_EQ(GetActiveOffer(), nullptr);
}

}  // namespace
}  // namespace vallum
