/*
 * Puts soldiers on the arena's field and checks what they do to each other and to the gate: damage
 * and armour, rewards, flight, retreat, the siege and the health bar. A test spawns cohorts or
 * single dummies, runs the loop for a time or until a condition holds, and then reads the
 * soldiers, the roster or the battle. Balance, boosts and player data are shared state, so a test
 * sets what it needs before it spawns or strikes.
 */
#include "battle/Roster.h"
#include "battle/Touch_Battle.h"
#include "battle/WaveController.h"
#include "content/world/Battlefield.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Arena.h"

namespace vallum {
namespace {

using Soldiers = Arena;
using Status = CohortSoldierStatus;
using enum CohortStance;
namespace Player = PlayerPrefsController;

const std::string kLegionary = "Roman/Melee/Cohort_Melee_0", kVelite = "Roman/Ranged/Cohort_Ranged_0";
const std::string kSword = "Italian/Melee/Cohort_Melee_0", kSpear = "Italian/Spear/Cohort_Spear_0";
const std::string kSkirmisher = "Italian/Ranged/Cohort_Ranged_0", kRider = "Italian/Mounted/Cohort_Mounted_0";
const std::string kRam = "Siege/BatteringRam_0", kElephant = "Siege/WarElephant_0";

// The modifier is set on the whole list of boosts, but a value is given to "damage" alone. Both
// are written before ActivateBoosts runs.
void ActivateDamageBoost(GameBalance& balance) {
    for (BoostDefinition& boost : balance.boostDefinitions) boost.modifier = 2;
    Player::SetBoostValue("damage", 1);
    ConfigPrefsController::ActivateBoosts();
}

TEST_F(Soldiers, RomansFoldDefenceIntoHealthAndOthersKeepTheirArmor) {
    // The defence of 20 is added to the health of 100. With 3 soldiers, index 2 is the last one
    // filled and slot 3 stays empty.
    const Cohort& romans = Spawn({kLegionary, Defender, kZero, 3, 100, 10, 20});
    EXPECT_EQ(romans.soldiersArray[2]->statsHP, 120);
    EXPECT_FALSE(romans.soldiersArray[3]);

    const CohortSoldier& gaul = Dummy({"Gaul/Melee/Cohort_Melee_1", Attacker, kZero, 1, 100});
    EXPECT_EQ(gaul.statsHP, 100);
    EXPECT_GT(gaul.statsARMOR, 0);

    balance.heroeRomanCommanderHealth = 0.5f;
    // The commander's 0.5 makes 100 * 1.5 = 150, for the cohort's own figure as well as for its
    // last soldier.
    const Cohort& escort = Spawn({kLegionary, Defender, kZero, 4, 100, 10, 0, HeroeType::RomanCommander});
    EXPECT_EQ(escort.statsHP, 150);
    EXPECT_EQ(escort.soldiersArray[3]->statsHP, 150);
}

TEST_F(Soldiers, ArmorTakesAHitFirst) {
    // A hit of 0.4 still costs a whole point, 20 to 19. Armour of 5 takes 5 out of 8, and the
    // other 3 leave 17. A hit of 30 leaves 20 - 25 = -5, so health is not held at 0.
    const struct {
        float armor, damage;
        int shields;
        float armorLeft, healthLeft;
    } cases[] = {{0, 0.4f, 0, 0, 19}, {5, 8, 0, 0, 17}, {5, 3, 0, 2, 20}, {50, 1, 2, 0, 20}, {5, 30, 0, 0, -5}};
    for (const auto& hit : cases) {
        Player::SetBoostValue("shield", hit.shields);
        CohortSoldier& soldier = Dummy({"Gaul/Melee/Cohort_Melee_1", Attacker, kZero, 1, 20});
        soldier.statsARMOR = hit.armor;
        soldier.Hitted(hit.damage);
        EXPECT_EQ(soldier.statsARMOR, hit.armorLeft);
        EXPECT_EQ(soldier.statsHP, hit.healthLeft);
        EXPECT_EQ(soldier.InAction(), hit.healthLeft > 0);
    }
}

TEST_F(Soldiers, BlowsAndJavelinsCarryTheirBonuses) {
    balance.bonusDamageJavalineVsSpear = 0.5f;
    balance.bonusDamageSpearVsMounted = 0.3f;
    // Fights one pair until the target first drops below its 1000 health and returns the loss.
    // Clear removes the pair before it, which could otherwise strike too. If no hit lands within
    // 10 seconds the result is 0, and the comparison fails.
    const auto firstWound = [&](const std::string& own, const std::string& enemy) {
        Clear();
        Spawn({own, Defender, {52, 0, 0}}).soldiersArray[0]->javalinesAmount = 0;
        const CohortSoldier& target = Dummy({enemy, Attacker, {56, 0, 0}});
        RunUntil([&] { return target.statsHP < 1000; }, 10);
        return 1000 - target.statsHP;
    };
    // Against the plain 10, the bonuses give 10 * 1.3 = 13 for a spear on a rider and 10 * 1.5 =
    // 15 for a velite on a spearman.
    EXPECT_EQ(firstWound(kLegionary, kRider), 10);
    EXPECT_EQ(firstWound("Roman/Spear/Cohort_Spear_0", kRider), 13);
    EXPECT_EQ(firstWound(kVelite, kSpear), 15);

    ActivateDamageBoost(balance);
    EXPECT_EQ(firstWound(kLegionary, kSword), 22);
    // The velite's 15 becomes 20, which is 10 * (1 + 2 * 0.5), and not 30. Against a sword, where
    // this bonus does not apply, he stays at 10.
    EXPECT_EQ(firstWound(kVelite, kSpear), 20);
    EXPECT_EQ(firstWound(kVelite, kSword), 10);
    EXPECT_EQ(firstWound(kSword, kSword), 10);
}

TEST_F(Soldiers, OnlyEnemiesPayAndTheyPayOnce) {
    // No wave is started here, so its number of soldiers is set by hand before rewards are worked
    // out.
    WaveController::amountSoldiers = 10;
    const float start = Player::playerMoney();
    Dummy({kLegionary, Defender}).Hitted(5000);
    EXPECT_EQ(Player::playerMoney(), start);

    CohortSoldier &killed = Dummy({kSword}), &frightened = Dummy({kSword}), &ram = Dummy({kRam});
    // The second round strikes and frightens men who are already out of the fight. One reward for
    // the killed man and one for the frightened man must remain the whole sum, and the ram must
    // ignore its fright.
    for (int twice = 0; twice < 2; ++twice) {
        killed.Hitted(5000);
        frightened.TryFlee(1);
        frightened.Hitted(5000);
        ram.TryFlee(1);
    }
    EXPECT_EQ(frightened.status, Status::Flee);
    EXPECT_TRUE(ram.InAction());
    EXPECT_GT(killed.CalculateKillReward(), 0);
    EXPECT_FLOAT_EQ(Player::playerMoney(), start + 2 * killed.CalculateKillReward());

    // The handle turns false once the cohort is destroyed, where a plain reference would dangle. A
    // man who is still running counts as alive, so the cohort has to be there after the first
    // second.
    const Handle<Cohort> fled = frightened.cohortParent;
    frightened.SetEnabled(true);
    Loop::RunFor(1);
    EXPECT_TRUE(fled->IsAnySoldierAlive());
    EXPECT_TRUE(RunUntil([&] { return !fled; }, 60));
}

TEST_F(Soldiers, ACohortOutlivesItsSoldiersOnlyUntilTheLastHasFallen) {
    // Only two of the template's slots are filled, and the empty ones count as fallen from the start.
    Cohort& cohort = Spawn({kSword, Attacker, {60, 0, 0}, 2});
    const Handle<Cohort> held = &cohort;
    ASSERT_TRUE(RunUntil([&] { return Roster::Of(Attacker).Count() == 2; }, 10));
    CohortSoldier &fleeing = *cohort.soldiersArray[0], &last = *cohort.soldiersArray[1];
    // Out of sight he is marked as gone at every frame while he runs on.
    fleeing.TryFlee(1);
    fleeing.Owner().SetPosition({Touch_Battle::OutOfSightX() + 1, 0, 0});
    // If those repeated marks were added up, the two filled slots would soon seem empty and the
    // cohort would go after destroyTime, with the last man still standing.
    Loop::RunFor(cohort.destroyTime + 1);
    EXPECT_TRUE(held);

    // The second blow meets a man who has already fallen, and must not keep the cohort from
    // ending.
    for (int twice = 0; twice < 2; ++twice) last.Hitted(5000);
    EXPECT_TRUE(RunUntil([&] { return !held; }, cohort.destroyTime + 5));
}

/// The home screen and the invasion screen, whose camera looks at the field from the other side.
class Flight : public Arena, public testing::WithParamInterface<WorldScreen> {
protected:
    /// The camera, as far towards the fleeing side as the player can pan it.
    const Camera& FarthestCamera() {
        Battlefield::AddCameras();
        // For the invasion, Touch_Battle is created while the screen is Attack, and the screen
        // turns to AttackStarted only afterwards. The home case keeps its one screen throughout.
        MainController::worldScreen = GetParam() == WorldScreen::AttackStarted ? WorldScreen::Attack : GetParam();
        Touch_Battle& touch = Object::Create("touch").Add<Touch_Battle>();
        MainController::worldScreen = GetParam();
        // A push this large, followed by two seconds of frames, carries the camera to the end of
        // its way.
        touch.accumulatedMovementX = 100;
        Loop::RunFor(2);
        return *touch.myCamera;
    }

    /// Whether any part of a figure that stands there is in the picture on a screen of 4:3, 16:9 or 21:9.
    static bool InPicture(const Camera& camera, Vec3 feet) {
        constexpr float kHalfLength = 1.5f, kHeight = 2.5f;
        bool seen = false;
        for (const int width : {960, 1280, 1680}) {
            Screen::SetSize(width, 720);
            for (const Vec3 corner : {Vec3(-kHalfLength, 0, 0), Vec3(kHalfLength, 0, 0), Vec3(-kHalfLength, kHeight, 0),
                                      Vec3(kHalfLength, kHeight, 0)}) {
                const Vec3 pixel = camera.WorldToScreen(feet + corner);
                // A corner counts when it is in front of the camera and between the left and right
                // edges. Height is left out, so a figure above or below the picture still counts
                // as seen, which makes the test stricter.
                seen |= pixel.z > 0 && pixel.x >= 0 && pixel.x <= Screen::Width();
            }
        }
        // The screen size is global, so it is put back for the code that runs next.
        Screen::SetSize(1280, 720);
        return seen;
    }
};

TEST_P(Flight, WhoeverFleesRunsOutOfThePictureBeforeHeIsGone) {
    const Camera& camera = FarthestCamera();
    struct Runner {
        Handle<CohortSoldier> soldier;
        Handle<Cohort> cohort;
        // Where he was when his cohort first marked him as gone; empty until then.
        std::optional<Vec3> gone;
    };
    List<Runner> runners;
    for (const CohortStance side : {Attacker, Defender}) {
        for (const float z : {-4.0f, 0.0f, 4.0f}) {
            CohortSoldier& soldier = Dummy({kSword, side, {60, 0, z}});
            ASSERT_TRUE(InPicture(camera, soldier.Position()));
            soldier.TryFlee(1);
            soldier.SetEnabled(true);
            runners.push_back({soldier, soldier.cohortParent});
        }
    }
    const auto allGone = [&] {
        for (Runner& runner : runners) {
            // This predicate also records. Once a place is stored, the first condition keeps the
            // handles from being used again, as the cohort and its soldier may be destroyed while
            // others still run.
            if (!runner.gone && runner.cohort->deadSoldier[0]) runner.gone = runner.soldier->Position();
        }
        return std::ranges::all_of(runners, [](const Runner& runner) { return runner.gone.has_value(); });
    };
    ASSERT_TRUE(RunUntil(allGone, 60));
    for (const Runner& runner : runners) {
        EXPECT_FALSE(InPicture(camera, *runner.gone)) << runner.gone->x << ", " << runner.gone->z;
    }
}

INSTANTIATE_TEST_SUITE_P(Soldiers, Flight, testing::Values(WorldScreen::Defence, WorldScreen::AttackStarted),
                         [](const auto& screen) { return screen.param == WorldScreen::Defence ? "Home" : "Invasion"; });

TEST_F(Soldiers, AKillInAnInvasionBeforeAnyWavePaysNothing) {
    MainController::worldScreen = WorldScreen::AttackStarted;
    const float gold = Player::playerMoney(), experience = Player::playerExp;
    CohortSoldier& defender = Dummy({kSword, Defender});
    // An infinity or a NaN in either figure would carry over into the sum, so one check covers
    // both.
    EXPECT_TRUE(std::isfinite(defender.CalculateKillReward() + defender.CalculateKillExp()));
    defender.Hitted(5000);
    EXPECT_EQ(Player::playerMoney(), gold);
    EXPECT_EQ(Player::playerExp, experience);
}

TEST_F(Soldiers, ARangedDefenderGivesWayUnlessHeIsNearTheGate) {
    for (const auto& [x, status] : {std::pair(50.0f, Status::Shooting), std::pair(55.0f, Status::Retreating)}) {
        Clear();
        const CohortSoldier& velite = *Spawn({kVelite, Defender, {x, 0, 0}}).soldiersArray[0];
        Dummy({kSword, Attacker, {x + 2, 0, 0}});
        // Stops at the first status other than Idle, so the test judges his first decision. If he
        // makes none within a second, the comparison fails on Idle.
        RunUntil([&] { return velite.status != Status::Idle; }, 1);
        EXPECT_EQ(velite.status, status);
    }
}

TEST_F(Soldiers, EveryKindBreaksAnUndefendedGateFromEveryLane) {
    // So much life keeps the gate standing through the 18 runs, six kinds in three lanes, and
    // leaves each attacker something to strike.
    battle->gateLifeActual = 1e6;
    for (const std::string& kind : {kSword, kSpear, kSkirmisher, kRider, kRam, kElephant}) {
        for (const float z : {-5.3f, 0.0f, 4.0f}) {
            Clear();
            const float life = battle->gateLifeActual;
            const CohortSoldier& attacker = *Spawn({kind, Attacker, {74, 0, z}}).soldiersArray[0];
            EXPECT_TRUE(RunUntil([&] { return battle->gateLifeActual <= life - 30; }, 50)) << kind << " " << z;
            // The damage has to be done from outside, not by a man who has slipped through the
            // wall.
            EXPECT_GT(attacker.Position().x, Battlefield::kWallFront);
        }
    }
}

TEST_F(Soldiers, WhenTheGateFallsMenWalkInAndTheRamStays) {
    const CohortSoldier& ram = *Spawn({kRam, Attacker, {48, 0, 0.7f}}).soldiersArray[0];
    const CohortSoldier& swordsman = *Spawn({kSword, Attacker, {48, 0, -1.5f}}).soldiersArray[0];
    // A small remainder lets the gate fall soon. The last blow may exceed it, yet the life must
    // end at exactly 0.
    battle->gateLifeActual = 45;
    ASSERT_TRUE(RunUntil([&] { return gate->isDestroyed; }, 20));
    Loop::RunFor(4);
    EXPECT_EQ(battle->gateLifeActual, 0);
    EXPECT_EQ(ram.status, Status::AttackingGate);
    // The city lies towards smaller x, so a man who has walked in is below the gate's x.
    EXPECT_LT(swordsman.Position().x, Battlefield::kGate.x);
}

TEST_F(Soldiers, AnElephantWaitsBehindAnother) {
    battle->gateLifeActual = 1e6;
    CohortSoldier& first = *Spawn({kElephant, Attacker, {60, 0, 0}}).soldiersArray[0];
    Loop::RunFor(3);
    // The second starts at the same place 3 seconds later. It must halt 5 behind the first, and
    // move up to the gate once the first is dead.
    const CohortSoldier& second = *Spawn({kElephant, Attacker, {60, 0, 0}}).soldiersArray[0];
    Loop::RunFor(30);
    EXPECT_NEAR(second.Position().x - first.Position().x, 5, 0.1f);
    first.Hitted(5000);
    EXPECT_TRUE(RunUntil([&] { return second.status == Status::AttackingGate; }, 10));
}

TEST_F(Soldiers, DefendersLeaveTheCityAndTheGateClosesBehindThem) {
    for (const std::string& kind : {kLegionary, kVelite, std::string("Roman/Mounted/Cohort_Mounted_0")}) {
        Spawn({kind, Defender, Battlefield::kDefenderSpawn, 8});
        gate->OpenGate();
    }
    ASSERT_TRUE(RunUntil([&] { return !gate->isOpen; }, 15));
    // Anyone shut in when the gate closed would still stand at a smaller x than the gate.
    for (const CohortSoldier* soldier : Roster::Of(Defender)) EXPECT_GT(soldier->Position().x, Battlefield::kGate.x);
}

/// Whatever meets whatever, blows go on falling until one side is gone, and nobody leaves the field.
TEST_F(Soldiers, NoBrawlStalls) {
    // The ram has to stay last: attackers draw from six kinds, defenders from the first five, and
    // the upper end of the range is not drawn.
    const List<std::string> kinds{kSword, kSpear, kSkirmisher, kRider, kLegionary, kRam};
    battle->gateLifeActual = 1e7;
    const auto totalLife = [&] {
        // The sum is a double because a float near 1e7 moves in steps of 1, and a small wound
        // would vanish in it.
        double life = battle->gateLifeActual;
        for (const CohortStance side : {Attacker, Defender}) {
            for (const CohortSoldier* soldier : Roster::Of(side)) life += soldier->statsHP;
        }
        return life;
    };

    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Time::SetScale(seed % 2 == 0 ? 1 : 3);
        Clear();
        for (int cohorts = Random::Range(1, 7); cohorts > 0; --cohorts) {
            const Vec3 lane{60 + cohorts * 2, 0, Random::Range(-1, 2) * 4};
            Spawn({kinds[Random::Range(0, 6)], Attacker, lane, Random::Range(1, 9), 60});
            Spawn({kinds[Random::Range(0, 5)], Defender, Battlefield::kDefenderSpawn, Random::Range(1, 9), 60});
        }
        // Gives the soldiers time to join, since the loop below ends at once when a side is empty.
        Loop::RunFor(0.1f);

        for (int wounds = 0; wounds < 400 && !Roster::Of(Attacker).empty() && !Roster::Of(Defender).empty(); ++wounds) {
            const double before = totalLife();
            // At a scale of 3 the wait is 5 instead of 15, which allows the same span of game
            // time. A soldier who leaves the roster takes his health out of the sum, so a death
            // counts as progress as well.
            ASSERT_TRUE(RunUntil([&] { return totalLife() < before; }, 15 / Time::Scale()));
            for (const CohortSoldier* attacker : Roster::Of(Attacker)) {
                ASSERT_LT(std::abs(attacker->Position().z), Battlefield::kHalfWidth);
                ASSERT_GT(attacker->Position().x, Battlefield::kWallBack);
            }
        }
    }
}

TEST_F(Soldiers, TheHealthBarShowsWhatIsLeftForAWhile) {
    CohortSoldier& soldier = Dummy({kLegionary, Defender, kZero, 1, 100, 10, 20});
    const SpriteRenderer& bar = *soldier.transformHealth->Get<SpriteRenderer>();
    EXPECT_FALSE(bar.visible);
    // Defence raises the health to 120, so 60 leaves half, and the bar's scale of 0.235 stands for
    // that half. It must vanish between 2.5 and 3.2 seconds after the hit.
    soldier.Hitted(60);
    Loop::RunFor(2.5f);
    EXPECT_TRUE(bar.visible);
    EXPECT_FLOAT_EQ(bar.Owner().LocalScale().x, 0.235f);
    Loop::RunFor(0.7f);
    EXPECT_FALSE(bar.visible);
}

TEST_F(Soldiers, EveryTemplateCanBeMadeAndRun) {
    for (const std::string& path : Template::AllPaths()) {
        if (path.starts_with("Soldiers/") && path.find("General") == path.npos &&
            path.find("WallArcher") == path.npos) {
            // The first 9 characters are "Soldiers/", which the kinds given to Spawn do not carry.
            // Generals and wall archers are not cohorts, so they are instantiated directly below.
            Spawn({path.substr(9), Attacker, {60, 0, 0}, 8});
        } else if (path.starts_with("Soldiers/") || path.starts_with("NewParticles/") || path.starts_with("Powers/")) {
            Instantiate(path, Vec3(50, 0, 0));
        }
    }
    Loop::RunFor(3);
    // At 8 soldiers a cohort this takes more than 50 cohorts, so the test cannot pass because the
    // paths no longer match.
    EXPECT_GT(Roster::Of(Attacker).Count(), 400);
}

}  // namespace
}  // namespace vallum
