/*
 * Runs a soldier's conduct as a state machine whose state is `status`. OnFrame calls
 * CheckSituation, which waits for a fight or a throw to end and otherwise, once per `syncTime`,
 * looks for an enemy and picks the next status. UpdateSituation then turns him, sets his velocity
 * and fires the animation. Contacts cut in between decisions and start a melee or an attack on the
 * gate. Siege units skip these decisions and are pushed along in OnPhysicsStep until they strike
 * the gate. Side, type and ranges are read from the cohort, so `cohortParent` has to be set before
 * the rest runs.
 */
#include "battle/CohortSoldier.h"

#include "battle/BattleLayer.h"
#include "battle/BattleTags.h"
#include "battle/Cohort.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "battle/Touch_Battle.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {
namespace {

using Status = CohortSoldierStatus;

/// A fight ends when the enemy is further away than this.
constexpr float kMeleeRange = 2;
/// How near to the gate an attacker must be who goes on touching it.
constexpr float kGateReach = 2;
/// Ranged soldiers feel safe this near to their own end of the field.
constexpr float kCoverDepth = 7;
// Measured in a straight line from the attackers' start, while `kCoverDepth` compares x alone.
constexpr float kCoverRadius = 10;
/// Defenders with nobody to fight stand between these distances from the field's end.
constexpr float kPostRear = 8;
constexpr float kPostFront = 1;

// The probes for obstacles are rays of this length, cast at this height above his position; the
// outer two run beside the middle one at `kProbeShift`.
constexpr float kProbeLength = 1.25f;
constexpr float kProbeHeight = 0.5f;
constexpr float kProbeShift = 0.2f;
constexpr float kSwerveDegrees = 70;

/// Siege units drift towards the road until they are this near to its middle.
constexpr float kRoadHalfWidth = 0.75f;
constexpr float kDriftSpeed = 0.5f;
constexpr float kElephantGap = 5;

// Turns about the vertical axis. Positive degrees lead to the side that the probes call left.
Vec3 Turned(Vec3 direction, float degrees) {
    return AngleAxis(degrees, kUp) * direction;
}

}  // namespace

// The strings have to match the event names in the animations letter for letter, odd spelling
// included, or no blow lands and no javelin leaves the hand.
void CohortSoldierAnimationActions::OnCreate() {
    Animator& animator = *Sibling<Animator>();
    animator.On("SpawnJavaline", {this, &CohortSoldierAnimationActions::SpawnJavaline});
    animator.On("HitEnemyMeelee", {this, &CohortSoldierAnimationActions::HitEnemyMeelee});
}

void CohortSoldier::OnCreate() {
    if (!cohortParent) cohortParent = Owner().GetAbove<Cohort>();
    mainController_ = Object::FindWithTag(BattleTag::kController)->Get<MainController>();
    audioSource_ = Sibling<AudioSource>();
    body_ = Sibling<Body>();
    colliderBox_ = Sibling<BoxCollider>();
    myColliderCapsule = Sibling<CapsuleCollider>();
    renderer_ = myAnimator->Sibling<SpriteRenderer>();
    if (horseAnimator) horseRenderer_ = horseAnimator->Sibling<SpriteRenderer>();
    if (transformHealth) rendererHealth_ = transformHealth->Get<SpriteRenderer>();

    // Rider and horse get the same random starting point, so that they keep step with each other
    // while neighbours differ. Siege units all start at 0.
    const float randomFrame = cohortParent->type == CohortType::Siege ? 0 : Random::Value();
    const Quat towardsCamera = Euler(0, MainController::IsAtHome() ? 340 : 20, 0);
    for (Animator* animator : {myAnimator.Get(), horseAnimator.Get()}) {
        if (!animator) continue;
        animator->SetFloat("RandomFrame", randomFrame);
        animator->Owner().SetLocalRotation(towardsCamera);
    }

    const bool rider = cohortParent->type == CohortType::Mixed && cohortParent->subType == CohortSubType::Mounted;
    if (rider && !animatorHorseRandom.empty()) {
        // One index picks both coat and gait, so `spriteHorseRandom` needs an entry for each one
        // in `animatorHorseRandom`.
        const int breed = Random::Range(0, animatorHorseRandom.Count());
        horseRenderer_->sprite = spriteHorseRandom[breed];
        horseAnimator->SetGraph(animatorHorseRandom[breed]);
    }
}

// One who was killed or fled has already left through RemoveBody, so this second call must find
// nothing to do.
void CohortSoldier::OnDestroy() {
    Roster::Leave(*this);
}

void CohortSoldier::InitializeCohort() {
    InitializeBars();
    if (cohortParent->type != CohortType::Siege) CheckSituation();
}

void CohortSoldier::JoinSide() {
    // One who is dead or has fled must not be listed again, and his box collider is already
    // destroyed.
    if (!InAction()) return;
    const bool attacker = IsAttacker();
    // Contacts and obstacle probes tell friend from foe by this tag, whereas missiles meet the
    // separate tag of the hit boxes.
    Owner().SetTag(attacker ? BattleTag::kAttacker : BattleTag::kDefender);
    colliderBox_->SetLayer(attacker ? BattleLayer::kAttackerReach : BattleLayer::kDefenderReach);

    const std::string_view hitBoxTag = attacker ? BattleTag::kAttackerHitBox : BattleTag::kDefenderHitBox;
    arrowReceiverColider->Owner().SetTag(hitBoxTag);
    for (BoxCollider* hitBox : extraArrowReceiverColider) hitBox->Owner().SetTag(hitBoxTag);
    Roster::Join(*this, cohortParent->stance);
}

bool CohortSoldier::IsAttacker() const {
    return cohortParent->stance == CohortStance::Attacker;
}

void CohortSoldier::OnFrame() {
    if (status == Status::Dead) return;
    if (status == Status::Flee) {
        // RemoveBody has destroyed his physics body, so velocity no longer carries him and he is
        // moved by hand, towards higher x whichever side he fought for.
        Owner().SetPosition(Position() + kRight * (moveSpeed * Time::Delta()));
        // He is out of the battle once he has run out of the picture.
        if (Position().x >= Touch_Battle::OutOfSightX()) cohortParent->SetDead(unitIndex);
        return;
    }
    if (cohortParent->type == CohortType::Siege) return;

    if (javalineReloadCounter > 0) javalineReloadCounter -= Time::Delta();
    if (MainController::worldScreen != WorldScreen::Attack) CheckSituation();
}

// Statuses that wait for something return early; the others reach the timer. A gate attack lasts
// until the gate's life is used up, and for siege units it does not end here at all. A throw ends
// when its animation event calls ShootJavaline, which sets Idle.
void CohortSoldier::CheckSituation() {
    if (!InAction()) return;
    if (status == Status::AttackingGate) {
        if (mainController_->gateLifeActual > 0 || cohortParent->type == CohortType::Siege) return;
        body_->SetKinematic(false);
        status = Status::Idle;
    } else if (status == Status::Fighting || status == Status::Shooting) {
        const bool inMelee = status == Status::Fighting && cohortParent->type == CohortType::Mixed;
        // The target is lost when its object is gone, or when it is dead or fleeing. Distance
        // counts in melee alone, so a mark that walks off does not break a throw already begun.
        const bool lost = !targetScript || !targetScript->InAction() ||
                          (inMelee && Distance(Position(), targetScript->Position()) > kMeleeRange);
        if (lost) UpdateSituation(Status::Idle);
        return;
    }

    checkSituationTimeCounter_ += Time::Delta();
    if (checkSituationTimeCounter_ < cohortParent->syncTime) return;
    checkSituationTimeCounter_ = 0;

    SearchEnemies();
    if (targetScript) {
        DecideAgainstTarget();
    } else if (statsHP > 0) {
        DecideAlone();
    }
}

void CohortSoldier::DecideAgainstTarget() {
    const Cohort& cohort = *cohortParent;
    const Vec3 position = Position();
    const float distance = Distance(position, targetScript->Position());
    const bool ranged = cohort.type == CohortType::Ranged;

    // A ranged soldier falls back from an enemy inside `safeDistance` unless he already has cover,
    // where he stands and shoots instead. With the gate at x = -20, a defender at -14 is covered,
    // as the limit is -13; one at -10 retreats.
    if (ranged && distance < cohort.safeDistance) {
        const bool covered = IsAttacker()
                                 ? Distance(position, cohort.WarfareStartTransform()->Position()) <= kCoverRadius ||
                                       position.x >= cohort.WarfareTransform()->Position().x + kCoverDepth
                                 : position.x <= cohort.GateTransform()->Position().x + kCoverDepth;
        if (!covered) return UpdateSituation(Status::Retreating);
    }

    // Ranged soldiers do not use up javelins, so for them range alone decides. When the target is
    // in range but the reload is still running, neither branch is taken and he keeps his present
    // status and velocity until a later decision.
    if (distance > cohort.javalineRange || (!ranged && javalinesAmount < 1)) {
        UpdateSituation(Status::Predating);
    } else if (javalineReloadCounter <= 0) {
        UpdateSituation(Status::Shooting);
    }
}

void CohortSoldier::DecideAlone() {
    const Cohort& cohort = *cohortParent;
    if (!IsAttacker()) {
        // With the field's end at x = 20, a defender at 10 is 10 short and advances, one at 15
        // stands idle, and one at 19.5 steps back. The band between the limits keeps him from
        // pacing to and fro.
        const float toEnd = cohort.WarfareTransform()->Position().x - Position().x;
        UpdateSituation(toEnd > kPostRear ? Status::Advancing : toEnd < kPostFront ? Status::Retreating : Status::Idle);
    } else if (cohort.type != CohortType::Ranged ||
               Distance(Position(), cohort.GateTransform()->Position()) > cohort.javalineRange) {
        UpdateSituation(Status::Advancing);
    } else if (javalineReloadCounter <= 0) {
        UpdateSituation(Status::ShootingGate);
    }
}

void CohortSoldier::SearchEnemies() {
    const Cohort& cohort = *cohortParent;
    const Vec3 position = Position();
    const float fieldStart = cohort.WarfareStartTransform()->Position().x;
    // An attacker who has not yet crossed the starting line, or a melee defender behind the gate,
    // gets no target and so walks on to the field through DecideAlone. Ranged defenders behind the
    // gate still look for enemies.
    const bool offField = IsAttacker()
                              ? position.x > fieldStart
                              : cohort.type == CohortType::Mixed && position.x < cohort.GateTransform()->Position().x;
    const CohortStance enemies = IsAttacker() ? CohortStance::Defender : CohortStance::Attacker;
    targetScript = offField ? nullptr : Roster::Nearest(enemies, position, cohort.findTargetDistance, fieldStart);
}

// Turns him first and changes status afterwards, because a retreat runs along the direction he
// faces. Predating requires a live `targetScript`; the other statuses do without one.
void CohortSoldier::UpdateSituation(Status newStatus) {
    const Cohort& cohort = *cohortParent;
    // Without a target, attackers look towards lower x and defenders towards higher. A defender at
    // x = 4 with an enemy at 9 gets 5 and faces higher x, or lower x when retreating. At exactly 0
    // he stays as he is.
    const float toTarget = targetScript ? targetScript->Position().x - Position().x : IsAttacker() ? -1 : 1;
    const bool away = newStatus == Status::Retreating;
    if (newStatus == Status::Flee) {
        Face(true);
    } else if (toTarget != 0) {
        Face((toTarget > 0) != away);
    }

    // Idle needs the body to switch off its kinematic state. When the body has been destroyed, the
    // request is dropped before `status` changes.
    if (newStatus == Status::Idle && !body_) return;
    status = newStatus;
    switch (status) {
        case Status::Idle:
            body_->SetKinematic(false);
            Halt();
            Animate("Idle", "Idle");
            break;
        case Status::Advancing:
            if (!IsAttacker()) {
                Walk(cohort.WarfareTransform()->Position() - Position());
            } else {
                // Once the gate has fallen there is nothing to aim for, so attackers go straight
                // on towards lower x.
                Walk(mainController_->gateLifeActual > 0 ? cohort.GateTransform()->Position() - Position() : -kRight);
            }
            cohort.PlaySoundHorseGallop(*audioSource_);
            break;
        case Status::Predating: Walk(targetScript->Position() - Position()); break;
        case Status::Retreating:
            // A retreat skips the obstacle probes of Walk and relies on Face having just turned
            // his back to the enemy.
            body_->velocity = Owner().Right() * moveSpeed;
            Animate("Run", "Run");
            break;
        case Status::Fighting:
        case Status::AttackingGate:
            // A kinematic body is not shoved about by the crowd while he fights. Idle undoes it,
            // as does CheckSituation when the gate falls, so a fight has to end by one of these
            // ways before he can walk.
            body_->SetKinematic(true);
            Animate("Attack", "Idle");
            break;
        case Status::Shooting:
        case Status::ShootingGate:
            Halt();
            Animate("Javaline", "Idle");
            break;
        case Status::Dead:
            Halt();
            Animate("Die", "Die");
            for (ParticleEmitter* effect : Owner().GetAllBelow<ParticleEmitter>()) effect->Owner().SetActive(false);
            break;
        case Status::Flee:
            Animate("Run", "Run");
            Instantiate("NewParticles/Surrender", Position() + kUp * 0.5f, Euler(-90, 0, 0), &Owner());
            break;
    }
}

void CohortSoldier::Face(bool towardsHigherX) {
    if ((Owner().Right().x > 0) == towardsHigherX) return;
    Owner().SetRotation(Euler(0, towardsHigherX ? 0 : 180, 0));
    RotationDamage();
}

void CohortSoldier::Animate(std::string_view own, std::string_view horse) {
    myAnimator->SetTrigger(own);
    if (horseAnimator) horseAnimator->SetTrigger(horse);
}

void CohortSoldier::Halt() {
    if (body_) body_->velocity = kZero;
}

// Sets a velocity that lasts until the next decision, so the way is probed once per call and not
// once per frame. Height is dropped first, which keeps a slope between him and his goal from
// slowing him.
void CohortSoldier::Walk(Vec3 direction) {
    direction = Normalized({direction.x, 0, direction.z});
    CheckObstaclesFront(direction);
    // Hemmed in, he stands still but keeps his status, so the next decision tries the way again.
    if (obstacleFront_ && obstacleLeft_ && obstacleRight_) {
        Halt();
        return Animate("Idle", "Idle");
    }
    // The left is preferred; the right is taken when the left is blocked.
    if (obstacleFront_) direction = Turned(direction, obstacleLeft_ ? -kSwerveDegrees : kSwerveDegrees);
    body_->velocity = direction * moveSpeed;
    Animate("Run", "Run");
}

void CohortSoldier::CheckObstaclesFront(Vec3 directionGo) {
    const Vec3 from = Position() + kUp * kProbeHeight, ahead = Normalized(directionGo);
    // This is at right angles to his way: heading (1, 0, 0) gives (0, 0, -0.2), so the three rays
    // cover a strip 0.4 wide.
    const Vec3 shift = Vec3(ahead.z, 0, -ahead.x) * kProbeShift;
    const auto sideBlocked = [&](float degrees) {
        return IsBlocked(from, Turned(ahead, degrees)) || IsBlocked(from, Turned(ahead, degrees / 2));
    };
    obstacleFront_ = IsBlocked(from, ahead) || IsBlocked(from + shift, ahead) || IsBlocked(from - shift, ahead);
    // The sides are probed only when the front is blocked, at 70 and 35 degrees, which saves up to
    // four rays on open ground.
    obstacleLeft_ = obstacleFront_ && sideBlocked(kSwerveDegrees);
    obstacleRight_ = obstacleFront_ && sideBlocked(-kSwerveDegrees);
}

bool CohortSoldier::IsBlocked(Vec3 from, Vec3 direction) const {
    constexpr auto kSolid = Physics::MaskOf(BattleLayer::kSoldier, BattleLayer::kBarrier);
    const auto hit = Physics::Raycast({from, direction}, kProbeLength, kSolid);
    if (!hit) return false;
    const Object& obstacle = hit->collider->Owner();
    if (&obstacle == &Owner()) return false;
    // Enemies do not count as obstacles: he has to walk into them, since contact is what starts
    // the melee.
    return obstacle.HasTag(IsAttacker() ? BattleTag::kAttacker : BattleTag::kDefender) ||
           obstacle.HasTag(BattleTag::kBarrier);
}

// Siege units move here by position, not by Walk, and so neither swerve nor search for enemies.
// After reaching the gate they stay there.
void CohortSoldier::OnPhysicsStep() {
    if (cohortParent->type != CohortType::Siege || !InAction() || status == Status::AttackingGate) return;
    if (!MainController::IsFighting()) return;

    if (cohortParent->IsElephant() && IsBehindElephant()) {
        // The exchange reports the former state, so trumpet and trigger fire once when he halts
        // and not at every step.
        if (std::exchange(siegeAlreadyAdvancing_, false)) {
            cohortParent->PlaySoundElephantTrump(*audioSource_);
            myAnimator->SetTrigger("Idle");
        }
        return;
    }
    if (!std::exchange(siegeAlreadyAdvancing_, true)) myAnimator->SetTrigger("Run");

    const Vec3 position = body_->Position();
    // At z = 2 he drifts back at -0.5 per second; at z = -0.4 he is near enough to the middle and
    // goes straight.
    const float drift = position.z < -kRoadHalfWidth ? kDriftSpeed : position.z > kRoadHalfWidth ? -kDriftSpeed : 0;
    body_->MovePosition(position + Vec3(-moveSpeed, 0, drift) * Time::kPhysicsStep);
}

bool CohortSoldier::IsBehindElephant() const {
    // Every elephant sets out from the same line, so its local x is how far it has come.
    const float own = Owner().LocalPosition().x;
    return std::ranges::any_of(Roster::ElephantsOf(CohortStance::Attacker), [&](const CohortSoldier* other) {
        // With his own x at 12, an elephant at 15 leads by 3 and holds him back, while one at 18
        // leaves room. A lead of 0 is ignored, so he does not wait for himself, nor do two abreast
        // wait for each other.
        const float lead = other->Owner().LocalPosition().x - own;
        return lead > 0 && lead < kElephantGap;
    });
}

void CohortSoldier::OnContactEnter(Collider& other) {
    const CohortType type = cohortParent->type;
    if (!InAction() || type == CohortType::Ranged) return;

    Object& touched = other.Owner();
    // An enemy comes before the gate, and touching a new one switches the target even in the
    // middle of a fight.
    if (type == CohortType::Mixed && touched.HasTag(IsAttacker() ? BattleTag::kDefender : BattleTag::kAttacker)) {
        SetMeeleeAttack(touched);
    } else if (touched.HasTag(BattleTag::kGate) && status != Status::AttackingGate && IsAttacker()) {
        SetGateAttack(touched);
    }
}

// Entering is reported once per touch. A man who was drawn into a melee while leaning on the gate
// needs this to go back to it afterwards.
void CohortSoldier::OnContactStay(Collider& other) {
    if (status == Status::Fighting || status == Status::AttackingGate || !InAction()) return;
    const Cohort& cohort = *cohortParent;
    if (cohort.type != CohortType::Mixed || !IsAttacker() || !cohort.GateTransform()) return;
    if (other.Owner().HasTag(BattleTag::kGate) && Position().x <= cohort.GateTransform()->Position().x + kGateReach) {
        SetGateAttack(other.Owner());
    }
}

void CohortSoldier::SetMeeleeAttack(Object& targetObject) {
    // Target and gate exclude each other, because HitEnemyMeelee strikes the soldier whenever both
    // are set. The new one is stored before UpdateSituation, which faces him towards it.
    gateScript = nullptr;
    targetScript = targetObject.Get<CohortSoldier>();
    UpdateSituation(Status::Fighting);
}

void CohortSoldier::SetGateAttack(Object& gateObject) {
    targetScript = nullptr;
    gateScript = gateObject.Get<GateController>();
    UpdateSituation(Status::AttackingGate);
}

}  // namespace vallum
