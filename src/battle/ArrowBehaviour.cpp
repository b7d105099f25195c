/*
 * Flies a missile along a tweened curve and settles what its first valid contact does. A missile
 * is made with a tag, then sent off with a path, a time and a damage, and from there frames and
 * contacts drive it. Its tag picks the targets, and once it is stuck further contacts are ignored.
 */
#include "battle/ArrowBehaviour.h"

#include "battle/BattleTags.h"
#include "battle/CohortSoldier.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kDipDegrees = -30;
constexpr float kTrailGap = 0.25f;
// Seconds between sticking and the removal of the trail.
constexpr float kTrailOutlives = 1;

}  // namespace

ArrowBehaviour& ArrowBehaviour::Create(const Template& kind, Vec3 position, Vec3 heading, std::string_view tag) {
    const Vec3 angles = EulerAngles(LookRotation(heading));
    Object& object = *Instantiate(kind, position, Euler(angles.x, angles.y - 90, 270));
    object.SetTag(tag);
    return *object.Get<ArrowBehaviour>();
}

void ArrowBehaviour::SetTarget(Vec3 middlePosition, Vec3 finalPosition, float timeArrow, float damage,
                               CohortSoldier* wallArcherTarget) {
    arrowATK = damage;
    wallArcherTarget_ = wallArcherTarget;
    trail.Begin(Owner().Position());
    Tweens::MoveAlong(Owner(), {Owner().Position(), middlePosition, middlePosition, finalPosition}, timeArrow);
    // The turn is given twice the flight time, so a flight of 0.5 s lands halfway through a turn
    // of 1 s. A path whose middle and end share the same x gets no turn.
    if (finalPosition.x != middlePosition.x) Tweens::RotateAroundLocal(Owner(), kForward, kDipDegrees, 2 * timeArrow);
}

void ArrowBehaviour::OnFrame() {
    if (!MainController::IsFighting()) return Destroy(Owner());
    Linger();
    // The line is destroyed before the stuck missile is, so it has to be tested each frame.
    if (trail.line) trail.Follow(Owner().Position() - Owner().Up() * kTrailGap, Owner().Position());
}

// The ground is tested first because it stops a missile with any tag. Tags other than the gate's
// and the attackers' fall through to the last line and seek attackers.
bool ArrowBehaviour::StopsAt(const Object& touched) const {
    if (touched.HasTag(BattleTag::kFloor)) return true;
    if (Owner().HasTag(BattleTag::kGateJavelin)) return touched.HasTag(BattleTag::kGate);
    const bool attackers = Owner().HasTag(BattleTag::kAttackerJavelin);
    return touched.HasTag(attackers ? BattleTag::kDefenderHitBox : BattleTag::kAttackerHitBox);
}

void ArrowBehaviour::OnContactEnter(Collider& other) {
    Object& touched = other.Owner();
    if (IsStucked() || !StopsAt(touched)) return;
    Stick();
    // As a child of what it hit, the missile moves along with it.
    Owner().SetParent(&touched);
    CallAfter(kTrailOutlives, {this, &ArrowBehaviour::DestroyLineRenderer});

    if (touched.HasTag(BattleTag::kGate)) {
        Destroy(Owner());
        touched.Get<GateController>()->Hitted(arrowATK);
    } else if (!touched.HasTag(BattleTag::kFloor)) {
        // Someone hit on the way takes the damage himself, and `wallArcherTarget_` is then left
        // alone.
        Strike(touched, arrowATK);
    } else if (wallArcherTarget_) {
        wallArcherTarget_->Hitted(arrowATK);
    }
}

void ArrowBehaviour::DestroyLineRenderer() {
    DestroyNow(trail.line);
}

}  // namespace vallum
