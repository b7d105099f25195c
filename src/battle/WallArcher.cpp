/*
 * Runs an archer as a two-state loop. While idle he counts down his reload, searches for a target
 * at intervals and, once loaded, checks that the target still fights within range before he draws.
 * The attack state then waits for the animator: its event passes through WallArcherArrowSpawn to
 * SpawnArrow, which creates the arrow and returns him to idle. The reload is refilled on each
 * return to idle, so the drawing time comes on top of it.
 */
#include "battle/WallArcher.h"

#include "battle/ArrowBehaviour.h"
#include "battle/BattleRules.h"
#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "battle/UpgradesController.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace vallum {
namespace {

namespace Config = ConfigPrefsController;
namespace Player = PlayerPrefsController;

/// How far ahead of a walking enemy he aims, and how far behind his mark the arrow would come down.
constexpr float kLead = 1;
constexpr float kOvershoot = 1.5f;
// Height of the arc's middle point above the point of release.
constexpr float kArcRise = 1;

}  // namespace

void WallArcherArrowSpawn::OnCreate() {
    // The handler goes through wallArcherScript without a check, so that handle must be set before
    // the animation first fires its event.
    Sibling<Animator>()->On("SpawnArrow", {this, &WallArcherArrowSpawn::SpawnArrow});
}

void WallArcher::OnCreate() {
    myAnimator->SetFloat("RandomFrame", Random::Value());
    // Starting with a full counter puts the first search one whole interval after creation, half a
    // second by default.
    timeToCheckSituationCounter_ = timeToCheckSituationFlag;
    if (MainController::worldScreen == WorldScreen::Attack) Owner().SetLocalRotation(Euler(0, 40, 0));
}

// Attack strength is worked out once here, so levels gained later do not reach an archer who
// already stands. Faction is tested before isSiegeArcher, so a siege archer set to Humans would
// get the player's values.
void WallArcher::OnStart() {
    const GameBalance& balance = Config::gameBalance;
    const auto atLevel = [&](int level) {
        return balance.unitStats_Roman_Archer_AttackBase + balance.unitStats_Roman_Archer_AttackPerLevel * level;
    };
    if (faction == Faction::Humans) {
        archerATK = atLevel(Player::ArchersLvl);
        // The technology adds a share of the levelled attack: 10 with 0.1 per level at level 2
        // gives 10 + 10 * 0.1 * 2 = 12. The range grows in place by the same pattern, so running
        // this twice would compound it.
        archerATK += archerATK * balance.generalBaseArchersDamagePerLevel * Player::GeneralTechBase_ArchersDamage;
        maxRange += maxRange * balance.generalBaseArchersRangePerLevel * Player::GeneralTechBase_ArchersRange;
    } else if (isSiegeArcher) {
        archerATK =
            Config::GetUnitsBarbarianAttack(CohortType::Siege, CohortSubType::Javaline, Player::playerWave(), 1);
    } else {
        archerATK = atLevel(EnemyPrefsController::ArchersLvl);
    }
}

void WallArcher::OnFrame() {
    // The reload stands still during a draw. If the target disappears before the arrow is loosed,
    // the draw is broken off and a full reload begins.
    if (actualAction == WallArcherAction::Attack) {
        if (!targetScript) SetAction(WallArcherAction::Idle);
        return;
    }

    rateOfFireCounter_ -= Time::Delta();
    if (!targetScript) {
        timeToCheckSituationCounter_ -= Time::Delta();
        if (timeToCheckSituationCounter_ > 0) return;
        timeToCheckSituationCounter_ = timeToCheckSituationFlag;
        FindTarget();
    } else if (rateOfFireCounter_ <= 0) {
        // The target was chosen before the reload ended, so it may have left the range or the
        // fight since. In that case he pays another full reload and looks for a new one at once.
        const float distance = Distance(targetScript->Position(), rangedPositionTransform->Position());
        if (targetScript->InAction() && distance <= maxRange) return SetAction(WallArcherAction::Attack);
        SetAction(WallArcherAction::Idle);
        FindTarget();
    }
}

void WallArcher::SetAction(WallArcherAction action) {
    actualAction = action;
    if (action == WallArcherAction::Idle) {
        rateOfFireCounter_ = rateOfFire;
        return myAnimator->SetTrigger("Idle");
    }
    myAnimator->SetTrigger("Attack");
    if (isSiegeArcher && targetScript) {
        // A siege archer faces squarely along the x axis, towards the side his target is on. Other
        // archers keep the rotation they were given.
        const bool behind = targetScript->Position().x > rangedPositionTransform->Position().x;
        Owner().SetLocalRotation(Euler(0, behind ? 90 : 270, 0));
    }
}

void WallArcher::FindTarget() {
    const CohortStance enemies = isSiegeArcher ? CohortStance::Defender : CohortStance::Attacker;
    targetScript = Roster::Nearest(enemies, rangedPositionTransform->Position(), maxRange);
}

// Called by the animation event, not by OnFrame, so the target's position is read at the moment of
// release.
void WallArcher::SpawnArrow() {
    // A target that was removed in this very frame leaves nothing to shoot at.
    if (targetScript) {
        const Vec3 start = rangedPositionTransform->Position() + ArrowBehaviour::kReleaseOffset;
        const CohortSoldierStatus status = targetScript->status;
        Vec3 mark = targetScript->Position();
        // Walking targets move towards lower x, so the aim is shifted that way to meet them.
        if (status == CohortSoldierStatus::Advancing || status == CohortSoldierStatus::Predating) mark.x -= kLead;
        mark.x += Random::Range(-precisionRadiusError, precisionRadiusError);
        mark.z += Random::Range(-precisionRadiusError, precisionRadiusError);

        // The mark is extended along the horizontal part of the flight only, so the end keeps the
        // mark's height. From (0, 5, 0) to (12, 0, 0) the direction is about (0.92, -0.38, 0), and
        // the end lies near (13.4, 0, 0).
        const Vec3 end = mark + Normalized(mark - start) * Vec3(kOvershoot, 0, kOvershoot);
        const Vec3 middle{(start.x + end.x) / 2, start.y + kArcRise, (start.z + end.z) / 2};
        // Flight time follows the distance to the target itself, without lead, scatter or
        // overshoot.
        const float seconds = Distance(targetScript->Position(), start) * timeArrowPerMeter;
        const std::string_view tag = isSiegeArcher ? BattleTag::kAttackerJavelin : BattleTag::kWallArrow;
        ArrowBehaviour::Create(prefabArrow, start, end - start, tag)
            .SetTarget(middle, end, seconds, ArrowDamage(), targetScript);
        PlaySoundShoot();
    }
    // With a living target this is the only way out of the attack state within the class, so it
    // must run on every event.
    SetAction(WallArcherAction::Idle);
}

// Evaluated for each arrow, so a bonus that starts in mid-battle counts from the next shot. The
// boost multiplies the upgraded value: 10 with an extra 0.5 and a boost of 2 gives (10 + 5) * 2 =
// 30.
float WallArcher::ArrowDamage() const {
    float damage = archerATK;
    if (faction != Faction::Humans) return damage;
    if (UpgradesController::isExtraDamageActive) damage += damage * UpgradesController::extraDamageAmount;
    if (Config::IsBoostActivated(BoostType::DAMAGE)) damage *= BattleRules::BoostModifier(BoostType::DAMAGE);
    return damage;
}

void WallArcher::PlaySoundShoot() const {
    PlayBattleSound(*Sibling<AudioSource>(), sfxShoot, AudioPrefsController::volumeBattleWallArrow, probSound);
}

}  // namespace vallum
