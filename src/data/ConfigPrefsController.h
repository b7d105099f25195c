#pragma once

#include <string>
#include <string_view>

#include "data/GameBalance.h"
#include "data/UpgradesModel.h"

namespace vallum {

class SubscriptionManager;

/// The active balance, the state of this run that is never stored, and every formula that turns the balance and the
/// progress into a number. The formulas keep to 32-bit floats, in the order written.
namespace ConfigPrefsController {

/// Set by the start-up before any reader runs. A late remote balance replaces it, so copy a definition to keep it.
extern GameBalance gameBalance;
inline UpgradesModel upgradesModel;
extern SubscriptionManager subscriptionManager;

inline constexpr int GOBLINS_WAVE_END = 100;
inline constexpr int SKELETONS_WAVE_END = 350;
inline constexpr int WOLVES_WAVE_END = 800;
inline constexpr int ORCS_WAVE_END = 1500;

// Points towards the next offer of a video, the next interstitial and the next offer of extra damage.
inline int adsVideoCounter = 0;
inline int adsInterstitialCounter = 0;
inline int adsVideoDamageCounter = 0;
/// Extra-damage videos since the last won wave.
inline int adsVideoDamageCounterSeen = 0;

// Translated and in upper case, once `PrepareTranslations` has run.
inline Array<std::string, 4> unitsStats_Hero_Name;
inline Array<std::string, 5> unitsStats_Soldier_Name;
inline Array<std::string, 9> unitsStats_Mercenary_Name;

inline constexpr const char* pandemoniumCounterKey = "pandemoniumCnt";
inline constexpr const char* pandemoniumRepeatedKey = "pandemoniumRepeat";
inline constexpr const char* pandemoniumChanceKey = "pandemoniumChance";
inline constexpr const char* rageCounterWinWaves = "rageCounterWinWaves";
inline constexpr const char* rageCounterLoseWaves = "rageCounterLoseWaves";
inline constexpr const char* rageMultiplierKey = "rageMultiplierKey";

inline bool pandemoniumActivated = false;
inline bool bankCameraMoved = false;
inline bool sorcererTowerCameraMoved = false;
inline bool videoSeen = false;
/// By `BoostType`, for the current battle.
inline Array<bool, 9> activatedBoosts;
/// The names of the potions chosen for the next invasion; empty for a free slot.
inline Array<std::string, 3> activatedPotions;
/// Seconds of play between two automatic cloud saves.
inline float autoSaveTime = 90;

// Look-ups. An unknown boost, buff or potion gives the first of its table, and null only when that is empty.

const BoostDefinition* GetBoostDefinition(BoostType boostType);
const BoostDefinition* GetBoostDefinition(std::string_view name);
const BuffDefinition* GetBuffDefinition(std::string_view id);
const PotionDefinition* GetPotionDefinition(std::string_view name);
// These give null when nothing matches.
const SubscriptionDefinition* GetSubscriptionDefinition(std::string_view subscriptionId);
const SubscriptionDefinition* GetSubscriptionDefinitionByIAP(std::string_view iapName);
const FineTuningDefinition* GetFineTuning();

/// Uses up one wave of every boost in stock.
void ActivateBoosts();
void DeactivateBoosts();
bool IsBoostActivated(BoostType boostType);
/// The boost's modifier while it is activated, else 1.
float GetActiveBoostFactor(BoostType boostType);
int GetPotionsSelected(std::string_view potionName);
float GetTotalPotionsModifier(std::string_view potionName);

/// The engine facade's server time; the device's while there is no facade.
DateTime ServerTime();
/// Null when the offer whose turn it is has been switched off. The first call starts the starter pack's clock.
const OfferDefinition* GetActiveOffer();
std::string GetOfferRemainTime(const OfferDefinition* offerDefinition);
void CheckEndUpSecondOffer();

void PrepareTranslations();

// Waves. A wave's total strength and reward are shared by its `amountSoldiers`.

Faction GetFaction(int waveIndex);
float GetBalanceMultiplier(int waveIndex);
/// `waveType` is 0 for a horde, 1 for an army and 2 for elephants.
int GetUnitsBarbarianAmount(int waveIndex, int waveType);
/// Whether the wave is a multiple of the period; a period of 0 matches none.
bool MatchesPeriod(int waveIndex, int period);
bool IsBossWave();
float GetUnitsBarbarianHealth(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers);
float GetUnitsBarbarianAttack(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers);
float GetUnitBarbarianRangedAttack(CohortType type, CohortSubType subType, int waveIndex, int amountSoldiers);
float GetUnitsBarbarianIncomeMoney(int waveIndex, int amountSoldiers);
float GetUnitsBarbarianIncomeExp(int waveIndex, int amountSoldiers);
float GetWaveBarbarianIncomeMoney(int waveIndex, int amountSoldiers = 1);

// The defenders of an invaded city, whose strength index stands in for the wave.

float GetUnitsScenarioBarbarianHealth(CohortType type, CohortSubType subType, int waveIndex);
float GetUnitsScenarioBarbarianAttack(CohortType type, CohortSubType subType, int waveIndex);
float GetUnitsScenarioBarbarianRangedAttack(CohortType type, CohortSubType subType, int waveIndex);

// The player's soldiers and heroes.

float GetUnitsRomanHealth(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel);
float GetUnitsRomanAttack(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel);
float GetUnitsRomanRangedAttack(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel);
float GetUnitsRomanDefence(CohortType type, CohortSubType subType, int unitIndex, int upgradeLevel);
int GetUpgradeUnitPrice(CohortType type, CohortSubType subType, int unitIndex);
float GetUnitsRomanHeroHealth(int heroIndex, int heroLvl);
float GetUnitsRomanHeroAttack(int heroIndex, int heroLvl);
float GetUnitsRomanHeroRangedAttack(int heroIndex, int heroLvl);
float GetUnitsRomanHeroDefence(int heroIndex, int heroLvl);
/// The gems that the hero's next level costs.
int GetHeroPrice(int heroIndex);

// Rewards, colonies and the player's level.

int GetVideosIncome(int playerWave);
int GetRateIncome(int playerWave);
int GetIncomeColony(int cityIndex, int cityLevel);
int GetColoniesIncome();
/// The cost of the level after the stored one, whatever `cityLevel` is.
int GetUpgradeCostColony(int cityIndex, int cityLevel);
int GetUpgradeBaseCostColony(int cityFaction);
float GetUpgradeMultiplierCostColony(int cityFaction);
/// The number of levels whose points pay for every technology of the general.
int GetUserLevelCap();

}  // namespace ConfigPrefsController
}  // namespace vallum
