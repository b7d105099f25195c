/*
 * Runs the splash scene into the real battle scene from a prepared save, then works the
 * controllers directly. Most tests follow one path: write the static progress, balance or world
 * screen, call the method that reads it, and look at the controllers' arrays, the stored
 * preferences or the names of objects. Because those values are shared and static, they must be
 * set before the call or scene load that uses them. Invade loads the battle scene anew for an
 * attack on a city, while the other tests stay at home.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "battle/WaveRoman.h"
#include "content/Content.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/QuarnInjector.h"
#include "pilot/PreparedSave.h"
#include "support/TempFolder.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Config = ConfigPrefsController;

/// The real battle scene in this process, so that a test can look inside its controllers.
class Battlefield : public testing::Test {
protected:
    void SetUp() override {
        Application::SetDataFolder(folder_.Path());
        // A fixed moment, so that whatever asks the device's clock gets the same answer on each
        // run.
        Time::UseVirtualDeviceClock(1'767'787'200);
        ApplyPreparedSave(Application::AssetFolder() / "../tests/play/saves/fresh.json");
        RegisterContent();
        Scenes::Load("SplashScene");
        Loop::RunFor(3);
        // A fatal failure here keeps the test's body from running, so the bodies can rely on the
        // controllers of this scene.
        ASSERT_EQ(Scenes::Current(), "MainScene");
    }
    // An exception that was only logged would otherwise go unnoticed and leave the test passing.
    void TearDown() override { EXPECT_EQ(Log::ExceptionCount(), 0); }

    static MainController& Battle() { return *Inject<MainController>(); }
    static UpgradesController& Field() { return *Inject<UpgradesController>(); }

    /// Before the first city, with a sword cohort in the first row and one in the second.
    static void Invade(CityCharacter character = CityCharacter::None) {
        EnemyPrefsController::SetLevel(1, Faction::Goblins, 1, character, 0, CityTerrain::Goblins);
        WaveRoman& army = Object::Create("WaveRoman").Add<WaveRoman>();
        // Slots run row by row, so kColumns is the first slot of the second row.
        for (const int slot : {0, WaveRoman::kColumns}) {
            army.unitTypeSelected[slot] = ArmyType::Soldier;
            army.unitIndexSelected[slot] = static_cast<int>(UnitType::Sword);
        }
        // Level, army and screen are all in place before the load, because the new scene sets up
        // its first cohorts from them.
        MainController::worldScreen = WorldScreen::Attack;
        Scenes::Load("MainScene");
        Loop::RunFor(0.5f);
    }

    // Looks at root objects only; a child of another object is not counted.
    static int CountNamed(std::string_view name) {
        return static_cast<int>(std::ranges::count(Object::Roots(), name, &Object::name));
    }

private:
    TempFolder folder_;
};

TEST_F(Battlefield, GrowsWithTheWallLevel) {
    const struct {
        int level, model, towers, catapults;
    } cases[] = {
        {2, 0, 0, 0},  {3, 0, 1, 0},  {6, 1, 1, 0},  {20, 1, 2, 0},  {21, 1, 2, 1},
        {36, 2, 3, 1}, {78, 2, 4, 2}, {96, 3, 5, 2}, {144, 3, 6, 2},
    };
    const auto exists = [](const auto& handle) { return handle != nullptr; };
    // All levels are tried in one scene, so SetInitialStructure must also build correctly on top
    // of what the level before has left.
    for (const auto& [level, model, towers, catapults] : cases) {
        Progress::WallLvl = level;
        Field().SetInitialStructure(true);
        // The controller's wallLvl is the number of the wall's model, not the level: level 20
        // gives 1 and level 36 gives 2.
        EXPECT_EQ(Field().wallLvl, model) << level;
        EXPECT_EQ(std::ranges::count_if(Field().towersController, exists), towers) << level;
        EXPECT_EQ(std::ranges::count_if(Field().catapultsController, exists), catapults) << level;
    }
}

TEST_F(Battlefield, ArchersRiseATierSlotBySlotAndStayAtTheBest) {
    const int slots = Field().wallArchersTransform.Count();
    // Each round of the slots lifts the archers by one tier. With 10 slots this is level 23: the
    // first 20 levels bring all to tier 1, and 3 more put three archers on tier 2 and leave seven.
    Progress::ArchersLvl = 2 * slots + 3;
    Field().SetArchers();
    EXPECT_EQ(CountNamed("WallArcher_2"), 3);
    EXPECT_EQ(CountNamed("WallArcher_1"), slots - 3);

    // Nine full rounds would lead to tier 8, but the archers stop at tier 4.
    Progress::ArchersLvl = 9 * slots;
    Field().SetArchers();
    EXPECT_EQ(CountNamed("WallArcher_4"), slots);
}

TEST_F(Battlefield, AnAbandonedWaveKeepsTheRageAndAFallenWallEndsIt) {
    Prefs::SetInt("pandemoniumCnt", 3);
    Battle().StartWave(true);
    Battle().CancelWave();
    Loop::RunFor(5);
    EXPECT_EQ(MainController::worldScreen, WorldScreen::Upgrade);
    EXPECT_EQ(Prefs::GetInt("pandemoniumCnt"), 3);
    // An abandoned wave must not bring the player closer to the next advertisement.
    EXPECT_THAT((std::vector{Config::adsVideoCounter, Config::adsInterstitialCounter, Config::adsVideoDamageCounter}),
                testing::Each(0));

    Battle().StartWave(true);
    // Taking the gate's life is enough to lose; the loop then carries the defeat through.
    Battle().gateLifeActual = 0;
    Loop::RunFor(7);
    EXPECT_EQ(Prefs::GetInt("pandemoniumCnt"), 0);
    // The lost wave has to be fought again, with the gate whole.
    EXPECT_EQ(Progress::playerWave(), 1);
    EXPECT_EQ(Battle().gateLifeActual, Battle().gateLife);
}

TEST_F(Battlefield, APlayersCohortTakesItsModelFromHisBestTierAndItsSizeFromHisLevel) {
    const auto spawn = [](UnitType type, int level, bool escort = false) -> Cohort& {
        // The new cohort is added at the end of the array, so the last element is the one just
        // spawned.
        Field().SpawnUnitRoman(false, 0, CohortStance::Defender, Faction::Humans, type, escort, 0, level);
        return *Field().cohortsFriendArray.back();
    };
    // A model comes with a fixed number of men, and those beyond the cohort's size are marked as
    // dead. Its size is therefore the number not so marked.
    const auto kept = [](const Cohort& cohort) { return std::ranges::count(cohort.deadSoldier, false); };

    const struct {
        Array<int, 7> technology;
        std::string_view model;
    } tiers[] = {
        {{5, 4, 3, 0, 0, 0, 0}, "Cohort_Spear_3"},  // the tier after the last complete one
        {{2, 2, 0, 0, 0, 0, 0}, "Cohort_Spear_1"},  // none complete: the model asked for
        {{5, 5, 5, 5, 5, 5, 5}, "Cohort_Spear_6"},  // never beyond the last
    };
    // A tier at 3 already counts as complete: 5, 4 and 3 complete tiers 0 to 2 and give model 3,
    // while 2 completes none.
    for (const auto& row : tiers) {
        Progress::UnitsTechSpear = row.technology;
        EXPECT_EQ(spawn(UnitType::Spear, 1).Owner().name, row.model);
    }

    // Only the thresholds reached before the first unreached one count.
    Config::gameBalance.upgradeLvlCohort = {5, 10, 20, 1, 1, 1};
    // Two men are the base, with one more for each threshold. Level 4 misses the 5, so the ones
    // behind it do not count; level 12 passes 5 and 10 for 2 + 2; level 100 passes all six for 2 +
    // 6.
    for (const auto& [level, soldiers] : {std::pair{4, 2}, {12, 4}, {100, 8}}) {
        Progress::playerLevel = level;
        EXPECT_EQ(kept(spawn(UnitType::Sword, 0)), soldiers) << "at level " << level;
    }

    // A hero's escort grows by one man for every ten levels of his hero, and costs no time to send.
    MainController::worldScreen = WorldScreen::Defence;
    Progress::HeroeSelected[0] = HeroeType::RomanCommander;
    // Tens are rounded down, so level 9 gives nobody and level 25 gives two.
    for (const auto& [heroLevel, soldiers] : {std::pair{9, 0}, {25, 2}}) {
        Progress::HeroeLvl[0] = heroLevel;
        Field().timeSpawn = 1;
        const Cohort& escort = spawn(UnitType::Mounted, 0, true);
        EXPECT_EQ(kept(escort), soldiers) << "of a hero at level " << heroLevel;
        EXPECT_EQ(escort.perk, HeroeType::RomanCommander);
        EXPECT_EQ(Field().timeSpawn, 1);
    }
    spawn(UnitType::Sword, 0);
    // The last escort left the time at 1, so an ordinary cohort is the only thing that can have
    // lowered it.
    EXPECT_FLOAT_EQ(Field().timeSpawn, 1 - Config::gameBalance.spawnTimeRequiredPerUnit);
}

TEST_F(Battlefield, AnEnemyCityDrawsItsDefendersByItsWeights) {
    const auto draws = [](List<UnitTypeWeight> weights) {
        Config::gameBalance.unitTypePerWeights = {{.cityIndex = 7, .weights = std::move(weights)}};
        Field().SetPreSpawnedEnemies();
        // Must follow the change of weights and city, since it prepares the draw from them.
        std::set<UnitType> drawn;
        // Enough draws to meet each possible kind. With four equally likely ones, a given kind is
        // missed with a chance of 0.75 to the 200th power, which is practically nil.
        for (int draw = 0; draw < 200; ++draw) drawn.insert(Field().GetUnitType());
        return drawn;
    };
    using enum UnitType;
    // Matches the cityIndex of the entry that draws writes. City 8, further down, has no entry.
    EnemyPrefsController::LevelIndexSelected = 7;
    // A name that is no kind is passed over, but its weight still counts.
    EXPECT_EQ(draws({{"Archer", 5}, {"Catapult", 3}, {"Spear", 2}}), (std::set{Archer, Spear}));
    // The draw never reaches the total, so of two equal weights only the first is ever drawn.
    EXPECT_EQ(draws({{"Mounted", 1}, {"Archer", 1}}), std::set{Mounted});
    // A city without weights draws any of the four kinds of men, and never an engine.
    EnemyPrefsController::LevelIndexSelected = 8;
    EXPECT_EQ(draws({}), (std::set{Archer, Spear, Sword, Mounted}));
}

TEST_F(Battlefield, TheWarCryDoesNotStrengthenTheEnemysRam) {
    WaveController::amountSoldiers = 1;
    Field().SpawnBoss(Faction::Goblins, 0, 0, false);
    CohortSoldier& ram = *Field().cohortsEnemyArray[0]->soldiersArray[0];
    ram.SetGateAttack(Field().gateController->Owner());
    UpgradesController::isWarcryActive = true;
    // Life for exactly two plain hits: after one, a single hit's worth must be left, and a
    // strengthened hit would leave less.
    Battle().gateLifeActual = 2 * ram.statsATK;
    ram.HitEnemyMeelee();
    EXPECT_FLOAT_EQ(Battle().gateLifeActual, ram.statsATK);
}

TEST_F(Battlefield, AKillRaisesOneLevelAtMost) {
    const float gold = Progress::playerMoney();
    // Far more experience than one level costs. The surplus is dropped and not carried over, so
    // the level goes to 2 and the experience to 0.
    Battle().KilledEnemy(10, 1e9f);
    EXPECT_EQ(Progress::playerMoney(), gold + 10);
    EXPECT_EQ(Progress::playerLevel, 2);
    EXPECT_EQ(Progress::playerExp, 0);
}

TEST_F(Battlefield, AKillPaysGoldOnlyAtHomeAndItsBoostsOnlyWhereTheyAct) {
    const float boosted = 1.5f;  // both boosts of the packaged balance
    const struct {
        WorldScreen screen;
        float gold, experience;
    } kills[] = {
        {WorldScreen::Defence, 10 * boosted, 5 * boosted},
        {WorldScreen::Upgrade, 10 * boosted, 5},
        {WorldScreen::AttackStarted, 0, 5},
    };
    Config::activatedBoosts[static_cast<int>(BoostType::MONEY)] = true;
    Config::activatedBoosts[static_cast<int>(BoostType::XP)] = true;
    // Gold and experience run on from kill to kill, so each is compared as a difference. The 7.5 +
    // 5 + 5 experience must stay below the cost of a level, as a rise would reset it.
    for (const auto& kill : kills) {
        MainController::worldScreen = kill.screen;
        const float gold = Progress::playerMoney(), experience = Progress::playerExp;
        Battle().KilledEnemy(10, 5);
        EXPECT_FLOAT_EQ(Progress::playerMoney() - gold, kill.gold) << NameOf(kill.screen);
        EXPECT_FLOAT_EQ(Progress::playerExp - experience, kill.experience) << NameOf(kill.screen);
    }
}

TEST_F(Battlefield, PotionsActOnceOnEveryRowAndOnNoLaterBattle) {
    const auto health = [](int cohort) { return Field().cohortsFriendArray[cohort]->statsHP; };
    Invade();
    const float plain = health(0);
    Progress::AddPotion("hp", 3);
    Config::activatedPotions = {"hp", "", "hp"};
    // The same potion is active twice, and this factor covers both.
    const float strengthened = plain * Config::GetTotalPotionsModifier("hp");
    ASSERT_GT(strengthened, plain);

    Battle().StartWave(false);
    ASSERT_EQ(Field().cohortsFriendArray.Count(), 1);
    EXPECT_FLOAT_EQ(health(0), strengthened);
    // The second row comes onto the field later, so this waits for it, for at most 3000 * 0.03 =
    // 90 seconds.
    for (int frame = 0; frame < 3000 && Field().cohortsFriendArray.Count() < 2; ++frame) Loop::Frame(0.03f);
    EXPECT_FLOAT_EQ(health(1), strengthened);
    // Three in stock less the two active ones: the second row was strengthened without using up
    // any more.
    EXPECT_EQ(Progress::GetPotionAmount("hp"), 1);

    Invade();
    // The next battle starts from the plain health again, so nothing of the potions is left over.
    EXPECT_FLOAT_EQ(health(0), plain);
}

TEST_F(Battlefield, ConqueringHisCityNeverLowersAHerosLevel) {
    Prefs::SetInt("heroLevel_0", 7);
    Invade(CityCharacter::Hero);
    Battle().WinInvasion();
    EXPECT_EQ(Prefs::GetInt("heroLevel_0"), 7);
    // The conquest itself still counts, even though the hero gains no level by it.
    EXPECT_EQ(Prefs::GetInt("citiesConquered_1"), 1);
}

}  // namespace
}  // namespace vallum
