/*
 * Aims a tower's ballista and looses its bolts. Each frame turns the two pivots towards the held
 * target, while the search for the nearest attacker in the Roster runs only once every syncTime
 * seconds. ShootVolt is separate from aiming: it fires along whatever direction the pivots have
 * reached, with ammunition chosen by ballistaSelected.
 */
#include "battle/TowerController.h"

#include "battle/ArrowVoltBehaviour.h"
#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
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

constexpr int kSmallBolts = 5;
constexpr float kScatterDegrees = 3;
constexpr float kAimHeight = 0.1f;

/// From one angle towards another, the shorter way round and by `limit` at most.
float TurnTowards(float from, float to, float limit) {
    // The remainder lies between -180 and 180, which picks the shorter way: from 350 to 10 it is
    // 20, and with a limit of 1 the result is 351.
    return from + Clamp(std::remainder(to - from, 360.0f), -limit, limit);
}

Vec3 AnglesTo(const Object& pivot, Vec3 mark) {
    return EulerAngles(LookRotation(mark - pivot.Position()));
}

}  // namespace

void TowerController::OnCreate() {
    constexpr float kTowardsField = 90;
    pivotYTransform->SetRotation(Euler(-90, kTowardsField, 0));
}

void TowerController::SetInitialStatus() {
    BattleRules::RemoveUnearned(upgradesObject, {10, 25, 50, 75}, PlayerPrefsController::TowerLvl);
}

void TowerController::OnFrame() {
    CheckSituation();
    AimTarget();
}

void TowerController::CheckSituation() {
    checkSituationTimeCounter_ += Time::Delta();
    if (checkSituationTimeCounter_ < syncTime) return;
    checkSituationTimeCounter_ = 0;
    SearchEnemies();
}

void TowerController::SearchEnemies() {
    const CohortSoldier* nearest = Roster::Nearest(CohortStance::Attacker, Owner().Position(), findTargetDistance);
    // With nobody in range the target is emptied, and AimTarget then leaves the ballista as it
    // stands.
    targetObject_ = nearest ? &nearest->Owner() : nullptr;
}

void TowerController::AimTarget() {
    if (!targetObject_) return;
    const Vec3 mark = targetObject_->Position() + kUp * kAimHeight;
    const Vec3 wanted = AnglesTo(*pivotYTransform, mark);

    // The yaw pivot lies on its back, where Euler angles cannot tell yaw from roll; its right axis can.
    const Vec3 right = pivotYTransform->Right();
    // Turned by a yaw, the right axis is (cos, 0, -sin), hence the minus sign. At the starting yaw
    // of 90 it is (0, 0, -1), which gives 90 again.
    const float yaw = std::atan2(-right.z, right.x) * kRadToDeg;
    pivotYTransform->SetRotation(Euler(-90, TurnTowards(yaw, wanted.y, speedRotationY * Time::Delta()), 0));

    const float pitch = TurnTowards(wanted.x, AnglesTo(*pivotXTransform, mark).x, speedRotationX * Time::Delta());
    pivotXTransform->SetLocalRotation(Euler(pitch, 0, 0));
}

void TowerController::ShootVolt() {
    const bool big = ballistaSelected == TowerAmmoType::Big;
    for (int i = 0; i < (big ? 1 : kSmallBolts); ++i) {
        Object& object = *Instantiate(big ? prefabVoltBig : prefabVoltSmall, voltPosition);
        if (!big) {
            const float yaw = Random::Range(-kScatterDegrees, kScatterDegrees);
            const float roll = Random::Range(-kScatterDegrees, kScatterDegrees);
            // Bolts fly along their right axis, so yaw and roll spread them; a turn about x would
            // only spin them in place.
            object.SetLocalRotation(Euler(0, yaw, roll));
        }
        ArrowVoltBehaviour& bolt = *object.Get<ArrowVoltBehaviour>();
        // Each small bolt carries the full damage of its ammunition, not a fifth of it, and has it
        // before the flight starts.
        bolt.arrowATK = BoltDamage();
        bolt.StartShoot(ballistaSelected);
    }
    Sibling<Animator>()->SetTrigger("Attack");
    PlayBattleSound(*Sibling<AudioSource>(), sfxShoot, AudioPrefsController::volumeBattleTowerShoot);
}

float TowerController::BoltDamage() const {
    namespace Enemy = EnemyPrefsController;
    const Ammunition ammunition = Ammunition::Of(ballistaSelected);
    // At home the player's own ammunition level counts; in an invasion the tower is the enemy's,
    // so his level for the selected size goes into the bare damage.
    if (MainController::IsAtHome()) return ammunition.Damage(ammunition.level);
    return ammunition.BareDamage(ballistaSelected == TowerAmmoType::Big ? Enemy::TowerAmmoBigLvl
                                                                        : Enemy::TowerAmmoSmallLvl);
}

}  // namespace vallum
