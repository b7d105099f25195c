/*
 * Puts cohorts on the field for both sides. Each spawn picks a position, works out model and
 * stats, and goes through PlaceCohort; the caller then sets a perk or faction where needed, calls
 * InitializeCohort with the number of soldiers and adds the cohort to the friendly or the enemy
 * list. The player's stats come from his technology and hero levels, the enemy's from the wave at
 * home or the city's strength in an invasion. SetPreSpawnedEnemies also loads the unit weights, so
 * it has to run before GetUnitType can use them.
 */
#include "battle/Cohort.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Config = ConfigPrefsController;
namespace Enemy = EnemyPrefsController;

/// By `UnitType`.
constexpr Array<const char*, 4> kUnitFolders{"Ranged", "Spear", "Melee", "Mounted"};
/// By hero index.
constexpr Array<UnitType, 4> kEscorts{UnitType::Mounted, UnitType::Archer, UnitType::Sword, UnitType::Spear};

// A hero at level 25 brings two escorts, and one below level 10 an escort cohort of 0 soldiers.
constexpr int kHeroLevelsPerEscort = 10;
constexpr int kFullCohort = WaveController::MAX_UNITS_PER_COHORT;
constexpr float kLaneWidth = 4;
constexpr float kColumnDepth = 4;
constexpr float kInitialArmyLead = 10;
constexpr float kEscortLead = 2.5f;
constexpr float kBossLaneShift = 1.3f;

std::string CohortPath(const std::string& people, UnitType type, int model) {
    // Siege has no entry in kUnitFolders, so it must be handled before the lookup. Its models are
    // shared by all peoples.
    if (type == UnitType::Siege) return fmt::format("Soldiers/Siege/BatteringRam_{}", model);
    return fmt::format("Soldiers/{0}/{1}/Cohort_{1}_{2}", people, kUnitFolders[static_cast<int>(type)], model);
}

// Enemy stats leave def out and so get 0.
struct Stats {
    float hp, atk, ratk, def = 0;
};

// Attackers are turned by 180 degrees. InitializeCohort is left to the caller, because perk or
// faction must be set between the two steps.
Handle<Cohort> PlaceCohort(const std::string& path, Vec3 position, CohortStance stance, Stats stats) {
    const auto cohort =
        Instantiate(path, position, Euler(0, stance == CohortStance::Attacker ? 180 : 0, 0))->Get<Cohort>();
    cohort->SetCohortData(stats.hp, stats.atk, stats.ratk, stats.def, 0);
    cohort->stance = stance;
    return cohort;
}

Stats EnemyStats(CohortType type, CohortSubType subType) {
    const int wave = Progress::playerWave(), soldiers = WaveController::amountSoldiers;
    const auto strength = Enemy::AllSoldiersStrengthIndex;
    // At home enemies grow with the player's wave and the number of soldiers; in an invasion only
    // the strength of the city counts.
    Stats stats = MainController::IsAtHome()
                      ? Stats{Config::GetUnitsBarbarianHealth(type, subType, wave, soldiers),
                              Config::GetUnitsBarbarianAttack(type, subType, wave, soldiers),
                              Config::GetUnitBarbarianRangedAttack(type, subType, wave, soldiers)}
                      : Stats{Config::GetUnitsScenarioBarbarianHealth(type, subType, strength),
                              Config::GetUnitsScenarioBarbarianAttack(type, subType, strength),
                              Config::GetUnitsScenarioBarbarianRangedAttack(type, subType, strength)};
    // Fine tuning is optional. Its damage factor applies to melee and ranged attack alike.
    if (const FineTuningDefinition* tuning = Config::GetFineTuning()) {
        stats.hp *= tuning->healthMultiplier;
        stats.atk *= tuning->damageMultiplier;
        stats.ratk *= tuning->damageMultiplier;
    }
    return stats;
}

/// The tier after the best complete one, or `otherwise` when none is complete.
int BestTier(const List<int>& technology, int otherwise) {
    const int last = technology.Count() - 1;
    // Only the highest complete tier counts, whatever lies below it. With five tiers of which 0
    // and 1 are complete the result is 2; when the last is complete it stays at 4. The list needs
    // at least one tier, as the result serves as an index.
    for (int tier = last; tier >= 0; --tier) {
        if (technology[tier] >= kLevelsPerUnit) return std::min(tier + 1, last);
    }
    return std::min(otherwise, last);
}

int PlayerCohortSize() {
    const auto& thresholds = Config::gameBalance.upgradeLvlCohort;
    // With thresholds 5, 10 and 20, a player at level 12 has passed two and gets 2 + 2 = 4
    // soldiers. A level equal to a threshold counts as reached. The list must ascend, because the
    // search stops at the first higher value.
    const auto unreached = std::ranges::find_if(thresholds, [](int level) { return level > Progress::playerLevel; });
    return std::min(2 + static_cast<int>(unreached - thresholds.begin()), kFullCohort);
}

}  // namespace

std::string UpgradesController::FactionFolder(Faction faction) {
    constexpr Array<const char*, 5> kFolders{"Roman", "Italian", "Gaul", "Iberian", "Carthaginian"};
    // The faction is used directly as an index, so it has to be one of the first five. These
    // folder names are not the names in the city table: value 1 is "Italian" here and "Goblins"
    // there.
    return kFolders[static_cast<int>(faction)];
}

void UpgradesController::GetUnitCohortTypes(UnitType unitType, CohortType& cohortType, CohortSubType& cohortSubType) {
    const CohortKind kind = CohortKindOf(unitType);
    cohortType = kind.type;
    cohortSubType = kind.subType;
}

Vec3 UpgradesController::ArmyPosition(bool isInitialArmy, int positionAttack) const {
    // Positions fill columns of three lanes. Position 5 is column 1, lane 1, so it lies 4 along x
    // and 4 along z from the anchor; for the initial army x becomes 4 - 10 = -6.
    const int column = positionAttack / 3, lane = positionAttack % 3 - 1;
    return attackTransform->Position() +
           Vec3(column * kColumnDepth - (isInitialArmy ? kInitialArmyLead : 0), 0, lane * kLaneWidth);
}

Vec3 UpgradesController::LanePosition(int positionAttack) const {
    // Numbered differently from ArmyPosition: 1 and 2 are the side lanes, and 0 or any other value
    // is the middle.
    const int lane = positionAttack == 1 ? -1 : positionAttack == 2 ? 1 : 0;
    return attackTransform->Position() + kForward * (lane * kLaneWidth);
}

void UpgradesController::SpawnUnitRoman(bool isInitialArmy, int positionAttack, CohortStance unitStance,
                                        Faction unitFaction, UnitType unitType, bool isHeroSpawning, int heroIndex,
                                        int unitLevel) {
    // A unit is paid for only while defending, and a hero's escort is free. Whether timeSpawn
    // covers the cost is not tested here, so the caller has to do that.
    if (MainController::worldScreen == WorldScreen::Defence && !isHeroSpawning)
        timeSpawn -= Config::gameBalance.spawnTimeRequiredPerUnit;

    const bool attacks = unitStance == CohortStance::Attacker;
    // Attacking is tested first, because heroIndex names a slot only at home. An escort stands
    // beside its hero, other defenders start at defenceTransform.
    const Vec3 position = attacks          ? ArmyPosition(isInitialArmy, positionAttack)
                          : isHeroSpawning ? heroesTransform[heroIndex]->Position() + kRight * kEscortLead
                                           : defenceTransform->Position();

    const CohortKind kind = CohortKindOf(unitType);
    const std::span<const int> levels = Progress::UnitsTech(unitType);
    const List<int> technology(levels.begin(), levels.end());
    // Humans get the best tier that technology allows, with unitLevel as the fallback. For other
    // factions unitLevel is the model itself and must be a valid index into the technology.
    const int model = unitFaction == Faction::Humans ? BestTier(technology, unitLevel) : unitLevel;
    const int upgrade = technology[model];
    const auto cohort = PlaceCohort(CohortPath(FactionFolder(unitFaction), unitType, model), position, unitStance,
                                    {Config::GetUnitsRomanHealth(kind.type, kind.subType, model, upgrade),
                                     Config::GetUnitsRomanAttack(kind.type, kind.subType, model, upgrade),
                                     Config::GetUnitsRomanRangedAttack(kind.type, kind.subType, model, upgrade),
                                     Config::GetUnitsRomanDefence(kind.type, kind.subType, model, upgrade)});

    if (isHeroSpawning) {
        // At home `heroIndex` is a hero slot, in an invasion the hero himself.
        const int hero =
            MainController::IsAtHome() ? static_cast<int>(Progress::HeroeSelected[heroIndex]) - 1 : heroIndex;
        // Perks are stored as hero index plus one, the same shift as in HeroeSelected.
        cohort->perk = static_cast<HeroeType>(hero + 1);
        cohort->InitializeCohort(Clamp(Progress::HeroeLvl[hero] / kHeroLevelsPerEscort, 0, kFullCohort));
    } else {
        cohort->perk = HeroeType::None;
        cohort->InitializeCohort(PlayerCohortSize());
    }
    cohortsFriendArray.push_back(cohort);

    // Only defenders who are not escorts open the gate; attackers and escorts appear outside that
    // path.
    if (!attacks && !isHeroSpawning) gateController->OpenGate();
    // The initial army is placed without a signal, while escorts do send one.
    if (!isInitialArmy) onPlayerUnitSpawn.Dispatch();
}

void UpgradesController::SpawnHero(bool isInitialArmy, int positionAttack, int heroeIndex, Vec3 heroePosition,
                                   CohortStance cohortStance) {
    // An attacking hero stands one unit from the cohort at the same army position, and
    // heroePosition is then ignored.
    const Vec3 position =
        cohortStance == CohortStance::Attacker ? ArmyPosition(isInitialArmy, positionAttack) - kRight : heroePosition;
    const int level = Progress::HeroeLvl[heroeIndex];
    const auto cohort = PlaceCohort(
        fmt::format("Soldiers/Heroes/Cohort_Heroe_{}", heroeIndex), position, cohortStance,
        {Config::GetUnitsRomanHeroHealth(heroeIndex, level), Config::GetUnitsRomanHeroAttack(heroeIndex, level),
         Config::GetUnitsRomanHeroRangedAttack(heroeIndex, level),
         Config::GetUnitsRomanHeroDefence(heroeIndex, level)});
    cohort->InitializeCohort(1);
    cohortsFriendArray.push_back(cohort);
    // The hero is in two lists: as a cohort among the friends and as an object here.
    // ClearSoldiersHeroes empties both.
    heroesObject.push_back(cohort->Owner());
}

void UpgradesController::PlaceEnemy(Faction faction, UnitType unitType, int model, Vec3 position, CohortStance stance,
                                    int soldiers) {
    const CohortKind kind = CohortKindOf(unitType);
    const auto cohort = PlaceCohort(CohortPath(FactionFolder(faction), unitType, model), position, stance,
                                    EnemyStats(kind.type, kind.subType));
    cohort->InitializeCohort(soldiers);
    cohortsEnemyArray.push_back(cohort);
}

void UpgradesController::SpawnUnitBarbarian(CohortStance unitStance, Faction faction, UnitType unitType, int levelIndex,
                                            int amountSoldier, int positionAttack) {
    const bool defends = unitStance == CohortStance::Defender;
    // Only defenders cost the enemy city saved time. Attackers are free and take a lane instead of
    // the gate.
    if (defends) enemyTimeSpawn -= Enemy::SpawnTimeUnits;
    PlaceEnemy(faction, unitType, levelIndex, defends ? defenceTransform->Position() : LanePosition(positionAttack),
               unitStance, amountSoldier);
    if (defends) gateController->OpenGate();
}

void UpgradesController::SpawnBoss(Faction faction, int index, int positionAttack, bool isElephant) {
    const auto cohort =
        PlaceCohort(fmt::format("Soldiers/Siege/{}_{}", isElephant ? "WarElephant" : "BatteringRam", index),
                    LanePosition(positionAttack) - kForward * kBossLaneShift, CohortStance::Attacker,
                    EnemyStats(CohortType::Siege, isElephant ? CohortSubType::Mounted : CohortSubType::None));
    // The rams are the player's own models; as Romans they would strike his gate with his war cry and his boosts.
    cohort->faction = faction;
    cohort->InitializeCohort(1);
    cohortsEnemyArray.push_back(cohort);
}

void UpgradesController::SetPreSpawnedEnemies() {
    // Reset first, so a city without a row does not inherit the weights of the one before.
    unitTypePerWeight = nullptr;
    _totalWeight = 0;
    const auto& table = Config::gameBalance.unitTypePerWeights;
    if (const auto row = std::ranges::find(table, Enemy::LevelIndexSelected, &UnitTypePerWeight::cityIndex);
        row != table.end()) {
        // A copy of the row, so it does not depend on the table staying unchanged.
        unitTypePerWeight = std::make_shared<UnitTypePerWeight>(*row);
        // Saturating addition keeps huge weights from wrapping to a negative total, which would
        // spoil the draw in GetUnitType.
        for (const UnitTypeWeight& entry : row->weights) _totalWeight = SaturatingAdd(_totalWeight, entry.weight);
    }

    // The shorter list sets the limit, so surplus soldiers or anchors are left out.
    for (int i = 0; i < std::min(Enemy::PreSoldiersPreSpawn.Count(), preSpawnTransform.Count()); ++i) {
        PlaceEnemy(Enemy::FactionSelected, Enemy::PreSoldiersPreSpawn[i], Enemy::UnitsSkin,
                   preSpawnTransform[i]->Position(), CohortStance::Defender,
                   Clamp(Enemy::PreSoldiersPerCohort[i], 1, kFullCohort));
    }
}

UnitType UpgradesController::GetUnitType() const {
    if (!unitTypePerWeight) return static_cast<UnitType>(Random::Range(0, 4));

    const int draw = Random::Range(1, _totalWeight);
    int sum = 0;
    // With weights 5, 3 and 2 a draw of 6 passes the first sum, 5, and stops at the second, 8. An
    // entry whose name is unknown still adds its weight, and its share falls to the next known
    // one; if none follows, the result is Sword.
    for (const UnitTypeWeight& entry : unitTypePerWeight->weights) {
        sum = SaturatingAdd(sum, entry.weight);
        const auto kind = ParseEnum<UnitType>(entry.unitTypeName);
        if (sum >= draw && kind) return *kind;
    }
    return UnitType::Sword;
}

void UpgradesController::StartWave() {
    // Only the side that spawns from its own gate gets a starting amount; the other counter keeps
    // its value.
    if (MainController::IsAtHome()) {
        timeSpawn = Config::gameBalance.spawnTimeStartPlayer;
    } else {
        enemyTimeSpawn = Config::gameBalance.spawnTimeStartBarbarian;
    }
}

void UpgradesController::ClearSoldiersHeroes() {
    // Takes every friendly cohort, not just heroes and escorts. The exchange empties the list
    // first, so nothing that runs during the destruction can find a half-destroyed cohort in it.
    for (Cohort* cohort : std::exchange(cohortsFriendArray, {})) {
        if (cohort) DestroyNow(&cohort->Owner());
    }
    for (Object* hero : std::exchange(heroesObject, {})) DestroyNow(hero);
}

void UpgradesController::CreateSoldiersHeroes() {
    for (int slot = 0; slot < Progress::HeroeSelected.Count(); ++slot) {
        const int hero = static_cast<int>(Progress::HeroeSelected[slot]) - 1;
        // An empty slot gives no index into kEscorts and is skipped.
        if (!kEscorts.HasIndex(hero)) continue;
        SpawnHero(false, 0, hero, heroesTransform[slot]->Position(), CohortStance::Defender);
        // SpawnHero takes the hero index, but here the slot is passed, because SpawnUnitRoman
        // looks up both position and hero by slot at home. Type 2 is hero 1 and gets archers.
        SpawnUnitRoman(false, 0, CohortStance::Defender, Faction::Humans, kEscorts[hero], true, slot, 0);
    }
}

}  // namespace vallum
