#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/Stored.h"
#include "engine/core/List.h"

namespace vallum {

class Object;
class TimeLapseModel;

inline constexpr int kCityCount = 100;  ///< city 0 is the capital
inline constexpr int kHeroCount = 4;
inline constexpr int kMercenaryCount = 9;
inline constexpr int kArmySlotCount = 18;
inline constexpr int kColonyUpgrades = 4;
/// Of the player and of whatever he upgrades, under any balance.
inline constexpr int kHighestLevel = 10'000;
inline constexpr double kLongestPlayTime = 1e9;

/// The player's progress. Its keys and encodings are a file format.
///
/// The plain fields are read from the store by `LoadInitial`; change them and then call the saver of their group.
/// Each `Stored` value reads and writes its key at once. Nothing is durable before a flush, which `CheckpointSave`
/// does.
namespace PlayerPrefsController {

// Held in memory and saved.

inline bool isSfx = false;
inline bool isMusic = false;
inline int playerLevel = 0;
inline float playerExp = 0;
/// Seconds. The engine facade advances it; each checkpoint floors it.
inline float playTime = 0;

inline int WallLvl = 0;
inline int ArchersLvl = 0;
inline Array<HeroeType, 2> HeroeSelected;
/// By hero index, which is `HeroeType` minus 1; level 0 is a hero not owned.
inline Array<int, kHeroCount> HeroeLvl;
inline Array<TowerAmmoType, 6> TowerAmmo;
inline int TowerLvl = 0;
inline int TowerAmmoSmallLvl = 0;
inline int TowerAmmoBigLvl = 0;
inline Array<CatapultAmmoType, 2> CatapultAmmo;
inline int CatapultLvl = 0;
inline int CatapultAmmoSmallLvl = 0;
inline int CatapultAmmoBigLvl = 0;

inline Array<int, 7> UnitsTechSpear;
inline Array<int, 10> UnitsTechMelee;
inline Array<int, 5> UnitsTechRanged;
inline Array<int, 4> UnitsTechMounted;
inline Array<int, 4> UnitsTechSiege;
inline Array<bool, kMercenaryCount> UnitsTechMercenary;
/// The one of the five arrays above that belongs to a kind.
std::span<int> UnitsTech(UnitType type);

// `data/GeneralTechnologies.h` has these as a table.
inline int GeneralTechBase_TowerDamage = 0;
inline int GeneralTechBase_CatapultDamage = 0;
inline int GeneralTechBase_ArchersRange = 0;
inline int GeneralTechBase_ArchersDamage = 0;
inline int GeneralTechBase_WallHp = 0;
inline int GeneralTechBase_IncomeColony = 0;
inline int GeneralTechBase_IncomeKill = 0;
inline int GeneralTechBase_ExperienceKill = 0;
inline int GeneralTechArmy_MeleeDamage = 0;
inline int GeneralTechArmy_RangedDamage = 0;
inline int GeneralTechArmy_SiegeDamage = 0;
inline int GeneralTechArmy_SiegeHealth = 0;
inline int GeneralTechArmy_SpawnCooldown = 0;
inline int GeneralTechArmy_HeroHealth = 0;
inline int GeneralTechArmy_HeroDamage = 0;
inline int GeneralTechArmy_MercenaryCost = 0;
inline int GeneralTechPowers_WarCry = 0;
inline int GeneralTechPowers_CatapultsShower = 0;
inline int GeneralTechPowers_ArchersShower = 0;

inline Array<bool, kCityCount> CitiesConquered;
inline Array<int, kCityCount> CitiesLevel;

inline bool tutorialSpecialHero = false;
inline bool tutorialSpecialMercenary = false;
inline bool tutorialSpecialArmy = false;
inline bool tutorialSpecialElephants = false;
inline bool tutorialRoulette = false;

inline bool starterPackHasShown = false;
inline bool starterPackHasBought = false;
inline DateTime starterPackDate;
inline bool starterPackBonus = true;
inline bool specialOfferBonus = true;
inline bool weekendBonus = true;
inline bool bankUnlocked = false;
inline bool sorcererTowerUnlocked = false;

// Held in memory for this run only.

/// What `isFastForward` is until the player has chosen, 0 or 1.
inline int defaultFastFoward = 0;
inline bool halfWave = false;
inline bool halfLife = false;
/// Entry k is the experience that completes level k. The first load builds it.
inline List<int> playerExpLevels;
inline float timeIncomeCounter = 0;
inline float timeSaveCounter = 0;
/// The battle's switches of the DAMAGE, HP and RECHARGE boosts.
inline Array<bool, 3> boostsStatus;
inline float lastCheckpointPlayTime = 0;

// In the store alone.

inline constexpr Stored<float> playerMoney{"playerMoney"};
inline constexpr Stored<int> playerRubies{"playerRubies"};
inline constexpr Stored<int> playerExpPoints{"playerExpPoints"};
inline constexpr Stored<int> playerWave{"playerWave"};
inline constexpr Stored<int> userSession{"userSession"};
/// -1 while there is no bank.
inline constexpr Stored<int> BankLvl{"bankLvl", -1};
inline constexpr Stored<bool> vipUser{"vipUser"};
inline constexpr Stored<bool> ratedGame{"ratedGame"};
inline constexpr Stored<float> greatestValuePurchase{"greatestValuePurchase"};

inline constexpr Stored<int> sorcererTowerFinishNowAdCounter{"sorcererTowerFinishNowAdCounter"};
inline constexpr Stored<int> sorcererTowerDuplicateAdCounter{"sorcererTowerDuplicateAdCounter"};
inline constexpr Stored<bool> sorcererTowerFirstCraft{"sorcererTowerFirstCraft", true};
inline constexpr Stored<int> sorcererTowerPotionCounter{"sorcererTowerPotionCounter"};
inline constexpr Stored<int> sorcererPotionId{"sorcererPotionId", -1};
inline constexpr Stored<std::string> sorcererTimeStamp{"sorcererTimeStamp"};

inline constexpr Stored<std::string> subscriptionId{"subscriptionId"};
inline constexpr Stored<std::string> lastSubscriptionId{"lastSubscriptionId"};
inline constexpr Stored<DateTime> subscriptionPurchase{"subscriptionPurchase"};
inline constexpr Stored<DateTime> subscriptionExpires{"subscriptionExpires"};
inline constexpr Stored<bool> subscriptionInTrial{"subscriptionInTrial"};
inline constexpr Stored<bool> hasSubscribedOnTrial{"hasSubscribedOnTrial"};

inline constexpr Stored<bool> mainTutorialCompleted{"mainTutorialCompleted"};
inline constexpr Stored<bool> generalTutorialCompleted{"generalTutorialCompleted"};
inline constexpr Stored<bool> mapTutorialCompleted{"mapTutorialCompleted"};
inline constexpr Stored<bool> bankTutorialDone{"bankTutorialDone"};
inline constexpr Stored<bool> sorcererTowerTutorialDone{"sorcererTowerTutorialDone"};

inline constexpr Stored<int> xpVideorewardCount{"xpVideorewardCount"};
inline constexpr Stored<bool> xpVideorewardGiven{"xpVideorewardGiven", true};
inline constexpr Stored<bool> gotFreeGems{"gotFreeGems"};
inline constexpr Stored<bool> iapBuyedSended{"iapBuyedSended"};
inline constexpr Stored<int> lootGemsCounter{"lootGemsCounter"};
inline constexpr Stored<int> lootWavesCounter{"lootWavesCounter"};
inline constexpr Stored<bool> firstTimeGPG{"firstTimeGPGKey", true};
/// Added to server time, from the debug console.
inline constexpr Stored<int> hackHours{"hackHours"};
inline constexpr Stored<int> SecondOfferId{"secondOfferId", -1};
inline constexpr Stored<DateTime> NextTimeSecondOfferChanges{"nextTimeSecondOfferChanges"};
inline constexpr Stored<bool> NewOffersToSee{"new_offers_to_see"};

bool isFastForward();
void SetIsFastForward(bool fast);
int promoAdClickCount();
/// The first, second and fifth click are reported to analytics.
void SetPromoAdClickCount(int value);
void TrySendPromoClick(int value, int adClickValue, const std::string& analiticName);

bool HasAnyHero();
/// Whether the bank's tutorial is due.
bool CheckBankTutorial();
bool IsVipUser();

// Loading and saving.

/// Brings every stored number into its type and within its limits, with a warning for each that was not. It must run
/// before anything reads the store.
void RepairStoredProgress();
void LoadInitial(bool shouldReset);
/// Deletes the progress for a new game; a load must follow.
void ResetStats();
/// Stores the play time and flushes. A second call within one frame does nothing.
void CheckpointSave();
void AdvancePlayTime(float seconds);
void NukeData();
void LoadMapCameraPosition(Object& camera);
void SaveMapCameraPosition(float x, float y);
/// Of an army slot: its `ArmyType` for `dataIndex` 0, its card for 1.
int LoadAttackFormation(int dataIndex, int arrayIndex);
void GivePlayerTutorialCompletedMoney();
std::string GetCurrentVersion();
List<std::string> GetSplitedVersion();

// These only write.
void SaveDefenceStats();
void SaveGeneralBonus();
void SaveUnitsTech();
void SaveMap();
void SaveCharacters();
void SaveTutorial();
void SaveStarterPack();
void SaveOffers();
void SaveJustMoneyLocal(float money);
void SaveAttackFormation(std::span<const ArmyType> unitTypeSelected, std::span<const int> unitIndexSelected);

// These also make a checkpoint.
void SavePlayerStats();
void SaveFinishedWave();
void SaveBoughtBuilding();
void SaveBoughtGeneralTech();
void SaveBoughtUnitTech();
void SaveCitiesConquered();
void SaveStartInvasion(std::span<const ArmyType> unitTypeSelected, std::span<const int> unitIndexSelected);
void SaveSoundPrefs();
void SaveBankUnlocked();
void SaveSorcererTowerUnlocked();
void SaveJustMoney(float money);
void AddAndSaveMoney(int deltaMoney);
void AddAndSaveXP(int deltaXP);
void AddAndSaveRubies(int deltaRubies);

// The cloud snapshot.

std::string CloudSaveWrite();
/// All or nothing: throws, with nothing changed, when any member is unreadable.
void CloudSaveRead(std::string_view cloudSave);

// Conversions of the saves of older builds.

/// Stores the version. True when it had to convert the save first, which must then be loaded again.
bool CheckNewVersionBalance(bool isResetTutorial);
void MakeLegacyBalance();
void MakeLegacyBalance2();
/// The first unit that is not fully upgraded; 0 when all are.
int GetLastUnitUpgrade(std::span<const int> upgrades);

// Subscriptions. Setting and deleting tracks flushes.

void SetSubscriptionTimeLapses(std::span<const TimeLapseModel> timeLapseModels);
void SetSubscriptionTimeLapse(const TimeLapseModel& timeLapseModel);
void DeleteSubscriptionTimeLapses(std::span<const TimeLapseModel> timeLapseModels);
DateTime GetSubscriptionRewardClaimNextDate(const std::string& key);
int GetSubscriptionRewardClaims(const std::string& key);
int GetSubscriptionRewardClaimed(const std::string& key);
/// The buff's factor; 0 without it.
float GetBuff(BuffType buffId);
void ClearBuff();

// Boosts, potions and purchases.

/// The stock, in waves.
int GetBoostValue(BoostType boostType);
int GetBoostValue(std::string_view boostName);
void SetBoostValue(std::string_view boostName, int value);
bool HasAnyBoost();
bool GetBoostStatus(BoostType boostType);

/// The potion being crafted; -1 for none.
int GetGraftPotionId();
void ClearCraftPotion();
std::string GetCraftPotionTimeStamp();
void AddPotion(std::string_view potionName, int amount);
int GetPotionAmount(std::string_view potionName);

void RegisterPurchase(std::string_view iapName, double price, std::string_view symbol);

}  // namespace PlayerPrefsController
}  // namespace vallum
