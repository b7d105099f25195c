/*
 * Loads one enemy city into the shared variables of this namespace, replacing those of the city
 * picked before. `SetLevel` stores the selection first, then copies the city's balance row, parses
 * the cohorts placed in advance and draws the ammunition.
 */
#include "data/EnemyPrefsController.h"

#include <set>

#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"

namespace vallum::EnemyPrefsController {
namespace {

using ConfigPrefsController::gameBalance;

// Remembers each pair of city and member for as long as the program runs, so picking a city again
// does not repeat its error. It reads `LevelIndexSelected`, which `SetLevel` therefore sets before
// any parsing.
void ReportUnreadable(const char* member) {
    static std::set<std::pair<int, std::string>> reported;
    if (reported.emplace(LevelIndexSelected, member).second) {
        Log::Error("The balance's \"{}\" has an unreadable entry for city {}; it is skipped", member,
                   LevelIndexSelected);
    }
}

void ReadPlacedCohorts(int row) {
    PreSoldiersPerCohort.clear();
    PreSoldiersPreSpawn.clear();
    const List<std::string> sizes = Split(gameBalance.preSoldiersPerCohort[row], ',', EmptyParts::Drop);
    const List<std::string> kinds = Split(gameBalance.preSoldiersPreSpawn[row], ',', EmptyParts::Drop);
    for (int i = 0; i < kinds.Count(); ++i) {
        const auto size = TryParseInt(sizes.HasIndex(i) ? sizes[i] : "");
        const int kind = TryParseInt(kinds[i]).value_or(-1);
        if (!size || !kEnumNames<UnitType>.HasIndex(kind)) {
            ReportUnreadable(size ? "preSoldiersPreSpawn" : "preSoldiersPerCohort");
            continue;
        }
        // Both lists grow together, so an index means the same cohort in each. Sizes "10,x,8" with
        // kinds "0,1,3" leave 10 Archers and 8 Mounted.
        PreSoldiersPerCohort.push_back(*size);
        PreSoldiersPreSpawn.push_back(static_cast<UnitType>(kind));
    }
}

}  // namespace

void SetLevel(int levelIndex, Faction faction, int levelPowerIndex, CityCharacter character, int characterIndex,
              CityTerrain terrain) {
    LevelIndexSelected = levelIndex;
    LevelPowerIndexSelected = levelPowerIndex;
    FactionSelected = faction;
    TerrainSelected = terrain;
    cityCharacter = character;
    cityCharacterIndex = characterIndex;

    // Cities count from 1 and the balance's lists from 0.
    const int row = levelIndex - 1;
    WallLvl = gameBalance.wallLvl[row];
    ArchersLvl = gameBalance.archersLvl[row];
    ArchersAmount = gameBalance.archersAmount[row];
    TowerLvl = gameBalance.towerLvl[row];
    TowerAmmoBigLvl = gameBalance.towerAmmoBigLvl[row];
    TowerAmmoSmallLvl = gameBalance.towerAmmoSmallLvl[row];
    CatapultLvl = gameBalance.catapultLvl[row];
    CatapultAmmoBigLvl = gameBalance.catapultAmmoBigLvl[row];
    CatapultAmmoSmallLvl = gameBalance.catapultAmmoSmallLvl[row];
    AllSoldiersStrengthIndex = gameBalance.allSoldiersStrength[row];
    SoldiersPerCohort = gameBalance.soldiersPerCohort[row];
    UnitsSkin = gameBalance.unitsSkin[row];
    SpawnTimeUnits = gameBalance.spawnTime[row];
    ReadPlacedCohorts(row);

    // The draw is repeated on every call, so the same city can come up with other ammunition when
    // it is picked again.
    for (CatapultAmmoType& ammo : CatapultAmmo) ammo = static_cast<CatapultAmmoType>(Random::Range(0, 2));
    for (TowerAmmoType& ammo : TowerAmmo) ammo = static_cast<TowerAmmoType>(Random::Range(0, 2));
}

}  // namespace vallum::EnemyPrefsController
