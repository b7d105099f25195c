/*
 * Moves the player's progress between the fields in memory and the `Prefs` store. `LoadInitial`
 * prepares everything at the start: an optional reset, the price and experience tables, the first
 * values of a new player, then the fields. Plain fields reach the store when the `Save` function
 * of their group is called, while values such as `playerMoney` are written by assigning them. Most
 * saves of a game event end in `CheckpointSave`, which flushes the store, so what belongs to the
 * event has to be written before it.
 */
#include "data/PlayerPrefsController.h"

#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/ProgressFields.h"
#include "data/StringConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineFirebase.h"

namespace vallum::PlayerPrefsController {
namespace {

using ConfigPrefsController::gameBalance;
using ConfigPrefsController::upgradesModel;

/// A new player has this much less than the first three wall levels cost; the first wave pays it.
constexpr int kStartingGoldShortfall = 30;
/// And is this far from the second level.
constexpr int kStartingExperienceShortfall = 20;
// The depth is fixed; only x and y of the map camera are saved and loaded.
constexpr float kMapCameraDepth = -10;

constexpr Stored<float> storedExp{"playerExp"};
constexpr Stored<float> storedPlayTime{"playTime"};
constexpr Stored<DateTime> storedStarterPackDate{"starterPackDate"};

/// What a reset deletes besides the fields and the families of keys.
constexpr const char* kResetKeys[] = {
    // clang-format off
    "vipUser", "playerRubies", "bankLvl", "playerMoney", "playerWave", "playerExpPoints", "ratedGame", "playerExp",
    "bankTutorialDone", "tutorialArmy", "tutorialElephant", "sorcererTowerTutorialDone", "mainTutorialCompleted",
    "generalTutorialCompleted", "mapTutorialCompleted", "isSpeedFast", "cameraX", "cameraY", "cameraZ",
    "starterPackDate", "lootWavesCounter", "lootGemsCounter", "pandemoniumCnt", "pandemoniumRepeat",
    "pandemoniumChance", "rageCounterWinWaves", "rageCounterLoseWaves", "rageMultiplierKey",
    "RouletteFreespinTimeStamp", "RouletteFreespinTimeLeft", "RouletteRespinCount", "RouletteFreespinCount",
    "sorcererPotionId", "sorcererTimeStamp", "purchaseCounter", "greatestValuePurchase",
    "sorcererTowerFinishNowAdCounter", "sorcererTowerDuplicateAdCounter", "sorcererTowerFirstCraft",
    "sorcererTowerPotionCounter",
    // clang-format on
};

// Set by every `LoadFields`, so `LoadFieldsOnce` does nothing after any earlier load.
bool fieldsLoaded = false;

// Fills the experience needed for each level, in equal steps whose sum comes to at least
// `totalWavesXP`. With a cap of 10 and a total of 900, the divisor is 45 and the step 20, which
// gives 0, 20, 40 up to 180. It appends, so the table must be empty before.
void BuildExperienceTable() {
    // A cap of at least 2 keeps the divisor below from being 0.
    const int cap = Clamp(ConfigPrefsController::GetUserLevelCap(), 2, kHighestLevel);
    const int step = CeilToInt(gameBalance.totalWavesXP / (cap * (cap - 1.0f) * 0.5f));
    // Multiplied as a double, since a large step could overflow an `int`.
    for (int level = 0; level < cap; ++level) playerExpLevels.push_back(ToInt(static_cast<double>(level) * step));
}

// Needs the wall prices, so `CalculateUpgrades` has to run first. Prices of 50, 60 and 70 give 150
// gold.
void BeginFirstRun() {
    const List<int> wall = {upgradesModel.GetWallPrice(0), upgradesModel.GetWallPrice(1),
                            upgradesModel.GetWallPrice(2)};
    // Summed in 64 bits, so that three large prices cannot overflow.
    playerMoney = static_cast<float>(std::int64_t{wall[0]} + wall[1] + wall[2] - kStartingGoldShortfall);
    playerWave = 1;
    for (const char* key :
         {"playerRubies", "vipUser", "hasBoughtMoneyBoost", "hasBoughtXpBoost", "hasBoughtPowersBoost",
          "hasBoughtVipBoost", "hasBoughtBoosters", "bankTutorialDone", "gotFreeGems"}) {
        Prefs::SetInt(key, 0);
    }
}

// The experience of a player who has none stored, a little short of the entry for the current
// level: with 100 there, it is 80. A level beyond the table gets the last entry.
float DefaultExperience() {
    if (playerExpLevels.HasIndex(playerLevel)) return playerExpLevels[playerLevel] - kStartingExperienceShortfall;
    return playerExpLevels.empty() ? 0 : playerExpLevels.back();
}

void ResetSubscription() {
    for (const char* key : {"subscriptionId", "lastSubscriptionId", "subscriptionPurchase", "subscriptionExpires",
                            "subscriptionInTrial", "hasSubscribedOnTrial"}) {
        Prefs::DeleteKey(key);
    }
    for (const char* id : kGiftTrackIds) DeleteGiftTrack(id);
    ClearBuff();
}

// The group is written first, so that the checkpoint's flush includes it.
void SaveWithCheckpoint(Field::Group group) {
    SaveGroup(group);
    CheckpointSave();
}

}  // namespace

// Gives a view of the live levels, so writing through it changes the progress itself. Sword is the
// type that falls to the default, the melee levels.
std::span<int> UnitsTech(UnitType type) {
    switch (type) {
        case UnitType::Archer: return UnitsTechRanged.items;
        case UnitType::Spear: return UnitsTechSpear.items;
        case UnitType::Mounted: return UnitsTechMounted.items;
        case UnitType::Siege: return UnitsTechSiege.items;
        default: return UnitsTechMelee.items;
    }
}

bool isFastForward() {
    return Prefs::GetInt("isSpeedFast", defaultFastFoward) == 1;
}

void SetIsFastForward(bool fast) {
    Prefs::SetBool("isSpeedFast", fast);
}

bool HasAnyHero() {
    return std::any_of(HeroeLvl.begin(), HeroeLvl.end(), [](int level) { return level > 0; });
}

// True while the bank is unlocked but still at level 0 and its tutorial is not done.
bool CheckBankTutorial() {
    return !bankTutorialDone() && bankUnlocked && BankLvl() <= 0;
}

bool IsVipUser() {
    return vipUser();
}

void LoadFields() {
    for (const Field& field : Fields()) {
        const int value = Prefs::GetInt(field.key, field.fallback);
        // A flag is set only by a stored 1. Any other field falls back to its default when the
        // stored number is not one it accepts.
        field.Set(field.IsFlag() ? value == 1 : field.Accepts(value) ? value : field.fallback);
    }
    // The first city is always the player's, whatever the store says.
    CitiesConquered[0] = true;
    // Comes after the loop because `DefaultExperience` looks at the player's level, and it is
    // evaluated even when an experience is stored.
    playerExp = Prefs::GetFloat(storedExp.Key(), DefaultExperience());
    // A missing or unreadable date leaves the present one in place.
    starterPackDate = DateTime::FromBinaryText(Prefs::GetString(storedStarterPackDate.Key())).value_or(starterPackDate);
    fieldsLoaded = true;
}

void LoadFieldsOnce() {
    if (!fieldsLoaded) LoadFields();
}

void LoadInitial(bool shouldReset) {
    if (auto analytics = Inject<QuarnEngineFirebase>()) analytics->SetExperimentID(gameBalance.experimentId);
    // Must come before the test for `playerMoney`: the reset deletes that key, which is what makes
    // the player a new one below.
    if (shouldReset) ResetStats();
    // Done once per run, since the table is appended to; a later call keeps the first table.
    if (playerExpLevels.empty()) {
        upgradesModel.CalculateUpgrades();
        BuildExperienceTable();
    }
    // The money key tells whether this player has ever started.
    if (!playerMoney.Exists()) BeginFirstRun();
    BankLvl = BankLvl();
    LoadFields();
}

void ResetStats() {
    for (const Field& field : Fields()) {
        // What the player was offered survives a reset.
        if (field.group != Field::Offers) Prefs::DeleteKey(field.key);
    }
    for (const char* key : kResetKeys) Prefs::DeleteKey(key);
    for (const BoostType type : AllValues<BoostType>()) Prefs::DeleteKey(StringConstants::GetKeyBoostSave(type));
    for (const PotionDefinition& potion : gameBalance.potions) Prefs::DeleteKey(PotionKey(potion.potionName));
    for (int slot = 0; slot < kArmySlotCount; ++slot) Prefs::DeleteKey(FormationTypeKey(slot));
    if (!subscriptionId().empty()) ResetSubscription();

    // The heroes are cleared in memory as well. The other plain fields change when `LoadFields`
    // runs again, as it does in `LoadInitial`.
    HeroeLvl.fill(0);
    HeroeSelected.fill(HeroeType::None);
    for (const char* key :
         {"heroSelected_0", "heroSelected_1", "mainTutorialCurrentIndex", "mapTutorialCurrentIndex"}) {
        Prefs::SetInt(key, 0);
    }
}

// Flushes the store at most once for each value of the clock, so several saves in one frame cost
// one write to disk.
void CheckpointSave() {
    if (playTime == lastCheckpointPlayTime) return;
    // A clock at 0 has not been loaded yet, so it goes on from the stored time instead of
    // overwriting it.
    if (playTime == 0) playTime = storedPlayTime();
    // The clock itself is cut to whole seconds: 125.7 goes on from 125.
    playTime = std::floor(playTime);
    storedPlayTime = playTime;
    Prefs::Flush();
    if (QuarnEngine::enableDebug) Log::Info("Checkpoint! {}\n{}", playTime, StackTrace());
    lastCheckpointPlayTime = playTime;
}

void AdvancePlayTime(float seconds) {
    // After some hundred hours a frame is less than the float's smallest step. The clock must not stop there, and the
    // next checkpoint must not take this frame for the last one.
    static float notYetAdded = 0;
    notYetAdded += seconds;
    // The part of the time that the float really takes up. At 2097152 seconds its step is 0.25, so
    // frames of 0.016 add nothing until the eighth brings 0.128; then 0.25 is added and the excess
    // stays behind as a negative rest.
    const float added = (playTime + notYetAdded) - playTime;
    playTime += added;
    notYetAdded -= added;
    // The clock counts up from 0, so it never equals -1.
    if (added == 0 && seconds > 0) lastCheckpointPlayTime = -1;
}

// Unlike `ResetStats`, this spares no key, the offers included.
void NukeData() {
    Prefs::DeleteAll();
}

void LoadMapCameraPosition(Object& camera) {
    camera.SetLocalPosition({Prefs::GetFloat("cameraX"), Prefs::GetFloat("cameraY"), kMapCameraDepth});
}

void SaveMapCameraPosition(float x, float y) {
    Prefs::SetFloat("cameraX", x);
    Prefs::SetFloat("cameraY", y);
}

// `dataIndex` 0 asks for a slot's kind and 1 for its card; -1 stands for no card.
int LoadAttackFormation(int dataIndex, int arrayIndex) {
    if (dataIndex == 0) return Prefs::GetInt(FormationTypeKey(arrayIndex));
    return dataIndex == 1 ? Prefs::GetInt(FormationIndexKey(arrayIndex), -1) : -1;
}

void GivePlayerTutorialCompletedMoney() {
    // Raises the gold to the tutorial's amount but never lowers it: with 300 granted, 500 stays
    // 500.
    playerMoney = std::max<float>(playerMoney(), gameBalance.give_money_user_after_tutorial);
}

List<std::string> GetSplitedVersion() {
    return Split(Application::Version(), '.', EmptyParts::Drop);
}

// The version as text with one part per version key, so with three keys "2.5" becomes "2.5.0". If
// the first key is stored, the stored numbers replace all parts of the application's version.
std::string GetCurrentVersion() {
    List<std::string> parts = GetSplitedVersion();
    parts.resize(std::size(kVersionKeys), "0");
    if (Prefs::HasKey(kVersionKeys[0])) {
        for (int i = 0; i < parts.Count(); ++i) parts[i] = ToText(Prefs::GetInt(kVersionKeys[i]));
    }
    return Join(parts, ".");
}

void SaveDefenceStats() {
    SaveGroup(Field::Defence);
    SaveGroup(Field::Heroes);
}

void SaveGeneralBonus() {
    SaveGroup(Field::General);
}

void SaveUnitsTech() {
    SaveGroup(Field::Units);
}

void SaveMap() {
    SaveGroup(Field::Map);
}

void SaveCharacters() {
    SaveGroup(Field::Mercenaries);
    SaveGroup(Field::Heroes);
}

void SaveTutorial() {
    SaveGroup(Field::Tutorial);
}

void SaveStarterPack() {
    SaveGroup(Field::StarterPack);
    // The date is no `Field`, so saving the group does not cover it.
    storedStarterPackDate = starterPackDate;
}

void SaveOffers() {
    SaveGroup(Field::Offers);
}

// Sets the gold without a checkpoint, unlike `SaveJustMoney`.
void SaveJustMoneyLocal(float money) {
    playerMoney = money;
}

void SaveAttackFormation(std::span<const ArmyType> unitTypeSelected, std::span<const int> unitIndexSelected) {
    // Checked before the first write, so a bad call leaves the saved formation untouched.
    if (unitIndexSelected.size() < unitTypeSelected.size()) throw Error("An army slot has a kind but no card");
    for (int slot = 0; slot < std::ssize(unitTypeSelected); ++slot) {
        Prefs::SetInt(FormationTypeKey(slot), static_cast<int>(unitTypeSelected[slot]));
        Prefs::SetInt(FormationIndexKey(slot), unitIndexSelected[slot]);
    }
}

// The experience is kept outside the fields, so it is stored by itself, ahead of the checkpoint.
void SavePlayerStats() {
    storedExp = playerExp;
    SaveWithCheckpoint(Field::Level);
}

void SaveFinishedWave() {
    SavePlayerStats();
}

// The defence goes first because `SavePlayerStats` ends in the checkpoint; the other saves of a
// purchase keep the same order.
void SaveBoughtBuilding() {
    SaveDefenceStats();
    SavePlayerStats();
}

void SaveBoughtGeneralTech() {
    SaveGeneralBonus();
    SavePlayerStats();
}

void SaveBoughtUnitTech() {
    SaveUnitsTech();
    SavePlayerStats();
}

void SaveCitiesConquered() {
    SaveMap();
    SaveCharacters();
    SavePlayerStats();
}

void SaveStartInvasion(std::span<const ArmyType> unitTypeSelected, std::span<const int> unitIndexSelected) {
    SavePlayerStats();
    SaveAttackFormation(unitTypeSelected, unitIndexSelected);
}

void SaveSoundPrefs() {
    SaveWithCheckpoint(Field::Sound);
}

void SaveBankUnlocked() {
    SaveWithCheckpoint(Field::Bank);
}

void SaveSorcererTowerUnlocked() {
    SaveWithCheckpoint(Field::SorcererTower);
}

void SaveJustMoney(float money) {
    playerMoney = money;
    CheckpointSave();
}

// A negative amount takes gold away.
void AddAndSaveMoney(int deltaMoney) {
    SaveJustMoney(playerMoney() + deltaMoney);
}

void AddAndSaveXP(int deltaXP) {
    playerExpPoints += deltaXP;
    CheckpointSave();
}

void AddAndSaveRubies(int deltaRubies) {
    playerRubies += deltaRubies;
    CheckpointSave();
}

}  // namespace vallum::PlayerPrefsController
