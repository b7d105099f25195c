/*
 * Loads, times and fires a catapult. `ShootBoulder` stores the target and starts the animation,
 * whose event calls `FireBoulder` to send off what lies in the basket; the "Reload" event then
 * fills it again. The reload counter runs apart from the animation, at a rate set by the level of
 * the side that owns the city.
 */
#include "battle/CatapultController.h"

#include "battle/ArrowBoulderBehaviour.h"
#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/MainController.h"
#include "data/Ammunition.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace vallum {
namespace {

namespace Enemy = EnemyPrefsController;
namespace Player = PlayerPrefsController;

constexpr int kSmallBoulders = 5;
constexpr float kHeapRadius = 0.15f;
// The height of the path's middle point itself, not a rise above the start.
constexpr float kArcHeight = 4;
constexpr float kSecondsPerUnit = 0.035f;

}  // namespace

void CatapultController::OnCreate() {
    timeReload = ConfigPrefsController::gameBalance.cooldownCatapult;
    Animator& animator = *Sibling<Animator>();
    animator.On("FireBoulder", {this, &CatapultController::FireBoulder});
    animator.On("Reload", {this, &CatapultController::Reload});
}

void CatapultController::OnFrame() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const int level = MainController::IsAtHome() ? Player::CatapultLvl : Enemy::CatapultLvl;
    // The rate grows in a straight line with the level: base 1, 0.1 per level and level 10 give 2,
    // so a `timeReload` of 8 fills in 4 seconds.
    const float rate =
        balance.cooldownCatapultBase + balance.cooldownCatapultBase * balance.cooldownCatapultPerLevel * level;
    timeReloadCounter = std::min(timeReloadCounter + Time::Delta() * rate, timeReload);
}

void CatapultController::SetInitialStatus() {
    BattleRules::RemoveUnearned(upgradesObject, {10, 25}, Player::CatapultLvl);
    Reload();
}

void CatapultController::Reload() {
    // Three callers may ask for a load, and this keeps a full basket from being filled twice.
    if (!boulders_.empty()) return;
    PlayBattleSound(*Sibling<AudioSource>(), sfxReload, AudioPrefsController::volumeBattleCatapultReload);

    const bool big = catapultSelected == CatapultAmmoType::Big;
    for (int i = 0; i < (big ? 1 : kSmallBoulders); ++i) {
        Vec3 position = boulderPosition->Position();
        // The first boulder lies exactly at the basket's point; the others are heaped around it, a
        // little lower.
        if (i > 0) {
            position += Vec3{Random::Range(-kHeapRadius, kHeapRadius), Random::Range(-0.16f, -0.08f),
                             Random::Range(-kHeapRadius, kHeapRadius)};
        }
        const Template& kind = big ? prefabBoulderBig : prefabBoulderSmall;
        boulders_.push_back(
            Instantiate(kind, position, kNoRotation, transformParentBoulder)->Get<ArrowBoulderBehaviour>());
    }
}

// The counter is not tested here, so the caller has to see that it has reached `timeReload`.
void CatapultController::ShootBoulder(Vec3 positionTarget) {
    // At a very high level it is ready again before its arm is back; an order never finds the basket empty.
    Reload();
    Sibling<Animator>()->SetTrigger("Shoot");
    timeReloadCounter = 0;
    positionTarget_ = positionTarget;
    PlayBattleSound(*Sibling<AudioSource>(), sfxShoot, AudioPrefsController::volumeBattleCatapultShoot);
}

void CatapultController::FireBoulder() {
    for (int i = 0; i < boulders_.Count(); ++i) {
        Vec3 target = positionTarget_;
        // The first boulder goes exactly to the target. The others scatter in a square, up to
        // `errorRadius` along x and z.
        if (i > 0)
            target += Vec3{Random::Range(-errorRadius, errorRadius), 0, Random::Range(-errorRadius, errorRadius)};
        const Vec3 start = boulders_[i]->Owner().Position();
        const Vec3 middle{(start.x + target.x) / 2, kArcHeight, (start.z + target.z) / 2};
        // Flight time follows the straight distance, not the arc: 40 units take 1.4 seconds.
        boulders_[i]->SetTarget(start, middle, target, Distance(target, start) * kSecondsPerUnit, BoulderDamage(),
                                catapultSelected);
    }
    // An emptied list is what lets the next `Reload` bring boulders.
    boulders_.clear();
}

float CatapultController::BoulderDamage() const {
    const Ammunition ammunition = Ammunition::Of(catapultSelected);
    // At home the ammunition supplies its own level; elsewhere the enemy's level for the selected
    // size is used.
    if (MainController::IsAtHome()) return ammunition.Damage(ammunition.level);
    return ammunition.BareDamage(catapultSelected == CatapultAmmoType::Big ? Enemy::CatapultAmmoBigLvl
                                                                           : Enemy::CatapultAmmoSmallLvl);
}

}  // namespace vallum
