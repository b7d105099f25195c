#pragma once

#include "data/Enums.h"
#include "engine/core/List.h"

/// The enemy city that was last picked on the map. The battle scene builds its defences from this.
namespace vallum::EnemyPrefsController {

/// The city's number on the map, from 1.
inline int LevelIndexSelected = 0;
/// Its strength as the map gives it.
inline int LevelPowerIndexSelected = 0;
inline CityTerrain TerrainSelected{};
inline Faction FactionSelected{};

inline int WallLvl = 0;
inline int ArchersLvl = 0;
inline int ArchersAmount = 0;
inline Array<TowerAmmoType, 6> TowerAmmo;
inline int TowerLvl = 0;
inline int TowerAmmoBigLvl = 0;
inline int TowerAmmoSmallLvl = 0;
inline Array<CatapultAmmoType, 2> CatapultAmmo;
inline int CatapultLvl = 0;
inline int CatapultAmmoBigLvl = 0;
inline int CatapultAmmoSmallLvl = 0;

/// The size and the kind of each cohort that stands ready before the battle.
inline List<int> PreSoldiersPerCohort;
inline List<UnitType> PreSoldiersPreSpawn;
/// The size of the cohorts that follow, and the seconds between them.
inline int SoldiersPerCohort = 0;
inline float SpawnTimeUnits = 0;
inline int UnitsSkin = 0;
inline int AllSoldiersStrengthIndex = 0;

inline CityCharacter cityCharacter = CityCharacter::None;
inline int cityCharacterIndex = 0;
// What the last conquest unlocked, until the map has shown it.
inline bool tempUnlockedChara = false;
inline bool tempUnlockedRoulette = false;
inline bool tempUnlockedBank = false;

/// Copies the city's row of the balance and draws its ammunition.
void SetLevel(int levelIndex, Faction faction, int levelPowerIndex, CityCharacter character, int characterIndex,
              CityTerrain terrain);

}  // namespace vallum::EnemyPrefsController
