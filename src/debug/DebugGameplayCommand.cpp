/*
 * Gives the console its commands for progress, money, heroes, technologies and offers, which write
 * straight into `PlayerPrefsController` and `Prefs`. Commands that reach into a scene first ask
 * the injector for its controller and skip that step when there is none. The increments of
 * experience, level and wave go through the matching setters or `CMD_SetExperience`, so they share
 * their follow-up work. Changes to heroes and the wall are saved first and then shown by
 * `RebuildHomeCity`.
 */
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/GameBalance.h"
#include "data/PlayerPrefsController.h"
#include "data/StringConstants.h"
#include "data/UnitKinds.h"
#include "debug/CommandHolders.h"
#include "debug/DebugPrefsController.h"
#include "economy/BankController.h"
#include "economy/RouletteController.h"
#include "economy/WaveEndOffers.h"
#include "interface/UIController.h"
#include "interface/UIWaveController.h"
#include "menus/SorcererTowerController.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Sets the player's progress, and calls up the battle scene's offers.
class DebugGameplayCommand final : public AbstractCommanderHolder {
public:
    void CMD_IncrementExperience() { CMD_SetExperience(Progress::playerExp + 10); }
    // The level-up check gets no argument and has to go by the stored progress, so the new value
    // is stored before it.
    void CMD_SetExperience(float value) {
        StoreExperience(value);
        IfPresent(&MainController::CheckAndTryLevelUp);
    }
    // Doesn't raise the level itself: at level 4 it sets the experience to `playerExpLevels[4]`
    // and leaves the rest to the level-up check. Where the scene has no `MainController`, only the
    // experience changes. Past the table's end it does nothing.
    void CMD_IncrementLevel() {
        if (!Progress::playerExpLevels.HasIndex(Progress::playerLevel)) return;
        CMD_SetExperience(static_cast<float>(Progress::playerExpLevels[Progress::playerLevel]));
    }
    // Writes the level directly, without the level-up check. Levels outside the experience table
    // are ignored.
    void CMD_SetLevel(int level) {
        if (!Progress::playerExpLevels.HasIndex(level)) return;
        Prefs::SetInt(StringConstants::PLAYER_LEVEL, Progress::playerLevel = level);
        // The points are replaced, not added to: at 3 points per level, level 5 gives 15 whatever
        // the player had.
        Progress::playerExpPoints = level * ConfigPrefsController::gameBalance.playerExperiencePointsPerLevel;
        StoreExperience(0);
        Progress::CheckpointSave();
    }

    // At the largest int the wave stays where it is instead of overflowing.
    void CMD_IncrementWave() { CMD_SetWave(SaturatingAdd(Progress::playerWave(), 1)); }
    void CMD_SetWave(int wave) {
        Progress::playerWave = wave;
        IfPresent(&UIWaveController::SetPhaseInitial);
    }

    void CMD_IncrementGold() { Progress::playerMoney += 1000; }
    void CMD_SetGold(float gold) { Progress::playerMoney = gold; }
    void CMD_IncrementCurrency() { Progress::playerRubies += 100; }
    void CMD_SetCurrency(int currency) { Progress::playerRubies = currency; }

    // An id outside the list is ignored. A hero who already stands above level 1 is set back to 1.
    void CMD_UnlockHeroeById(int heroId) {
        if (!Progress::HeroeLvl.HasIndex(heroId)) return;
        Progress::HeroeLvl[heroId] = 1;
        ApplyHeroes();
    }
    void CMD_UnlockHeroes(int level) {
        Progress::HeroeLvl.fill(level);
        Progress::HeroeSelected = {HeroeType::Arcani, HeroeType::BarbarianCommander};
        ApplyHeroes();
    }
    void CMD_ClearHeroes() {
        Progress::HeroeLvl.fill(0);
        // The selection is emptied along with the levels, so no slot keeps a hero whose level is
        // now 0.
        Progress::HeroeSelected.fill(HeroeType::None);
        ApplyHeroes();
    }

    // `OpenOffer` gives null outside the battle scene, so the popup is tested before it is filled.
    // The damage and XP offers are only instantiated and need no such test.
    void CMD_ForceMoneyForVideo() {
        if (const auto offer = OpenOffer("Canvas/CanvasMoneyForVideo")) offer->Get<MoneyForVideo>()->SetData();
    }
    void CMD_ForceVideoRewardDamage() { OpenOffer("Canvas/CanvasDamageForVideo"); }
    void CMD_ForceVideoRewardXP() { OpenOffer("Canvas/CanvasXPForVideo"); }
    void CMD_ForceRatePopup() {
        if (const auto offer = OpenOffer("Canvas/CanvasMoneyForRate")) offer->Get<MoneyForRate>()->SetData();
    }
    // Stores the largest reward of the current bank level as the pending one. The amount comes
    // from the scene's bank, so without a bank, or with a negative level, nothing is written.
    void CMD_SetBankMoney() {
        const auto bank = Inject<BankController>();
        if (bank && Progress::BankLvl() >= 0)
            Prefs::SetInt("bankCheckPendingReward", bank->GetMaxReward(Progress::BankLvl()));
    }

    void CMD_TechTree_Spear(int index) { CompleteNodesBefore(UnitType::Spear, index); }
    void CMD_TechTree_Melee(int index) { CompleteNodesBefore(UnitType::Sword, index); }
    void CMD_TechTree_Ranged(int index) { CompleteNodesBefore(UnitType::Archer, index); }
    void CMD_TechTree_Mounted(int index) { CompleteNodesBefore(UnitType::Mounted, index); }
    void CMD_TechTree_Siege(int index) { CompleteNodesBefore(UnitType::Siege, index); }
    void CMD_UnlockAllMercenaries() {
        Progress::UnitsTechMercenary.fill(true);
        Progress::SaveCharacters();
    }
    void CMD_AddExperiencePoints(int points) { Progress::playerExpPoints = points; }
    void CMD_Legacy() { Progress::MakeLegacyBalance(); }

    void CMD_ShowRageDebug() { FlipPanel(DebugPrefsController::debugRageMode, &UIController::enemyRagePanel); }
    void CMD_ShowUnitStatsDebug() { FlipPanel(DebugPrefsController::debugUnitStats, &UIController::logStatsPanel); }

    void CMD_CleanAllBoosts() {
        // Goes through the whole enum, so a boost added there is cleared too without a change
        // here.
        for (const BoostType type : AllValues<BoostType>()) Prefs::SetInt(StringConstants::GetKeyBoostSave(type), 0);
        Progress::CheckpointSave();
    }
    // Puts all the pack's marks back together before the single save, so it is stored as neither
    // shown nor bought.
    void CMD_EnableStarterPack() {
        Progress::starterPackBonus = true;
        Progress::starterPackDate = DateTime::Min();
        Progress::starterPackHasShown = Progress::starterPackHasBought = false;
        Progress::SaveStarterPack();
    }
    void CMD_ShowVideoRouletteButton() {
        // The two counters are static and can be reset in any scene; the availability flag belongs
        // to the scene's roulette and is set only if there is one.
        RouletteController::respinCount = 0;
        RouletteController::freespinCount = 0;
        if (const auto roulette = Inject<RouletteController>()) roulette->videoRewardSpinAvailable = true;
    }

    // 0 locks the tower and any other number unlocks it. The tutorial mark takes the same value,
    // so locking also makes the tutorial count as not done.
    void CMD_UnlockSorcererTower(int unlocked) {
        Progress::sorcererTowerTutorialDone = Progress::sorcererTowerUnlocked = unlocked != 0;
        Progress::SaveSorcererTowerUnlocked();
    }
    void CMD_FinishPotion() {
        if (const auto tower = Inject<SorcererTowerController>()) tower->status = SorcererTowerController::kFinished;
    }
    void CMD_ResetFirstCraft() { Progress::sorcererTowerFirstCraft = true; }

    void CMD_UpgradeWall(int level) {
        const int maximum = ConfigPrefsController::gameBalance.upgradeWallMax;
        // With a maximum of 50, typing 80 stores 50 and typing -3 stores 0.
        Progress::WallLvl = std::clamp(level, 0, maximum);
        Progress::SaveBoughtBuilding();
        RebuildHomeCity(false);
        // The display follows the same home test as the rebuild, so during an invasion the new
        // wall level is stored but neither the city nor its bar changes.
        if (const auto display = Inject<UIController>(); display && MainController::IsAtHome()) {
            display->UpdateUIUpgrade();
            display->UpdateButtonGlows();
            UIController::UpdateLevelBars(display->wallLevel, Progress::WallLvl, maximum);
        }
    }

    // A `CMD_` method has a button only if it is listed here. The inputs come from the method's
    // signature, so a changed parameter needs no edit in this list.
    List<DebugCommand> Commands() override {
        return {
            Command("IncrementExperience", &DebugGameplayCommand::CMD_IncrementExperience),
            Command("SetExperience", &DebugGameplayCommand::CMD_SetExperience),
            Command("IncrementLevel", &DebugGameplayCommand::CMD_IncrementLevel),
            Command("SetLevel", &DebugGameplayCommand::CMD_SetLevel),
            Command("IncrementWave", &DebugGameplayCommand::CMD_IncrementWave),
            Command("SetWave", &DebugGameplayCommand::CMD_SetWave),
            Command("IncrementGold", &DebugGameplayCommand::CMD_IncrementGold),
            Command("SetGold", &DebugGameplayCommand::CMD_SetGold),
            Command("IncrementCurrency", &DebugGameplayCommand::CMD_IncrementCurrency),
            Command("SetCurrency", &DebugGameplayCommand::CMD_SetCurrency),
            Command("UnlockHeroeById", &DebugGameplayCommand::CMD_UnlockHeroeById),
            Command("UnlockHeroes", &DebugGameplayCommand::CMD_UnlockHeroes),
            Command("ClearHeroes", &DebugGameplayCommand::CMD_ClearHeroes),
            Command("ForceMoneyForVideo", &DebugGameplayCommand::CMD_ForceMoneyForVideo),
            Command("ForceVideoRewardDamage", &DebugGameplayCommand::CMD_ForceVideoRewardDamage),
            Command("ForceVideoRewardXP", &DebugGameplayCommand::CMD_ForceVideoRewardXP),
            Command("ForceRatePopup", &DebugGameplayCommand::CMD_ForceRatePopup),
            Command("SetBankMoney", &DebugGameplayCommand::CMD_SetBankMoney),
            Command("TechTree_Spear", &DebugGameplayCommand::CMD_TechTree_Spear),
            Command("TechTree_Melee", &DebugGameplayCommand::CMD_TechTree_Melee),
            Command("TechTree_Ranged", &DebugGameplayCommand::CMD_TechTree_Ranged),
            Command("TechTree_Mounted", &DebugGameplayCommand::CMD_TechTree_Mounted),
            Command("TechTree_Siege", &DebugGameplayCommand::CMD_TechTree_Siege),
            Command("UnlockAllMercenaries", &DebugGameplayCommand::CMD_UnlockAllMercenaries),
            Command("AddExperiencePoints", &DebugGameplayCommand::CMD_AddExperiencePoints),
            Command("Legacy", &DebugGameplayCommand::CMD_Legacy),
            Command("ShowRageDebug", &DebugGameplayCommand::CMD_ShowRageDebug),
            Command("ShowUnitStatsDebug", &DebugGameplayCommand::CMD_ShowUnitStatsDebug),
            Command("CleanAllBoosts", &DebugGameplayCommand::CMD_CleanAllBoosts),
            Command("EnableStarterPack", &DebugGameplayCommand::CMD_EnableStarterPack),
            Command("ShowVideoRouletteButton", &DebugGameplayCommand::CMD_ShowVideoRouletteButton),
            Command("UnlockSorcererTower", &DebugGameplayCommand::CMD_UnlockSorcererTower),
            Command("FinishPotion", &DebugGameplayCommand::CMD_FinishPotion),
            Command("ResetFirstCraft", &DebugGameplayCommand::CMD_ResetFirstCraft),
            Command("UpgradeWall", &DebugGameplayCommand::CMD_UpgradeWall),
        };
    }

private:
    // Sets the value in memory and in the preferences in one step, so the two cannot drift apart.
    static void StoreExperience(float value) {
        Prefs::SetFloat(StringConstants::PLAYER_EXP, Progress::playerExp = value);
    }

    // The city is built from the progress, so the heroes must be written before this is called.
    static void ApplyHeroes() {
        Progress::SaveBoughtBuilding();
        RebuildHomeCity(true);
    }

    /// The offers need the battle scene around them.
    static Handle<Object> OpenOffer(const Template& offer) {
        return Inject<MainController>() ? Instantiate(offer) : nullptr;
    }

    // Completes the nodes below `index` and resets the others: with three levels each and five
    // nodes, index 2 gives 3, 3, 0, 0, 0. An index of 0 or less clears the line, and one at or
    // past the node count is ignored, so the last node always ends at 0. Other lines are
    // untouched, even the one that opens this line.
    static void CompleteNodesBefore(UnitType line, int index) {
        const std::span<int> nodes = Progress::UnitsTech(line);
        if (index >= std::ssize(nodes)) return;
        for (int node = 0; node < std::ssize(nodes); ++node) nodes[node] = node < index ? kLevelsPerUnit : 0;
        Progress::SaveUnitsTech();
    }

    // `shown` refers to the lasting debug switch, which flips even when there is no display;
    // `panel` picks the display's member to show or hide.
    static void FlipPanel(bool& shown, Handle<Object> UIController::*panel) {
        shown = !shown;
        if (const auto display = Inject<UIController>()) (*display.*panel)->SetActive(shown);
    }
};

// `setHeroes` is passed straight on: the hero commands give true, the wall command false.
void RebuildHomeCity(bool setHeroes) {
    if (MainController::IsAtHome()) IfPresent(&UpgradesController::SetInitialStructure, setHeroes);
}

CommandHolder MakeDebugGameplayCommand() {
    return std::make_shared<DebugGameplayCommand>();
}

}  // namespace vallum
