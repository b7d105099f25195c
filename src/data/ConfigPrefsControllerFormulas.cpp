// The formulas of the battle and the economy.

#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/GeneralTechnologies.h"
#include "data/PlayerPrefsController.h"
#include "data/PotionType.h"
#include "data/UnitKinds.h"

namespace vallum::ConfigPrefsController {
namespace {

namespace Progress = PlayerPrefsController;

struct DifficultyBand {
    int lastWave;
    float factor;
};

// The bands have to stay sorted by `lastWave`, because `GetBalanceMultiplier` finds its band by
// binary search. The last one ends at the largest int, so the search finds a band for any wave and
// its result can be dereferenced without a check.
constexpr DifficultyBand kDifficulty[] = {
    {2, 0.4f},
    {20, 0.9f},
    {100, 1},
    {110, 0.95f},
    {120, 0.975f},
    {350, 1},
    {380, 0.9f},
    {530, 0.925f},
    {570, 0.95f},
    {650, 0.925f},
    {690, 0.915f},
    {800, 0.9f},
    {920, 0.775f},
    {950, 0.785f},
    {970, 0.8f},
    {1090, 0.81f},
    {std::numeric_limits<int>::max(), 0.825f},
};

constexpr float kRamHealth = 7;
constexpr float kRamAttack = 5;
// The elephant factors stand in place of the difficulty factor, so elephants follow neither the
// bands above nor the pandemonium increase.
constexpr float kElephantHealth = 0.85f;
constexpr float kElephantAttack = 0.4f;
constexpr float kSiegeJavelinAttack = 0.12f;
/// A city's defender is as strong as one of a wave of this many.
constexpr int kDefenderShare = 10;
/// One big elephant stands for this many small ones.
constexpr int kBigElephantWorth = 4;
// Levels 0 to 19 are band 0, 20 to 39 band 1, and everything from 80 up stays in band 4.
constexpr int kLevelsPerHeroPriceBand = 20;
constexpr int kLastHeroPriceBand = 4;
constexpr float kColonyLevels = 5;

bool IsRam(CohortType type, CohortSubType subType) {
    return type == CohortType::Siege && subType == CohortSubType::None;
}

bool IsElephant(CohortType type, CohortSubType subType) {
    return type == CohortType::Siege && subType == CohortSubType::Mounted;
}

// The enemy factions are numbered from 1, after Humans, so Goblins read row 0 of the balance's
// per-faction lists and Orcs row 3.
int FactionRow(int waveIndex) {
    return static_cast<int>(GetFaction(waveIndex)) - 1;
}

float WaveTotal(const List<float>& base, const List<float>& increment, int row, int waveIndex) {
    return base[row] + increment[row] * waveIndex;
}

// Divides the wave's total health among its soldiers: a total of 1200 gives 12 soldiers 100 each,
// or a ram 700. The caller picks the row and applies the difficulty.
float HealthShare(CohortType type, CohortSubType subType, int row, int waveIndex, int soldiers) {
    const float health = WaveTotal(gameBalance.waveUnitsEnemy_Stats_Hp_Base,
                                   gameBalance.waveUnitsEnemy_Stats_Hp_Increment, row, waveIndex) /
                         soldiers;
    return IsRam(type, subType) ? health * kRamHealth : health;
}

// The javelin multiplier applies to Ranged with Javaline only. Siege with Javaline gets the plain
// share, which `GetUnitsBarbarianAttack` scales afterwards.
float AttackShare(CohortType type, CohortSubType subType, int row, int waveIndex, int soldiers) {
    const float total = WaveTotal(gameBalance.waveUnitsEnemy_Stats_Attack_Base,
                                  gameBalance.waveUnitsEnemy_Stats_Attack_Increment, row, waveIndex);
    if (type == CohortType::Ranged && subType == CohortSubType::Javaline) {
        return total * gameBalance.waveUnitsEnemy_Stats_Attack_Ranged_Multiplier / soldiers;
    }
    return IsRam(type, subType) ? total / soldiers * kRamAttack : total / soldiers;
}

/// Whatever is not a siege unit throws as a javelineer does.
CohortKind Thrower(CohortType type, CohortSubType subType) {
    return type == CohortType::Siege ? CohortKind{type, subType} : CohortKindOf(UnitType::Archer);
}

// Holds pointers to members instead of values, so the table below can be a compile-time constant
// while each lookup reads the balance as it is at that moment.
struct Stat {
    int GameBalance::*base;
    int GameBalance::*upgrade;
};

struct RomanStats {
    Stat health, attack, rangedAttack, defence;
};

using B = GameBalance;
/// By `UnitType`.
constexpr Array<RomanStats, 5> kRomanStats{{
    {{&B::unitStats_Roman_Ranged_Hp, &B::unitStats_Roman_Ranged_Hp_Upgrade},
     {&B::unitStats_Roman_Ranged_Attack, &B::unitStats_Roman_Ranged_Attack_Upgrade},
     {&B::unitStats_Roman_Ranged_RangedAttack, &B::unitStats_Roman_Ranged_RangedAttack_Upgrade},
     {&B::unitStats_Roman_Ranged_Defence, &B::unitStats_Roman_Ranged_Defence_Upgrade}},
    {{&B::unitStats_Roman_Spear_Hp, &B::unitStats_Roman_Spear_Hp_Upgrade},
     {&B::unitStats_Roman_Spear_Attack, &B::unitStats_Roman_Spear_Attack_Upgrade},
     {&B::unitStats_Roman_Spear_RangedAttack, &B::unitStats_Roman_Spear_RangedAttack_Upgrade},
     {&B::unitStats_Roman_Spear_Defence, &B::unitStats_Roman_Spear_Defence_Upgrade}},
    {{&B::unitStats_Roman_Melee_Hp, &B::unitStats_Roman_Melee_Hp_Upgrade},
     {&B::unitStats_Roman_Melee_Attack, &B::unitStats_Roman_Melee_Attack_Upgrade},
     {&B::unitStats_Roman_Melee_RangedAttack, &B::unitStats_Roman_Melee_RangedAttack_Upgrade},
     {&B::unitStats_Roman_Melee_Defence, &B::unitStats_Roman_Melee_Defence_Upgrade}},
    {{&B::unitStats_Roman_Mounted_Hp, &B::unitStats_Roman_Mounted_Hp_Upgrade},
     {&B::unitStats_Roman_Mounted_Attack, &B::unitStats_Roman_Mounted_Attack_Upgrade},
     {&B::unitStats_Roman_Mounted_RangedAttack, &B::unitStats_Roman_Mounted_RangedAttack_Upgrade},
     {&B::unitStats_Roman_Mounted_Defence, &B::unitStats_Roman_Mounted_Defence_Upgrade}},
    {{&B::unitStats_Roman_Siege_Hp, &B::unitStats_Roman_Siege_Hp_Upgrade},
     {&B::unitStats_Roman_Siege_Attack, &B::unitStats_Roman_Siege_Attack_Upgrade},
     {&B::unitStats_Roman_Siege_RangedAttack, &B::unitStats_Roman_Siege_RangedAttack_Upgrade},
     {&B::unitStats_Roman_Siege_Defence, &B::unitStats_Roman_Siege_Defence_Upgrade}},
}};

// Reads one stat as base plus upgrade times level, where each step of `unitIndex` counts for
// `kLevelsPerUnit` levels. With a base of 100, an upgrade of 5 and a combined level of 12 the stat
// is 160. A pair that forms no `UnitType` has no row and gets 0.
float RomanStat(Stat RomanStats::*which, CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel) {
    const auto kind = UnitTypeOf(type, subType);
    if (!kind) return 0;
    const Stat& stat = kRomanStats[static_cast<int>(*kind)].*which;
    // The 64-bit level also widens the product and the sum below, which could otherwise pass the
    // int range at high levels.
    const std::int64_t level = upgradeLevel + std::int64_t{kLevelsPerUnit} * unitIndex;
    return static_cast<float>(gameBalance.*stat.base + gameBalance.*stat.upgrade * level);
}

// Levels add up and do not compound: 200 with 0.25 per level at level 2 becomes 300, and level 0
// leaves the value as it is.
float WithTechnology(float value, float perLevel, int level) {
    return value + value * (perLevel * level);
}

/// Siege units have a technology of their own in place of the given one.
float RomanDamage(float value, CohortType type, float perLevel, int level) {
    value = type == CohortType::Siege ? WithTechnology(value, gameBalance.generalArmySiegeDamagePerLevel,
                                                       Progress::GeneralTechArmy_SiegeDamage)
                                      : WithTechnology(value, perLevel, level);
    // A buff of 0 or less is left out, as multiplying by it would wipe out the damage or turn it
    // negative.
    if (const float buff = Progress::GetBuff(BuffType::UNITSDAMAGE); buff > 0) value *= buff;
    return value * GetTotalPotionsModifier(PotionType::DAMAGE);
}

// Heroes get the hero technology and the damage potions, while the UNITSDAMAGE buff of
// `RomanDamage` does not reach them.
float HeroDamage(float value) {
    return WithTechnology(value, gameBalance.generalArmyHeroDamagePerLevel, Progress::GeneralTechArmy_HeroDamage) *
           GetTotalPotionsModifier(PotionType::DAMAGE);
}

// Cities count from 1 and the cost list from 0. The added 1 keeps a colony with a cost of 0 from
// having no worth.
float ColonyWorth(int cityIndex) {
    return static_cast<float>(SaturatingAdd(gameBalance.colony_cost[cityIndex - 1], 1));
}

}  // namespace

// Each end constant is the last wave of its faction, and the checks rely on the constants rising
// in this order.
Faction GetFaction(int waveIndex) {
    if (waveIndex <= GOBLINS_WAVE_END) return Faction::Goblins;
    if (waveIndex <= SKELETONS_WAVE_END) return Faction::Skeletons;
    return waveIndex <= WOLVES_WAVE_END ? Faction::Wolves : Faction::Orcs;
}

float GetBalanceMultiplier(int waveIndex) {
    // Takes the first band whose `lastWave` is not below the wave: wave 2 gets 0.4, wave 3 gets
    // 0.9 and wave 21 gets 1.
    const float factor = std::ranges::lower_bound(kDifficulty, waveIndex, {}, &DifficultyBand::lastWave)->factor;
    if (!pandemoniumActivated) return factor;
    // The pandemonium factor grows by a fixed increment per stored repeat. A band factor of 0.9
    // with a base of 1.5 and an increment of 0.5 gives 1.8 after one repeat.
    return factor * (gameBalance.pandemoniumDifficultyAmountBase +
                     gameBalance.pandemoniumDifficultyAmountIncrement * Prefs::GetInt(pandemoniumRepeatedKey));
}

int GetUnitsBarbarianAmount(int waveIndex, int waveType) {
    const float horde = gameBalance.waveUnitsEnemy_Amount_Base +
                        gameBalance.waveUnitsEnemy_Amount_Increment[FactionRow(waveIndex)] * waveIndex;
    switch (static_cast<BarType>(waveType)) {
        case BarType::Horde: return ToInt(horde);
        case BarType::Army: return ToInt(std::max(horde, gameBalance.waveUnitsEnemy_Amount_Army_Min));
        case BarType::Elephants: {
            // `worth` counts small elephants. Each whole group of four becomes one big one and the
            // rest stay small, so 11 gives 2 + 3 = 5 on the field, yet 12 gives only 3. Early
            // waves with a worth of 0 still get one.
            const int worth = ToInt(static_cast<float>(waveIndex) / gameBalance.waveElephantPerWave);
            return std::max(worth / kBigElephantWorth + worth % kBigElephantWorth, 1);
        }
        default: return 0;
    }
}

// A period of 0 turns the rule off and must be tested before the remainder, which would divide by
// zero. The 64-bit operand keeps the smallest int with a period of -1 from overflowing. Wave 0
// matches every period except 0.
bool MatchesPeriod(int waveIndex, int period) {
    return period != 0 && std::int64_t{waveIndex} % period == 0;
}

bool IsBossWave() {
    if (!MainController::IsAtHome()) return false;
    const int wave = Progress::playerWave();
    return MatchesPeriod(wave, gameBalance.waveElephantPerWave) || MatchesPeriod(wave, gameBalance.waveArmyPerWave) ||
           MatchesPeriod(wave, gameBalance.waveSiegePerWave);
}

float GetUnitsBarbarianHealth(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers) {
    // Elephants read row 0 at every wave, so their strength follows one line and does not jump
    // where the faction changes.
    if (IsElephant(type, subType)) return HealthShare(type, subType, 0, waveIndex, amountSoldiers) * kElephantHealth;
    return HealthShare(type, subType, FactionRow(waveIndex), waveIndex, amountSoldiers) *
           GetBalanceMultiplier(waveIndex);
}

float GetUnitsBarbarianAttack(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers) {
    const auto share = [&](int row) { return AttackShare(type, subType, row, waveIndex, amountSoldiers); };
    if (IsElephant(type, subType)) return share(0) * kElephantAttack;
    if (type == CohortType::Siege && subType == CohortSubType::Javaline) return share(0) * kSiegeJavelinAttack;
    return share(FactionRow(waveIndex)) * GetBalanceMultiplier(waveIndex);
}

// Units other than siege are swapped for the archer's kind before the attack formula runs, so
// within one wave and head count they all throw equally hard, whatever their melee attack.
float GetUnitBarbarianRangedAttack(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers) {
    const CohortKind thrower = Thrower(type, subType);
    return GetUnitsBarbarianAttack(thrower.type, thrower.subType, waveIndex, amountSoldiers);
}

float GetUnitsBarbarianIncomeMoney(int waveIndex, int amountSoldiers) {
    return GetWaveBarbarianIncomeMoney(waveIndex) / amountSoldiers;
}

float GetUnitsBarbarianIncomeExp(int waveIndex, int amountSoldiers) {
    return WaveTotal(gameBalance.waveUnitsEnemy_Exp_Base, gameBalance.waveUnitsEnemy_Exp_Increment,
                     FactionRow(waveIndex), waveIndex) /
           amountSoldiers;
}

float GetWaveBarbarianIncomeMoney(int waveIndex, int) {
    return WaveTotal(gameBalance.waveUnitsEnemy_Gold_Base, gameBalance.waveUnitsEnemy_Gold_Increment,
                     FactionRow(waveIndex), waveIndex);
}

// Defenders use row 0 whatever the faction and skip the difficulty and elephant factors, while the
// ram factor still applies through `HealthShare`. A total of 1200 gives a plain defender 120.
float GetUnitsScenarioBarbarianHealth(CohortType type, CohortSubType subType, int waveIndex) {
    return HealthShare(type, subType, 0, waveIndex, kDefenderShare);
}

float GetUnitsScenarioBarbarianAttack(CohortType type, CohortSubType subType, int waveIndex) {
    return AttackShare(type, subType, 0, waveIndex, kDefenderShare);
}

float GetUnitsScenarioBarbarianRangedAttack(CohortType type, CohortSubType subType, int waveIndex) {
    const CohortKind thrower = Thrower(type, subType);
    return GetUnitsScenarioBarbarianAttack(thrower.type, thrower.subType, waveIndex);
}

float GetUnitsRomanHealth(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel) {
    float health = RomanStat(&RomanStats::health, type, subType, unitIndex, upgradeLevel);
    if (type == CohortType::Siege) {
        // Only siege units have a health technology here. The boost and the potions then multiply
        // the result for every type.
        health =
            WithTechnology(health, gameBalance.generalArmySiegeHealthPerLevel, Progress::GeneralTechArmy_SiegeHealth);
    }
    return health * GetActiveBoostFactor(BoostType::HP) * GetTotalPotionsModifier(PotionType::HP);
}

float GetUnitsRomanAttack(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel) {
    return RomanDamage(RomanStat(&RomanStats::attack, type, subType, unitIndex, upgradeLevel), type,
                       gameBalance.generalArmyMeleeDamagePerLevel, Progress::GeneralTechArmy_MeleeDamage);
}

float GetUnitsRomanRangedAttack(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel) {
    return RomanDamage(RomanStat(&RomanStats::rangedAttack, type, subType, unitIndex, upgradeLevel), type,
                       gameBalance.generalArmyRangedDamagePerLevel, Progress::GeneralTechArmy_RangedDamage);
}

// Defence comes from the base and the levels alone: no technology, buff, boost or potion changes
// it.
float GetUnitsRomanDefence(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel) {
    return RomanStat(&RomanStats::defence, type, subType, unitIndex, upgradeLevel);
}

int GetUpgradeUnitPrice(CohortType type, CohortSubType subType, int unitIndex) {
    return upgradesModel.GetUpgradeUnitPrice(type, subType, unitIndex);
}

float GetUnitsRomanHeroHealth(int heroIndex, int heroLvl) {
    const float health = gameBalance.unitStats_Hero_Hp_PerLevel * heroLvl + gameBalance.unitStats_Hero_Hp[heroIndex];
    return WithTechnology(health, gameBalance.generalArmyHeroHealthPerLevel, Progress::GeneralTechArmy_HeroHealth) *
           GetTotalPotionsModifier(PotionType::HP);
}

float GetUnitsRomanHeroAttack(int heroIndex, int heroLvl) {
    return HeroDamage(gameBalance.unitStats_Hero_Attack_PerLevel * heroLvl +
                      gameBalance.unitStats_Hero_Attack[heroIndex]);
}

float GetUnitsRomanHeroRangedAttack(int heroIndex, int heroLvl) {
    return HeroDamage(gameBalance.unitStats_Hero_RangedAttack_PerLevel * heroLvl +
                      gameBalance.unitStats_Hero_RangedAttack[heroIndex]);
}

float GetUnitsRomanHeroDefence(int heroIndex, int heroLvl) {
    return gameBalance.unitStats_Hero_Defence_PerLevel * heroLvl + gameBalance.unitStats_Hero_Defence[heroIndex];
}

int GetHeroPrice(int heroIndex) {
    return gameBalance
        .heroesPrices[Clamp(Progress::HeroeLvl[heroIndex] / kLevelsPerHeroPriceBand, 0, kLastHeroPriceBand)];
}

int GetVideosIncome(int playerWave) {
    return FloorToInt(gameBalance.adsVideoMoneyPerWave * GetWaveBarbarianIncomeMoney(playerWave));
}

int GetRateIncome(int playerWave) {
    return ToInt(gameBalance.rateMoneyPerWave * GetWaveBarbarianIncomeMoney(playerWave));
}

int GetIncomeColony(int cityIndex, int cityLevel) {
    const float fullIncome = gameBalance.colonyIncomeBase + gameBalance.colonyIncomeMultiplier * ColonyWorth(cityIndex);
    // With a full income of 100 a colony earns 20 at level 0 and 60 at level 2. The lower limit of
    // 1 keeps a poor colony from earning nothing.
    return std::max(ToInt(fullIncome / kColonyLevels * (cityLevel + 1.0f)), 1);
}

int GetColoniesIncome() {
    int sum = 0;
    for (int city = 1; city < kCityCount; ++city) {
        if (Progress::CitiesConquered[city])
            sum = SaturatingAdd(sum, GetIncomeColony(city, Progress::CitiesLevel[city]));
    }
    // The technology bonus is worked out once on the sum, so a fraction is cut off a single time
    // and not for each city. A sum of 1000 with 0.25 per level at level 2 gives 1500.
    return SaturatingAdd(
        sum, FloorToInt(gameBalance.generalBaseIncomeColonyPerLevel * sum * Progress::GeneralTechBase_IncomeColony));
}

int GetUpgradeCostColony(int cityIndex, int) {
    const int level = Progress::CitiesLevel[cityIndex];
    const float fullCost = gameBalance.upgradeMultiplierCostColony[level] * ColonyWorth(cityIndex) +
                           gameBalance.upgradeBaseCostColony[level];
    // Charges (level + 2) fifths of the full cost: for a full cost of 100 that is 40 at level 0
    // and 100 at level 3. The full cost itself also depends on the level, which indexes both
    // lists.
    return ToInt(fullCost / kColonyLevels * (level + 2));
}

int GetUpgradeBaseCostColony(int cityFaction) {
    return gameBalance.upgradeBaseCostColony[cityFaction - 1];
}

float GetUpgradeMultiplierCostColony(int cityFaction) {
    return gameBalance.upgradeMultiplierCostColony[cityFaction - 1];
}

int GetUserLevelCap() {
    std::int64_t points = 0;
    for (const GeneralTechnology& technology : kGeneralTechnologies) {
        points += std::int64_t{technology.levelCap()} * technology.costPerLevel();
    }
    // With 95 points in all and 10 per level, 9.5 is rounded up to 10 and the added 1 makes the
    // cap 11. A setting below 1 is read as 1, which rules out a division by zero.
    return SaturatingAdd(
        CeilToInt(static_cast<float>(points) / std::max(gameBalance.playerExperiencePointsPerLevel, 1)), 1);
}

}  // namespace vallum::ConfigPrefsController
