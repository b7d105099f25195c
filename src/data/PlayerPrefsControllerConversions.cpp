// The two one-time conversions of saves that older builds wrote.

#include "data/ConfigPrefsController.h"
#include "data/GeneralTechnologies.h"
#include "data/PlayerPrefsController.h"
#include "data/ProgressFields.h"
#include "data/UnitKinds.h"
#include "engine/text/Format.h"

namespace vallum::PlayerPrefsController {
namespace {

using ConfigPrefsController::gameBalance;

// Granted when the sum in `CompensateGems` is zero or negative. A small positive sum stays as it
// is, so 3 gems remain 3.
constexpr int kLeastCompensationGems = 5;
constexpr int kBankCity = 2;
// Entry k is the city whose conquest gives mercenary k in `MakeLegacyBalance2`: city 19 gives
// mercenary 1.
constexpr Array<int, kMercenaryCount> kMercenaryCities{{6, 19, 31, 42, 53, 66, 76, 82, 88}};

/// 1 gem a level for the first twenty, 2 for the next twenty, and so on up to level 100.
int GemsSpentOnHero(int level) {
    int gems = 0;
    // Level 25 costs 20 * 1 + 5 * 2 = 30 gems. Levels past 100 add nothing.
    for (int step = 0; step < std::min(level, 100); ++step) gems += step / 20 + 1;
    return gems;
}

/// 5 gems a level for the first five, then 6, then 7, and 8 from there on.
std::int64_t GemsSpentOnBank() {
    std::int64_t gems = 0;
    // `BankLvl` is -1 without a bank, so the loop then runs zero times, and a bank at level 0
    // already costs 5. The 64-bit sum keeps the + 1 from overflowing at the largest int.
    for (int level = 0; level < BankLvl() + std::int64_t{1}; ++level) gems += std::min(5 + level / 5, 8);
    return gems;
}

/// The gems that the waves reached would have paid, less those that the heroes and the bank would have cost.
void CompensateGems() {
    // Each full ten waves left behind counts once: wave 10 gives 0, wave 11 gives 1, wave 31 gives
    // 3.
    const std::int64_t tens = playerWave() > 10 ? (playerWave() - 1) / 10 : 0;
    std::int64_t gems = tens * gameBalance.rewardWavesGems - GemsSpentOnBank();
    // The last entry of the price table belongs to the hero that is bought with gems; its price is
    // taken off besides the cost of its levels.
    const int gemHero = gameBalance.upgradeHeroWithRubiesPrice.Count() - 1;
    if (HeroeLvl[gemHero] >= 1) gems -= gameBalance.upgradeHeroWithRubiesPrice[gemHero];
    for (const int level : HeroeLvl) gems -= GemsSpentOnHero(level);
    playerRubies = std::max(playerRubies(), gems > 0 ? ToInt(gems) : kLeastCompensationGems);
}

void CapTechnologiesAndCompensatePoints() {
    double spent = 0;
    for (const GeneralTechnology& technology : kGeneralTechnologies) {
        *technology.level = std::min(*technology.level, technology.levelCap());
        // The cost is summed from the store, which still holds the levels from before the cap
        // until `SaveGeneralBonus` runs after the loop. Saving earlier would change the sum.
        spent += static_cast<double>(Prefs::GetInt(technology.key)) * technology.costPerLevel();
    }
    SaveGeneralBonus();
    // Level 1 has earned nothing yet, hence the - 1.0.
    const double earned = gameBalance.playerExperiencePointsPerLevel * (Prefs::GetInt("playerLevel") - 1.0);
    playerExpPoints = std::max({playerExpPoints(), ToInt(earned - spent), 0});
}

/// The price of a kind's next technology; 0 for a kind that is neither begun nor unlocked.
int NextUnitPrice(UnitType kind, bool unlocked) {
    const auto [type, subType] = CohortKindOf(kind);
    const int unit = GetLastUnitUpgrade(UnitsTech(kind));
    const int price = unit >= 1 ? ConfigPrefsController::GetUpgradeUnitPrice(type, subType, unit) : 0;
    return price == 0 && unlocked ? ConfigPrefsController::GetUpgradeUnitPrice(type, subType, 0) : price;
}

void CompensateGold() {
    const int dearest = std::max({
        NextUnitPrice(UnitType::Sword, true),
        NextUnitPrice(UnitType::Spear, UnitsTechMelee[0] == kLevelsPerUnit),
        NextUnitPrice(UnitType::Archer, UnitsTechSpear[1] == kLevelsPerUnit),
        NextUnitPrice(UnitType::Mounted, UnitsTechSpear[2] == kLevelsPerUnit),
        NextUnitPrice(UnitType::Siege, UnitsTechRanged[1] == kLevelsPerUnit),
    });
    // Gold is raised to the dearest next price, not increased by it: 500 gold with a dearest price
    // of 800 becomes 800, while 900 stays 900.
    playerMoney = std::max<float>(playerMoney(), dearest);
}

}  // namespace

bool CheckNewVersionBalance(bool isResetTutorial) {
    List<int> version;
    for (const std::string& part : GetSplitedVersion()) version.push_back(ParseInt(part));
    version.resize(std::size(kVersionKeys));

    // This must be tested before the loop below writes the version keys, because their presence is
    // what marks a save as converted.
    const bool isOldSave = !Prefs::HasKey(kVersionKeys[0]) && !isResetTutorial && playerMoney.Exists();
    if (isOldSave) MakeLegacyBalance();
    for (int i = 0; i < version.Count(); ++i) Prefs::SetInt(kVersionKeys[i], version[i]);
    Prefs::Flush();
    return isOldSave;
}

void MakeLegacyBalance() {
    CompensateGems();
    CapTechnologiesAndCompensatePoints();
    // Only the store is reset; `playerExp` in memory keeps its old value until the save is loaded
    // again.
    Prefs::SetFloat("playerExp", 0);
    CompensateGold();
    Prefs::Flush();
}

void MakeLegacyBalance2() {
    constexpr Stored<bool> converted{"legacyUser2"};
    if (converted()) return;
    converted = true;

    if (CitiesConquered[kBankCity]) {
        bankUnlocked = true;
        SaveBankUnlocked();
    }
    // `bankUnlocked` may have been set just above, so the order of these two steps matters.
    if (playerWave() > gameBalance.rouletteUnlockWave || bankUnlocked) {
        tutorialRoulette = true;
        SaveTutorial();
    }
    int& freeHeroLevel = HeroeLvl[gameBalance.heroUnlockId];
    if (freeHeroLevel == 0 && playerWave() > gameBalance.heroUnlockWave) freeHeroLevel = 1;
    for (int mercenary = 0; mercenary < kMercenaryCount; ++mercenary) {
        if (CitiesConquered[kMercenaryCities[mercenary]]) UnitsTechMercenary[mercenary] = true;
    }
    SaveCharacters();
}

int GetLastUnitUpgrade(std::span<const int> upgrades) {
    // With the first two units at `kLevelsPerUnit` and the third below it, the result is 2.
    const auto unfinished = std::ranges::find_if(upgrades, [](int level) { return level < kLevelsPerUnit; });
    return unfinished == upgrades.end() ? 0 : static_cast<int>(unfinished - upgrades.begin());
}

}  // namespace vallum::PlayerPrefsController
