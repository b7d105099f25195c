/*
 * Lists the general's technologies as data, so that code can loop over them instead of naming each
 * one. An entry ties the saved level, through a pointer to the live progress field, to its place
 * in the cloud snapshot and to two functions that fetch its level cap and its cost. The table
 * itself holds no changing values.
 */
#include "data/GeneralTechnologies.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"

namespace vallum {
namespace {

using namespace PlayerPrefsController;
using B = GameBalance;

// Makes a plain function out of a pointer to a setting, which the table can store as `int (*)()`.
// The active balance is looked up at every call, so a balance put in place later is used at once;
// a number copied into the table would stay at the old one.
template <auto Setting>
int Read() {
    return ConfigPrefsController::gameBalance.*Setting;
}

}  // namespace

// `constinit` has the table built at compile time, so initialisers in other files can already use
// it. The indices start again at 0 in each group: eight, eight and three entries make the 19, a
// count that the header repeats and that must change with it. Keys and indices locate data that is
// already saved, so a new entry must not renumber the old ones. The balance calls the two showers
// Boulders and Arrows.
constinit const Array<GeneralTechnology, 19> kGeneralTechnologies{{
    {"generalTowerDamage", "genBase", 0, &GeneralTechBase_TowerDamage, Read<&B::generalBaseTowerDamageLevelCap>,
     Read<&B::generalBaseTowerDamageCostUpgrade>},
    {"generalCatapultDamage", "genBase", 1, &GeneralTechBase_CatapultDamage,
     Read<&B::generalBaseCatapultDamageLevelCap>, Read<&B::generalBaseCatapultDamageCostUpgrade>},
    {"generalArchersRange", "genBase", 2, &GeneralTechBase_ArchersRange, Read<&B::generalBaseArchersRangeLevelCap>,
     Read<&B::generalBaseArchersRangeCostUpgrade>},
    {"generalArchersDamage", "genBase", 3, &GeneralTechBase_ArchersDamage, Read<&B::generalBaseArchersDamageLevelCap>,
     Read<&B::generalBaseArchersDamageCostUpgrade>},
    {"generalWallHp", "genBase", 4, &GeneralTechBase_WallHp, Read<&B::generalBaseWallHpLevelCap>,
     Read<&B::generalBaseWallHpCostUpgrade>},
    {"generalIncomeColony", "genBase", 5, &GeneralTechBase_IncomeColony, Read<&B::generalBaseIncomeColonyLevelCap>,
     Read<&B::generalBaseIncomeColonyCostUpgrade>},
    {"generalIncomeKill", "genBase", 6, &GeneralTechBase_IncomeKill, Read<&B::generalBaseIncomeKillLevelCap>,
     Read<&B::generalBaseIncomeKillCostUpgrade>},
    {"generalExperienceKill", "genBase", 7, &GeneralTechBase_ExperienceKill,
     Read<&B::generalBaseExperienceKillLevelCap>, Read<&B::generalBaseExperienceKillCostUpgrade>},
    {"generalMeleeDamage", "genArmy", 0, &GeneralTechArmy_MeleeDamage, Read<&B::generalArmyMeleeDamageLevelCap>,
     Read<&B::generalArmyMeleeDamageCostUpgrade>},
    {"generalRangedDamage", "genArmy", 1, &GeneralTechArmy_RangedDamage, Read<&B::generalArmyRangedDamageLevelCap>,
     Read<&B::generalArmyRangedDamageCostUpgrade>},
    {"generalSiegeDamage", "genArmy", 2, &GeneralTechArmy_SiegeDamage, Read<&B::generalArmySiegeDamageLevelCap>,
     Read<&B::generalArmySiegeDamageCostUpgrade>},
    {"generalSiegeHealth", "genArmy", 3, &GeneralTechArmy_SiegeHealth, Read<&B::generalArmySiegeHealthLevelCap>,
     Read<&B::generalArmySiegeHealthCostUpgrade>},
    {"generalSpawnCooldown", "genArmy", 4, &GeneralTechArmy_SpawnCooldown, Read<&B::generalArmySpawnCooldownLevelCap>,
     Read<&B::generalArmySpawnCooldownCostUpgrade>},
    {"generalHeroHealth", "genArmy", 5, &GeneralTechArmy_HeroHealth, Read<&B::generalArmyHeroHealthLevelCap>,
     Read<&B::generalArmyHeroHealthCostUpgrade>},
    {"generalHeroDamage", "genArmy", 6, &GeneralTechArmy_HeroDamage, Read<&B::generalArmyHeroDamageLevelCap>,
     Read<&B::generalArmyHeroDamageCostUpgrade>},
    {"generalMercenaryCost", "genArmy", 7, &GeneralTechArmy_MercenaryCost, Read<&B::generalArmyMercenaryCostLevelCap>,
     Read<&B::generalArmyMercenaryCostCostUpgrade>},
    {"generalPowersWarCry", "genPower", 0, &GeneralTechPowers_WarCry, Read<&B::generalPowerLevelCap_WarCry>,
     Read<&B::generalPowerCostUpgrade_WarCry>},
    {"generalPowersCatapultsShower", "genPower", 1, &GeneralTechPowers_CatapultsShower,
     Read<&B::generalPowerLevelCap_Boulders>, Read<&B::generalPowerCostUpgrade_Boulders>},
    {"generalPowersArchersShower", "genPower", 2, &GeneralTechPowers_ArchersShower,
     Read<&B::generalPowerLevelCap_Arrows>, Read<&B::generalPowerCostUpgrade_Arrows>},
}};

}  // namespace vallum
