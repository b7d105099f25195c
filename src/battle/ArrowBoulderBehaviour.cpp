/*
 * Carries a catapult's boulder from the basket to the ground and spreads its damage there.
 * Contacts count only after `SetTarget` and only with the floor, and the first one sticks the
 * boulder, blasts, then raises an explosion that lives until the boulder is destroyed.
 */
#include "battle/ArrowBoulderBehaviour.h"

#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "data/AudioPrefsController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace vallum {

void ArrowBoulderBehaviour::SetTarget(Vec3 initialPosition, Vec3 middlePosition, Vec3 finalPosition, float timeArrow,
                                      float damage, CatapultAmmoType ammoType) {
    // Still a child of the basket, it would be carried along by the arm during its flight.
    Owner().SetParent(nullptr);
    arrowATK = damage;
    ammoType_ = ammoType;
    isShooted_ = true;
    Tweens::MoveAlong(Owner(), {initialPosition, middlePosition - kForward, middlePosition + kForward, finalPosition},
                      timeArrow);
}

void ArrowBoulderBehaviour::OnContactEnter(Collider& other) {
    if (!isShooted_ || IsStucked() || !other.Owner().HasTag(BattleTag::kFloor)) return;
    Stick();
    // The blast is measured where the boulder touched, before `Settle` moves it down to height 0.
    CheckRadiusEffectCollision(ammoType_ == CatapultAmmoType::Big);
    Owner().SetParent(&other.Owner());
    explosion_ = Settle();
}

void ArrowBoulderBehaviour::CheckRadiusEffectCollision(bool isBonusSiege) {
    if (MainController::IsAtHome()) {
        Blast(Armies().cohortsEnemyArray, isBonusSiege);
    } else if (MainController::worldScreen == WorldScreen::AttackStarted) {
        // Away from home the catapult belongs to the enemy, so the player's cohorts are the ones
        // hurt. On other screens nobody is wounded, but the sound is still asked for.
        Blast(Armies().cohortsFriendArray, isBonusSiege);
    }
    PlayBattleSound(*Sibling<AudioSource>(), sfxHit, AudioPrefsController::volumeBattleBoulderHitGround);
}

}  // namespace vallum
