/*
 * Assembles the gate, the broken door, the ballista and the catapult from bare scene objects,
 * colliders, animation graphs and controllers. The builders wire a controller to children that
 * they have just made, so those must exist before the graph or the controller takes them. The two
 * engines are animated in code: a pose function moves one object as its clip progresses, and the
 * catapult's clip also raises the events for firing and reloading.
 */
#include "content/units/Mechanisms.h"

#include "battle/BattleLayer.h"
#include "battle/BattleTags.h"
#include "battle/CatapultController.h"
#include "battle/GateController.h"
#include "battle/TowerController.h"
#include "content/units/Effects.h"
#include "content/units/Missiles.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"

namespace vallum {
namespace {

/// The gate can be struck from this wide a front, its posts included.
const Vec3 kGateTrigger{1.2f, 3, 6};

constexpr float kBallistaRange = 16;
constexpr float kCatapultScatter = 1.6f;

// Maps the part of a clip from `start` to `end` onto `from` to `to`, eased. The poses below chain
// such spans, each beginning where the last one ended.
float Between(float from, float to, float start, float end, float progress, Ease ease) {
    return from + (to - from) * Eased(ease, InverseLerp(start, end, progress));
}

AnimationGraph BallistaGraph(Handle<Object> stock) {
    const auto recoil = [stock](Object&, float progress) {
        constexpr float kKick = -0.3f, kKicked = 0.12f;
        // The stock is placed anew from the progress alone, so its rest is the cradle's origin and
        // no drift builds up. At progress 0.06, half of the kick's time, OutQuad has done three
        // quarters of it: 0.225 back.
        stock->SetLocalPosition(kForward * (progress < kKicked
                                                ? Between(0, kKick, 0, kKicked, progress, Ease::OutQuad)
                                                : Between(kKick, 0, kKicked, 1, progress, Ease::InOutSine)));
    };
    return {{{.name = "Idle", .loops = true}, {.name = "Attack", .seconds = 0.7f, .pose = recoil}}};
}

AnimationGraph CatapultGraph(Handle<Object> arm) {
    static constexpr float kRest = -8, kStop = -88;
    static constexpr float kRelease = 0.085f, kStruck = 0.1f, kWinding = 0.3f, kWound = 0.9f;
    const auto turnTo = [arm](float degrees) { arm->SetLocalRotation(Euler(0, 0, degrees)); };
    const auto swing = [turnTo](Object&, float progress) {
        // InQuad gathers speed up to the stop. The release at 0.085 comes just before it: 0.85 of
        // the swing's time gives 0.7225 of the arc, so the boulder leaves at about -66 degrees.
        if (progress < kStruck) return turnTo(Between(kRest, kStop, 0, kStruck, progress, Ease::InQuad));
        if (progress >= kWinding) return turnTo(Between(kStop, kRest, kWinding, kWound, progress, Ease::InOutSine));
        const float shaken = InverseLerp(kStruck, kWinding, progress);
        // Three shrinking rebounds off the stop. The sine is zero at both ends of the span, so the
        // arm joins the swing and the winding at -88 without a jump; the first rebound peaks near
        // -76.
        turnTo(kStop + 14 * (1 - shaken) * std::abs(std::sin(shaken * 3 * kPi)));
    };
    // Idle has no pose, so the arm is laid at rest here, before the first shot.
    turnTo(kRest);
    return {
        {{.name = "Idle", .loops = true},
         {.name = "Shoot", .seconds = 2.2f, .events = {{kRelease, "FireBoulder"}, {0.95f, "Reload"}}, .pose = swing}}};
}

}  // namespace

GateController& AddGate(Object& gate, int gateLevel) {
    gate.SetTag(BattleTag::kGate);
    gate.Add<AudioSource>();
    gate.Add<BoxCollider>(kGateTrigger, kUp * (kGateTrigger.y / 2), BattleLayer::kGate).isTrigger = true;
    GateController& controller = gate.Add<GateController>();
    controller.gateLevel = gateLevel;
    controller.sfxOpenGate = Sound("battle/gate_open");
    controller.sfxDestroyGate = Sound("battle/gate_destroy");
    return controller;
}

void AddBrokenDoor(Object& door, const List<Object*>& pieces, float restingHeight) {
    BrokenDoorController& controller = door.Add<BrokenDoorController>();
    controller.forceExplosionFrom = -120;
    controller.forceExplosionTo = -260;
    controller.rigidBodiesArray.clear();

    Generator chance;
    for (Object* piece : pieces) {
        Body& body = piece->Add<Body>();
        body.useGravity = true;
        body.friction = 9;
        body.velocity = {0, chance.Range(0.5f, 1.5f), chance.Range(-0.8f, 0.8f)};
        body.angularVelocity = {0, chance.Range(-40.0f, 40.0f), chance.Range(125.0f, 145.0f)};
        // The sphere's radius is what sets the resting height, whichever way the piece has
        // tumbled. Debris meets the floor alone, so pieces pass through soldiers and one another.
        piece->Add<SphereCollider>(restingHeight, kZero, BattleLayer::kDebris);
        controller.rigidBodiesArray.push_back(body);
    }
    AddCrash(door.AddChild("crash", {0.6f, 0.6f, 0}), 1.8f, Color::Hex(0x8a5a32));
}

BallistaRig AddBallista(Object& tower, Vec3 pivot) {
    Object& ballista = tower.AddChild("ballista", pivot);
    // The controller lays the yaw pivot on its back; the mounts stand up again.
    const Quat upright = Euler(90, 0, 0);
    Object& yaw = ballista.AddChild("yaw");
    Object& swivel = yaw.AddChild("swivel");
    swivel.SetLocalRotation(upright);
    Object& pitch = yaw.AddChild("pitch");
    Object& cradle = pitch.AddChild("cradle");
    cradle.SetLocalRotation(upright);
    Object& stock = cradle.AddChild("stock");
    // The muzzle hangs on the cradle and not on the stock, so the recoil leaves it in place.
    Object& muzzle = cradle.AddChild("muzzle", kForward * 0.6f);
    // Lays the muzzle's x along the cradle's z, since a bolt sets out along its own x.
    muzzle.SetLocalRotation(Euler(0, -90, 0));

    ballista.Add<AudioSource>();
    ballista.Add<Animator>(BallistaGraph(stock));
    TowerController& controller = ballista.Add<TowerController>();
    controller.findTargetDistance = kBallistaRange;
    controller.speedRotationY = 90;
    controller.prefabVoltBig = Missiles::kBigBolt;
    controller.prefabVoltSmall = Missiles::kSmallBolt;
    controller.voltPosition = muzzle;
    controller.pivotYTransform = yaw;
    controller.pivotXTransform = pitch;
    controller.sfxShoot = Sound::Variants("battle/ballista");
    return {controller, swivel, stock};
}

CatapultRig AddCatapult(Object& catapult, Vec3 axle, float armLength) {
    Object& arm = catapult.AddChild("arm", axle);
    catapult.Add<AudioSource>();
    catapult.Add<Animator>(CatapultGraph(arm)).posesUndrawn = true;

    CatapultController& controller = catapult.Add<CatapultController>();
    controller.errorRadius = kCatapultScatter;
    controller.prefabBoulderBig = Missiles::kBigBoulder;
    controller.prefabBoulderSmall = Missiles::kSmallBoulder;
    // One object serves as the boulder's parent and as its position; as a child of the arm it
    // follows the swing.
    controller.transformParentBoulder = controller.boulderPosition = arm.AddChild("basket", {-armLength, 0.25f, 0});
    controller.sfxReload = Sound("battle/catapult_reload");
    controller.sfxShoot = Sound("battle/catapult_shoot");
    return {controller, arm};
}

}  // namespace vallum
