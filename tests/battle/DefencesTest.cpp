/*
 * Fires the defences at dummies in an arena and reads the damage from the health they lose. The
 * fixture fixes base damage and bonuses to round numbers, so the expected wounds can be worked out
 * by hand. Each shot follows the same course: clear the field, place targets and bystanders, fire,
 * run the loop until the missiles have landed, then compare. Other tests count the objects in the
 * world to see that missiles are removed, listen to an offline mixer, or count the gate's visible
 * decorations.
 */
#include "battle/BouldersShower.h"
#include "battle/CatapultController.h"
#include "battle/TowerController.h"
#include "battle/WallArcher.h"
#include "content/units/Mechanisms.h"
#include "data/EnemyPrefsController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recording.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/Arena.h"

namespace vallum {
namespace {

using enum CohortStance;
namespace Player = PlayerPrefsController;

const std::string kSword = "Italian/Melee/Cohort_Melee_0", kRam = "Siege/BatteringRam_0";

struct Defences : Arena {
    void SetUp() override {
        // Comes first, so that the values below replace what the arena has set.
        Arena::SetUp();
        // Big ammunition does 100 * 1.5 = 150 to a siege engine and a plain 100 to a soldier;
        // small does 10 * 1.2 = 12 to a soldier. Ammunition at level 0 adds nothing to this.
        balance.bonusBigAmmoVsSiege = 0.5f;
        balance.bonusSmallAmmoVsSoldier = 0.2f;
        balance.damageTowerAmmoBigBase = balance.damageCatapultAmmoBigBase = 100;
        balance.damageTowerAmmoSmallBase = balance.damageCatapultAmmoSmallBase = 10;
        Player::TowerAmmoBigLvl = Player::TowerAmmoSmallLvl = 0;
        Player::CatapultAmmoBigLvl = Player::CatapultAmmoSmallLvl = 0;
    }

    // Holds only for dummies with the default health of 1000. Those placed with 1e5 are read
    // directly.
    static float Wound(const CohortSoldier& soldier) { return 1000 - soldier.statsHP; }

    static Object& Placed(Vec3 position) {
        Object& object = Object::Create("defence");
        object.SetPosition(position);
        return object;
    }
};

TEST_F(Defences, ABoltPiercesAFileAndCarriesItsAmmunitionsBonus) {
    TowerController& ballista = *Instantiate(Template("tower", [](Object& tower) { AddBallista(tower, kUp * 1.5f); }),
                                             {45, 0, 3}, Euler(0, -90, 0))
                                     ->GetBelow<TowerController>();
    const auto shoot = [&](TowerAmmoType ammo) {
        ballista.ballistaSelected = ammo;
        Loop::RunFor(2);
        ballista.ShootVolt();
        Loop::RunFor(1);
    };
    // All three men stand on one line from the ballista at (45, 3), going down 0.5 in z for each
    // step in x. The bolt thus passes the player's own man first, without harm, and then goes
    // through the front enemy into the rear one.
    const CohortSoldier &front = Dummy({kSword, Attacker, {55, 0, -2}}),
                        &rear = Dummy({kSword, Attacker, {55.8f, 0, -2.4f}});
    const CohortSoldier& ownMan = Dummy({kSword, Defender, {53, 0, -1}});
    shoot(TowerAmmoType::Big);
    EXPECT_EQ(Wound(front), 100);
    EXPECT_EQ(Wound(rear), 100);
    EXPECT_EQ(Wound(ownMan), 0);

    Clear();
    const CohortSoldier& ram = Dummy({kRam, Attacker, {52, 0, 5}});
    shoot(TowerAmmoType::Big);
    EXPECT_EQ(Wound(ram), 150);

    Clear();
    const CohortSoldier& near = Dummy({kSword, Attacker, {49, 0, 3}});
    shoot(TowerAmmoType::Small);
    // Five hits of 12 each, the bonus against soldiers included.
    EXPECT_EQ(Wound(near), 5 * 12);

    Clear();
    // The ballista is 22 away along x, which is beyond its range, so it must not take this man as
    // its target.
    Dummy({kSword, Attacker, {67, 0, 0}});
    Loop::RunFor(1);
    EXPECT_FALSE(ballista.TargetObject());
}

TEST_F(Defences, ACatapultHitsTheOrderedPointAgainAndAgainAtAnySpeed) {
    // The second case runs at four times the speed, where a frame covers more game time and a
    // missile could more easily pass its target.
    for (const auto& [ammo, scale] : {std::pair(CatapultAmmoType::Big, 1.0f), {CatapultAmmoType::Small, 4.0f}}) {
        Time::SetScale(scale);
        CatapultController& catapult = AddCatapult(Placed({41, 0, 3}), kUp, 1.5f).controller;
        catapult.catapultSelected = ammo;
        catapult.SetInitialStatus();
        for (int shot = 0; shot < 2; ++shot) {
            Clear();
            const CohortSoldier &hit = Dummy({kSword, Attacker, {60, 0, 0}}),
                                &aside = Dummy({kSword, Attacker, {60, 0, 4}});
            const CohortSoldier& ownMan = Dummy({kSword, Defender, {59.3f, 0, 0}});
            catapult.ShootBoulder({60, 0.05f, 0});
            Loop::RunFor(3);
            // Lower bounds for a single hit, 100 or 10 * 1.2 = 12, as more than one may strike.
            // The man 4 to the side and the player's own man 0.7 from the point stay unhurt.
            EXPECT_GE(Wound(hit), ammo == CatapultAmmoType::Big ? 100 : 12);
            EXPECT_EQ(Wound(aside) + Wound(ownMan), 0);
        }
    }
}

TEST_F(Defences, AnArchersEveryArrowWoundsOnceAndAllAreClearedAway) {
    WallArcher& archer = *Instantiate("Soldiers/Roman/WallArcher/WallArcher_0", Vec3(45, 2, 4))->Get<WallArcher>();
    // Lets the arrows scatter, and yet each must wound the target exactly once.
    archer.precisionRadiusError = 3;
    const CohortSoldier& target = Dummy({kSword, Attacker, {55, 0, 0}, 1, 1e5f});
    // Counted before the first arrow, as the number to return to at the end.
    const int objects = World::Get().ObjectCount();

    for (int arrow = 1; arrow <= 10; ++arrow) {
        // Attack followed by Idle is one arrow. The extra second lets it land before the wound is
        // read.
        ASSERT_TRUE(RunUntil([&] { return archer.actualAction == WallArcherAction::Attack; }, 3));
        ASSERT_TRUE(RunUntil([&] { return archer.actualAction == WallArcherAction::Idle; }, 3));
        Loop::RunFor(1);
        // At a health near 1e5 a float moves in steps of about 0.008, so the sum cannot be exact.
        EXPECT_NEAR(1e5f - target.statsHP, arrow * archer.archerATK, 0.1f);
    }
    // The target is ten away, so this ends the shooting, and the arrows still about have five
    // seconds to go.
    archer.maxRange = 1;
    Loop::RunFor(5);
    EXPECT_EQ(World::Get().ObjectCount(), objects);
}

TEST_F(Defences, ShowersWoundThePlayersEnemiesOnEitherSideAndThenGo) {
    for (const char* power : {"Powers/ArrowsShower", "Powers/BouldersShower"}) {
        for (const WorldScreen screen : {WorldScreen::Defence, WorldScreen::AttackStarted}) {
            Clear();
            MainController::worldScreen = screen;
            // Away from home the player is the attacker, so the sides change places and the shower
            // comes from the opposite direction.
            const bool home = MainController::IsAtHome();
            const CohortSoldier& enemy = Dummy({kRam, home ? Attacker : Defender, {55, 0, 0}, 1, 1e5f});
            const CohortSoldier& far = Dummy({kSword, home ? Attacker : Defender, {62, 0, 0}});
            const CohortSoldier& ownMan = Dummy({kSword, home ? Defender : Attacker, {55, 0, 1.5f}});
            const int objects = World::Get().ObjectCount();
            Instantiate(power, {55, 0.05f, 0}, Euler(0, home ? 0 : 180, 0));
            Loop::RunFor(6);
            EXPECT_LT(enemy.statsHP, 1e5f) << power;
            // The far enemy stands 7 away, outside the shower. The player's own man is only 1.5
            // from its centre and is spared for his side alone.
            EXPECT_EQ(Wound(far) + Wound(ownMan), 0) << power;
            EXPECT_EQ(World::Get().ObjectCount(), objects) << power;
        }
    }
}

TEST_F(Defences, ABoulderShowerSoundsItsLandingOnceAndOnlyWhenItCanBeHeard) {
    Mixer& mixer = Audio::OpenOffline();
    const auto heard = [&] {
        // Both channels of three seconds: longer than the sound, so that nothing of it is left for the next landing.
        std::vector<float> samples(2 * 3 * Recording::kRate);
        mixer.Render(samples);
        return std::ranges::max(samples) > 0;
    };
    // Silent while the shower appears, so that no sound of its start is mistaken for a landing.
    Player::isSfx = false;
    BouldersShower& shower = *Instantiate("Powers/BouldersShower", {55, 0.05f, 0})->Get<BouldersShower>();
    Loop::RunFor(0.1f);
    // A landing with the sound off is not heard and does not use up the one sound: the second is
    // still heard, and the third is silent because the sound has been played.
    const struct { bool sound, heard; } landings[] = {{false, false}, {true, true}, {true, false}};
    for (const auto& [sound, expected] : landings) {
        Player::isSfx = sound;
        shower.PlaySfxHit();
        EXPECT_EQ(heard(), expected);
    }
}

TEST_F(Defences, TheGateShowsTheDecorationsOfItsLevel) {
    for (int i = 0; i < 4; ++i) gate->upgradesArray.push_back(Object::Create("wall"));
    for (int i = 0; i < 8; ++i) gate->doorUpgrades.push_back(Object::Create("door"));
    // Applies the level and counts what is visible. The same objects serve for all cases, so
    // SetWallUpgrades must hide pieces as well as show them.
    const auto shown = [&] {
        gate->SetWallUpgrades();
        const auto count = [](const auto& objects) {
            return static_cast<int>(
                std::ranges::count_if(objects, [](const auto& object) { return object->Active(); }));
        };
        return std::pair(count(gate->upgradesArray), count(gate->doorUpgrades));
    };
    Player::WallLvl = 27;
    // Two door pieces go with each wall piece, and the step from three to four lies between levels
    // 27 and 28.
    EXPECT_EQ(shown(), std::pair(3, 6));
    Player::WallLvl = 28;
    EXPECT_EQ(shown(), std::pair(4, 8));

    MainController::worldScreen = WorldScreen::Attack;
    EnemyPrefsController::FactionSelected = Faction::Skeletons;
    // In an attack the enemy's strength decides and not the player's wall, and the door pieces
    // that were visible a moment ago must all be gone.
    for (const auto& [strength, count] : {std::pair(99, 0), {139, 2}, {140, 3}, {200, 4}}) {
        EnemyPrefsController::LevelPowerIndexSelected = strength;
        EXPECT_EQ(shown(), std::pair(count, 0));
    }
}

}  // namespace
}  // namespace vallum
