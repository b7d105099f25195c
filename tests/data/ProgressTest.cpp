/*
 * Exercises the player's saved progress across its life: first-run defaults, checkpoints, reset,
 * the text snapshot and its restore, and the conversions applied to a save that carries no
 * version. Progress lives in two places, in plain variables and arrays in memory and under keys in
 * Prefs, so the tests change one side and look at the other. WholeStore copies the store for a
 * comparison before and after, while PlayToTheLateGame supplies a rich state for the reset and
 * round-trip tests. LoadInitial follows a restore or conversion where the test then goes on to
 * inspect the loaded state.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/GeneralTechnologies.h"
#include "engine/core/Error.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

using namespace PlayerPrefsController;
using ConfigPrefsController::gameBalance;
using testing::HasSubstr;
using Json = nlohmann::json;

// The keys come from the store itself, so value() finds an entry for each of them. The copy is
// independent of the store and stays valid after NukeData or a failed restore.
std::map<std::string, Prefs::Value> WholeStore() {
    std::map<std::string, Prefs::Value> store;
    for (const std::string& key : Prefs::Keys()) store[key] = Prefs::Get(key).value();
    return store;
}

// Builds a state with few defaults left in it, so that a value lost or mixed up on the way through
// a snapshot shows. The array and tutorial state needs the explicit save calls in the middle;
// changing those arrays after the loop would leave the store behind the memory.
void PlayToTheLateGame() {
    playerLevel = 88;
    playerExp = 1234;
    playTime = 12'345'670;
    WallLvl = 150;
    HeroeSelected = {HeroeType::Arcani, HeroeType::Gladiator};
    HeroeLvl = {0, 40, 61, 3};
    TowerAmmo[4] = TowerAmmoType::Big;
    CatapultAmmoBigLvl = 31;
    UnitsTechMelee.fill(3);
    UnitsTechMercenary[8] = tutorialSpecialArmy = tutorialRoulette = bankUnlocked = true;
    // Each technology gets a level of its own, one above its index, so two technologies swapped in
    // a snapshot cannot go unnoticed. The snapshot test relies on this when it expects 1 for
    // genBase_0 and 19 for genPower_2.
    for (int i = 0; i < kGeneralTechnologies.Count(); ++i) *kGeneralTechnologies[i].level = i + 1;
    // Only cities 0 to 89 are conquered, with levels running 0 to 4 in turn. The last ten stay
    // untouched, which is why the snapshot is expected to hold level 0 for city 99.
    for (int city = 0; city < 90; ++city) {
        CitiesConquered[city] = true;
        CitiesLevel[city] = city % 5;
    }
    for (const auto save : {SaveBoughtBuilding, SaveBoughtUnitTech, SaveBoughtGeneralTech, SaveCitiesConquered,
                            SaveTutorial, SaveBankUnlocked}) {
        save();
    }
    // Six billion is beyond the range of an int but exact as a float, so the amount also checks
    // that money never passes through an int on its way to the snapshot.
    playerMoney = 6e9f;
    playerWave = 912;
    playerRubies = 77;
    BankLvl = 9;
    SetBoostValue("shield", 12);
    AddPotion("HP", 4);
    subscriptionId = "weekly";
    subscriptionExpires = DateTime(2031, 5, 6);
    Prefs::SetInt("subscriptionTimeLapse2Claims", 3);
    Prefs::SetFloat("unitsdamage", 1.25f);
    sorcererTowerFirstCraft = false;
}

TEST(Progress, AFirstRunGetsItsDefaults) {
    LoadPackagedBalance();
    const List<int>& wall = ConfigPrefsController::upgradesModel.WallPrices();
    EXPECT_EQ(playerMoney(), wall[0] + wall[1] + wall[2] - 30);
    EXPECT_EQ(playerWave(), 1);
    // The fallback 7 differs from the expected -1, so this passes only if the default has really
    // been written to the store.
    EXPECT_EQ(Prefs::GetInt("bankLvl", 7), -1);
    EXPECT_TRUE(CitiesConquered[0] && isSfx && weekendBonus);
    EXPECT_EQ(TowerAmmo[5], TowerAmmoType::Small);
    EXPECT_EQ(CatapultAmmo[1], CatapultAmmoType::Big);
    EXPECT_EQ(subscriptionExpires(), DateTime::Max());
}

TEST(Progress, StoredValuesReadTheirDefaults) {
    Prefs::SetInt("vipUser", 2);
    EXPECT_FALSE(vipUser()) << "only 1 is true";
    EXPECT_EQ(BankLvl(), -1);
    bankUnlocked = true;
    EXPECT_TRUE(CheckBankTutorial());
    BankLvl = 0;
    EXPECT_TRUE(CheckBankTutorial());
    for (const auto* date : {&subscriptionPurchase, &subscriptionExpires, &NextTimeSecondOfferChanges}) {
        EXPECT_EQ((*date)(), DateTime::Max()) << date->Key();
    }
    EXPECT_EQ(GetSubscriptionRewardClaimNextDate("subscriptionTimeLapse2"), DateTime::Max());
    EXPECT_EQ(GetSubscriptionRewardClaims("subscriptionTimeLapse2"), 0);

    // Without stored formations, formation 0 reads as 0 while formations 1 and 2 read as -1,
    // whichever slot is asked for here.
    const std::tuple<int, int, int> formation[] = {{0, 3, 0}, {1, 3, -1}, {2, 0, -1}};
    for (const auto& [data, slot, expected] : formation) EXPECT_EQ(LoadAttackFormation(data, slot), expected) << data;

    // Potion names ignore case: hp, HP and Hp share one stock, so 2 - 5 leaves -3.
    AddPotion("hp", 2);
    AddPotion("HP", -5);
    EXPECT_EQ(GetPotionAmount("Hp"), -3) << "nothing holds a stock at 0";
}

// A reset removes the counter but keeps the numbered records. The next purchase therefore counts
// from 1 again and replaces the old purchase1, gems_1 giving way to gems_5.
TEST(Progress, PurchaseRecordsOutliveAResetAndAreWrittenOverAfterIt) {
    RegisterPurchase("gems_1", 0.99, "$");
    EXPECT_EQ(Prefs::GetInt("purchaseCounter"), 1);
    EXPECT_THAT(Prefs::GetString("purchase1"), testing::StartsWith("1;gems_1;$;0.99;"));
    ResetStats();
    EXPECT_FALSE(Prefs::HasKey("purchaseCounter"));
    EXPECT_TRUE(Prefs::HasKey("purchase1"));
    RegisterPurchase("gems_5", 19.99, "$");
    EXPECT_THAT(Prefs::GetString("purchase1"), testing::StartsWith("1;gems_5;"));
}

// The table keeps two entries even for such a cap: 0 for the start and the full totalWavesXP of
// 100 for the next level.
TEST(Progress, ALevelCapBelowTwoStillGivesATable) {
    gameBalance.totalWavesXP = 100;
    gameBalance.playerExperiencePointsPerLevel = -1;
    gameBalance.generalPowerLevelCap_WarCry = 18;  // cancels the -1 x -1 of the other technologies
    playerMoney = 0;
    LoadInitial(false);
    EXPECT_EQ(playerExpLevels, (List<int>{0, 100}));
}

// No frame runs between the two calls, so the second must write nothing, which the emptied store
// makes visible. The first stores the whole seconds only, 12 of 12.7.
TEST(Progress, OnlyTheFirstCheckpointOfAFrameCounts) {
    playTime = 12.7f;
    CheckpointSave();
    EXPECT_EQ(Prefs::GetFloat("playTime"), 12);
    Prefs::DeleteAll();
    CheckpointSave();
    EXPECT_FALSE(Prefs::HasKey("playTime"));
}

// At 3,600,000 seconds neighbouring floats lie 0.25 apart, so a frame of 1/30 second added to a
// float would be rounded away and the clock would stand still. One such frame must already be
// enough for a checkpoint, and 300 of them must add up to exactly 10 seconds.
TEST(Progress, TheClockAndTheCheckpointsGoOnAfterAThousandHours) {
    playTime = lastCheckpointPlayTime = 3'600'000;
    AdvancePlayTime(1 / 30.0f);
    CheckpointSave();
    EXPECT_TRUE(Prefs::HasKey("playTime"));
    for (int frame = 1; frame < 300; ++frame) AdvancePlayTime(1 / 30.0f);
    EXPECT_EQ(playTime, 3'600'010);
}

// ElementsAre demands the complete list in this order, so a new key that is still there after
// ResetStats fails the test until it is listed here. The 912 in the purchase record is the wave
// reached when it was bought.
TEST(Progress, AResetLeavesOnlyWhatOutlivesAGame) {
    LoadPackagedBalance();
    PlayToTheLateGame();
    RegisterPurchase("gems_2", 1.99, "$");
    EXPECT_THAT(Prefs::GetString("purchase1"), testing::StartsWith("1;gems_2;$;1.99;0;912;"));
    SaveOffers();
    ResetStats();
    EXPECT_THAT(Prefs::Keys(),
                testing::ElementsAre("gotFreeGems", "hasBoughtBoosters", "hasBoughtMoneyBoost", "hasBoughtPowersBoost",
                                     "hasBoughtVipBoost", "hasBoughtXpBoost", "heroSelected_0", "heroSelected_1",
                                     "mainTutorialCurrentIndex", "mapTutorialCurrentIndex", "playTime", "purchase1",
                                     "specialOfferBonus", "weekendBonus"));
}

TEST(Snapshot, ALateGameComesBackUnchanged) {
    LoadPackagedBalance();
    PlayToTheLateGame();
    const auto before = WholeStore();
    const std::string snapshot = CloudSaveWrite();
    // The snapshot is compared as text, and each run below spans neighbouring members, so their
    // order and spelling are fixed along with their values. Flags are written as 0 or 1, except
    // sorcererTowerFirstCraft, which is written as a word, and a large play time takes an
    // exponent.
    EXPECT_THAT(snapshot, testing::StartsWith(R"({"hasBoughtBoosters":"0","hasBoughtVipBoost":"0",)"));
    for (const char* run : {R"("shieldBooster":"12","playerMoney":"6000000000","playerWave":"912")",
                            R"("archersLvl":"0","ratedGame":"0","heroSelected_0":"3","heroSelected_1":"2","heroLvl_0")",
                            R"("techMerc_8":"1","genBase_0":"1")", R"("genPower_2":"19","cityConquered_0":"1")",
                            R"("cityLvl_99":"0","tutorialArmy":"1","tutorialElephant":"0","lootWavesCounter")",
                            R"("unitsdamage":"1.25","bankUnlocked":"1")", R"("playTime":"1.234567E+07")",
                            R"("sorcererTowerFirstCraft":"False","sorcererTowerPotionCounter":"0"})"}) {
        EXPECT_THAT(snapshot, HasSubstr(run));
    }

    NukeData();
    LoadInitial(false);
    // Clears the clocks in memory as well, so that the play time compared below can only have come
    // from the snapshot.
    playTime = lastCheckpointPlayTime = 0;
    CloudSaveRead(snapshot);
    LoadInitial(false);
    EXPECT_EQ(CloudSaveWrite(), snapshot);
    // Compares the stored type along with the value, since Prefs::Value tells an int from a float.
    // Keys that exist only after the restore are not looked at.
    for (const auto& [key, value] : before) EXPECT_TRUE(Prefs::Get(key) == value) << key;
    EXPECT_TRUE(mainTutorialCompleted() && generalTutorialCompleted() && mapTutorialCompleted());
}

// Buffs and claim counts enter the snapshot only with a subscription, even if they are stored
// already; its id adds 17 members, with an empty text for a date that was never set. Purchases are
// written up to purchaseCounter, so a counter of 3 with one record yields two empty members.
TEST(Snapshot, ASubscriptionAndThePurchasesAddTheirMembers) {
    LoadPackagedBalance();
    const auto members = [] { return Json::parse(CloudSaveWrite()); };
    Prefs::SetFloat("unitsdamage", 3);
    Prefs::SetInt("subscriptionTimeLapse1Claims", 2);
    const Json without = members();
    subscriptionId = "monthly";
    const Json with = members();
    EXPECT_EQ(with.size(), without.size() + 17);
    EXPECT_FALSE(without.contains("unitsdamage") || without.contains("subscriptionTimeLapse1Claims"));
    EXPECT_EQ(with["subscriptionTimeLapse1Claims"], "2");
    EXPECT_EQ(with["subscriptionTimeLapse3NextDate"], "");

    Prefs::SetInt("purchaseCounter", 3);
    Prefs::SetString("purchase1", "1;gems_1");
    const Json purchases = members();
    EXPECT_EQ(purchases["purchase1"], "1;gems_1");
    EXPECT_EQ(purchases["purchase2"], "");
    EXPECT_EQ(purchases["purchase3"], "");
}

// A comma is read as a decimal point: "12,5" becomes 12 and "1,5E+03" becomes 1500. Buffs keep
// their fraction, so "1,25" stays 1.25. Text that is no number becomes 0 for a potion, an unknown
// member is passed over, and the subscription id that is replaced remains readable as the last
// one.
TEST(Snapshot, ValuesOfOtherDevicesAreCutToTheirWholePart) {
    subscriptionId = "monthly";
    CloudSaveRead(R"({"playerMoney":"12,5","playTime":"123.7","playerExp":"1,5E+03","skilldamage":"1,25",
        "cityConquered_7":"","genBase_9":"4","potionhp":"many","subscriptionId":"weekly","unknown":"?"})");
    EXPECT_EQ(playerMoney(), 12);
    EXPECT_EQ(Prefs::GetFloat("playTime"), 123);
    EXPECT_EQ(playerExp, 1500);
    EXPECT_EQ(GetBuff(BuffType::SKILLDAMAGE), 1.25f);
    EXPECT_EQ(Prefs::GetInt("potionhp", -1), 0);
    EXPECT_EQ(lastSubscriptionId(), "monthly");
}

// Two good members stand before each bad one, so a reader that applied members as it went would
// leave money 5 and wall level 9 behind. The whole snapshot has to be checked before anything is
// written. Among the bad ones are an index past city 99, an index left out, a number above the int
// range and a text that breaks off.
TEST(Snapshot, ARejectedOneChangesNothing) {
    LoadPackagedBalance();
    const auto before = WholeStore();
    for (const std::string bad : {R"("towerLvl":"x"})", R"("cityLvl_100":"1"})", R"("cityLvl":"1"})", R"("a_":"1"})",
                                  R"("firstTimeGPGKey":"1"})", R"("oddBooster":"1"})", R"("starterPackHasShown":""})",
                                  R"("playerRubies":"3000000000"})", R"("playerWave":["1"]})", R"("cut off)"}) {
        EXPECT_THROW(CloudSaveRead(R"({"playerMoney":"5","wallLvl":"9",)" + bad), Error) << bad;
    }
    // This is well-formed JSON, but nested 300,000 deep. It must end in an Error like the others
    // instead of using up the stack.
    const std::string abyss = std::string(300'000, '[') + std::string(300'000, ']');
    EXPECT_THROW(CloudSaveRead(R"({"deep":)" + abyss + R"(,"wallLvl":"9"})"), Error);
    EXPECT_EQ(WallLvl, 0);
    EXPECT_TRUE(WholeStore() == before);
}

// They are numbers like any other; what names no ammunition or hero falls back to the default before it is played.
TEST(Snapshot, AnAmmunitionOrHeroThatDoesNotExistDoesNotStopTheRestore) {
    LoadPackagedBalance();
    // The archers' level comes after the odd values and shows that reading went on past them. An
    // empty starterPackBonus counts as false, whereas an empty starterPackHasShown makes the
    // snapshot fail in the test above.
    CloudSaveRead(R"({"towerAmmo_0":"7","catapultAmmo_1":"-2","heroSelected_1":"9","starterPackBonus":"",
        "archersLvl":"4"})");
    EXPECT_EQ(TowerAmmo[0], TowerAmmoType::Small);
    EXPECT_EQ(CatapultAmmo[1], CatapultAmmoType::Big);
    EXPECT_EQ(HeroeSelected[1], HeroeType::None);
    EXPECT_FALSE(starterPackBonus);
    EXPECT_EQ(ArchersLvl, 4);
}

// The values go straight into the store without a LoadInitial, so the variables in memory do not
// reflect them yet. A restore that saved its whole memory would overwrite them; weekendBonus, for
// one, is 0 here but true on a first run.
TEST(Snapshot, ARestoreBeforeTheFirstLoadKeepsWhatItDoesNotCarry) {
    const std::pair<const char*, int> kept[] = {{"starterPackHasBought", 1}, {"weekendBonus", 0}, {"isSfx", 1}};
    for (const auto& [key, value] : kept) Prefs::SetInt(key, value);
    Prefs::SetString("starterPackDate", "638000000000000000");
    CloudSaveRead(R"({"wallLvl":"9"})");
    for (const auto& [key, value] : kept) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_EQ(Prefs::GetString("starterPackDate"), "638000000000000000");
}

TEST(Conversions, ASaveWithoutAVersionIsCompensatedOnce) {
    playerMoney = 1;
    playerWave = 205;
    BankLvl = 5;
    Prefs::SetInt("heroLevel_1", 25);
    Prefs::SetInt("playerLevel", 51);
    Prefs::SetInt("generalWallHp", 30);
    Prefs::SetInt("unitsTechMelee_0", 3);
    GameBalance& balance = LoadPackagedBalance();
    balance.rewardWavesGems = 10;
    balance.upgradeHeroWithRubiesPrice = {150};
    balance.playerExperiencePointsPerLevel = 2;
    balance.generalBaseWallHpLevelCap = 20;
    balance.generalBaseWallHpCostUpgrade = 3;

    EXPECT_TRUE(CheckNewVersionBalance(false));
    // Wave 205 earns 200 gems, less 30 for the hero's 25 levels and 31 for the bank.
    EXPECT_EQ(playerRubies(), 200 - 30 - 31);
    // Fifty levels gained at 2 points each give 100, and the 30 stored wall levels cost 3 each.
    // The charge uses the level before it is cut to the cap of 20; charging for 20 would leave 40
    // points.
    EXPECT_EQ(playerExpPoints(), 100 - 90);
    EXPECT_EQ(Prefs::GetInt("generalWallHp"), 20);
    EXPECT_EQ(playerMoney(), ConfigPrefsController::GetUpgradeUnitPrice(CohortType::Mixed, CohortSubType::None, 1));
    EXPECT_FALSE(CheckNewVersionBalance(false));
}

TEST(Conversions, TheGemsOfTheCompensation) {
    struct Case {
        int wave, heroLevel, bank, storedGems, expected;
    };
    // Ten waves past the tenth pay 10 gems; each hero level and each bank level had been paid for.
    for (const Case& c : {Case{25, 0, -1, 8, 20},
                          {25, 0, -1, 30, 30},
                          {25, 25, -1, 0, 5},
                          {25, 0, 0, 0, 15},
                          {25, 0, 5, 0, 5},
                          {65, 0, 5, 0, 29},
                          {10, 0, -1, 0, 5},
                          {205, 25, 5, 0, 139}}) {
        NukeData();
        playerMoney = 1;
        playerWave = c.wave;
        playerRubies = c.storedGems;
        BankLvl = c.bank;
        Prefs::SetInt("heroLevel_2", c.heroLevel);
        GameBalance& balance = LoadPackagedBalance();
        balance.rewardWavesGems = 10;
        balance.upgradeHeroWithRubiesPrice = {150};
        MakeLegacyBalance();
        EXPECT_EQ(playerRubies(), c.expected) << c.wave << " " << c.heroLevel << " " << c.bank;
    }

    // In {3, 3, 1, 0} the answer is 2, the place of the upgrade that stands at 1. Lists that are
    // empty or hold only 3s give 0.
    const std::pair<List<int>, int> lastUpgrades[] = {{{3, 3, 1, 0}, 2}, {{3, 3}, 0}, {{}, 0}, {{0, 3}, 0}};
    for (const auto& [upgrades, index] : lastUpgrades) EXPECT_EQ(GetLastUnitUpgrade(upgrades), index);
}

// City 6 is conquered after the first conversion, so the second call must grant nothing for it and
// mercenary 0 stays locked. Being one wave past heroUnlockWave brings the hero to level 1.
TEST(Conversions, ConquestsAndWavesGrantTheirUnlocksOnce) {
    const GameBalance& balance = LoadPackagedBalance();
    playerWave = balance.heroUnlockWave + 1;
    CitiesConquered[2] = CitiesConquered[88] = true;
    MakeLegacyBalance2();
    CitiesConquered[6] = true;
    MakeLegacyBalance2();
    LoadInitial(false);
    EXPECT_TRUE(bankUnlocked && tutorialRoulette && UnitsTechMercenary[8]);
    EXPECT_FALSE(UnitsTechMercenary[0]);
    EXPECT_EQ(HeroeLvl[balance.heroUnlockId], 1);
}

}  // namespace
}  // namespace vallum
