/*
 * Turns the designs read from the unit table into templates for cohorts, wall archers and
 * generals. A cohort's builder sets the cohort's own fields first and then adds its soldiers slot
 * by slot, since a soldier's bars depend on them. Each soldier gets a body and colliders at full
 * size, and a figure on a child that may be scaled without touching them. For the events that
 * clips raise, a small component beside the animator refers back to the soldier or archer.
 */
#include "content/units/Soldiers.h"

#include <fmt/format.h>

#include <map>

#include "battle/BattleLayer.h"
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/WallArcher.h"
#include "battle/WallGeneral.h"
#include "content/figures/Figures.h"
#include "content/units/Bars.h"
#include "content/units/Effects.h"
#include "content/units/Missiles.h"
#include "content/units/UnitTable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace vallum {
namespace {

constexpr std::string_view kHorse = "horse/bay";
/// Men and horses in the field are drawn smaller than the room they take, so that a crowd stays a crowd of people.
constexpr float kSizeInField = 0.86f;

/// Ranks and files from the middle, in the order in which a growing cohort fills them. The ranks of the table stand
/// further apart than a soldier looks ahead for obstacles, so that a cohort marches in order.
const Array<Vec2, Cohort::kMostSoldiers> kFormation{{{0.5f, -0.5f},
                                                     {0.5f, 0.5f},
                                                     {-0.5f, -0.5f},
                                                     {-0.5f, 0.5f},
                                                     {0.5f, 1.5f},
                                                     {0.5f, -1.5f},
                                                     {-0.5f, 1.5f},
                                                     {-0.5f, -1.5f}}};

/// The state machine that plays a figure's clips. `attackEvent` is what its "Attack" brings about.
std::shared_ptr<const AnimationGraph> GraphOf(std::string_view figure, const char* attackEvent = "HitEnemyMeelee") {
    // One graph per figure, shared by all that use it. The figure alone is the key, so every call
    // for a figure must pass the same `attackEvent`. The transparent comparison lets a string_view
    // be looked up without making a string.
    static std::map<std::string, std::shared_ptr<const AnimationGraph>, std::less<>> graphs;
    if (const auto known = graphs.find(figure); known != graphs.end()) return known->second;

    AnimationGraph graph;
    for (const FigureClipInfo& clip : FigureClips(figure)) {
        AnimationState state{.name = clip.name, .seconds = clip.seconds, .loops = clip.loops};
        // Shorter legs take quicker steps.
        if (clip.name == "Run" && !figure.starts_with("siege/")) state.seconds *= kSizeInField;
        // A moment of 0 or less means no event. In a clip other than "Attack", the moment is the
        // throw of a javelin.
        if (clip.moment > 0) state.events = {{clip.moment, clip.name == "Attack" ? attackEvent : "SpawnJavaline"}};
        if (clip.name == "Idle" || clip.name == "Run") state.offsetParameter = "RandomFrame";
        state.patient = clip.name == "Idle";
        state.terminal = clip.name == "Die";
        // One-shot clips fall back to Idle, but death has no next state.
        if (!state.loops && !state.terminal) state.next = "Idle";
        // Idle goes to the front wherever it stands among the clips, as in the graphs of the siege
        // engines; the rest keep their order.
        graph.states.insert(state.patient ? graph.states.begin() : graph.states.end(), std::move(state));
    }
    return graphs[std::string(figure)] = std::make_shared<const AnimationGraph>(std::move(graph));
}

// The figure gets a child of its own, so that callers can scale it through the animator's owner
// without changing the colliders, hand or bow on the parent.
Animator& AddAnimatedFigure(Object& parent, std::string_view figure, std::shared_ptr<const AnimationGraph> graph) {
    Object& sprite = parent.AddChild("sprite");
    Animator& animator = sprite.Add<Animator>(std::move(graph));
    AddFigure(sprite, figure);
    return animator;
}

List<Sound> Takes(const std::string& name) {
    return name.empty() ? List<Sound>() : Sound::Variants(name);
}

void BuildArcher(Object& root, const ArcherDesign& design) {
    root.Add<AudioSource>();
    WallArcher& archer = root.Add<WallArcher>();
    archer.isSiegeArcher = design.ridesElephant;
    archer.faction = design.faction;
    archer.maxRange = design.maxRange;
    archer.rateOfFire = design.rateOfFire;
    archer.timeArrowPerMeter = design.timeArrowPerMeter;
    archer.precisionRadiusError = design.precisionRadiusError;
    archer.prefabArrow = Missiles::kArrow;
    archer.sfxShoot = Sound::Variants("battle/bow");
    archer.rangedPositionTransform = root.AddChild("bow", {0.35f, 0.75f, 0});
    archer.myAnimator = AddAnimatedFigure(root, design.figure, GraphOf(design.figure, "SpawnArrow"));
    // Twenty of them share the wall walk with six towers.
    constexpr float kSizeOnWall = 0.88f;
    if (!design.ridesElephant) archer.myAnimator->Owner().SetLocalScale(Vec3(kSizeOnWall));
    archer.myAnimator->Owner().Add<WallArcherArrowSpawn>().wallArcherScript = archer;
}

void AddHowdah(Object& elephant, Cohort& cohort, const CohortDesign& design) {
    // An archer looks ahead at a yaw of 270 degrees, and behind at 90.
    Object& howdah = elephant.AddChild("howdah", kUp * kHowdahFloor);
    howdah.SetLocalRotation(Euler(0, 90, 0));
    for (int seat = 0; seat < design.archers.Count(); ++seat) {
        // The howdah's quarter turn makes its forward the elephant's x, so the first archer sits
        // 0.32 ahead and the second 0.12 behind. A third would share the second's seat.
        Object& archer = howdah.AddChild("archer", kForward * (seat == 0 ? 0.32f : -0.12f));
        // 90 and 270 add up to a full turn, so the archer faces as the elephant does.
        archer.SetLocalRotation(Euler(0, 270, 0));
        BuildArcher(archer, design.archers[seat]);
        cohort.elephantArchers.push_back(archer);
    }
}

void AddHorseTo(CohortSoldier& rider) {
    Object& horse = rider.Owner().AddChild("horse");
    rider.horseAnimator = horse.Add<Animator>(GraphOf(kHorse));
    horse.SetLocalScale(Vec3(kSizeInField));
    AddHorse(horse);
    rider.spriteHorseRandom = HorseCoats();
    // One entry for each coat, so that both lists can be indexed alike; all share the same graph.
    rider.animatorHorseRandom.assign(rider.spriteHorseRandom.size(), GraphOf(kHorse));
}

void AddBodyTo(CohortSoldier& soldier, const CohortDesign& design) {
    Object& object = soldier.Owner();
    Body& body = object.Add<Body>();
    body.keepsHeight = true;
    body.SetKinematic(design.type == CohortType::Siege);

    const Vec3 waist = kUp * (design.height / 2);
    // The capsule is the solid part, which other soldiers and the barriers stop. The box for the
    // reach is a trigger on a layer that meets nothing by itself.
    object.Add<CapsuleCollider>(design.radius, design.height, waist, BattleLayer::kSoldier);
    object.Add<BoxCollider>(Vec3(design.reach.x, design.height, design.reach.y), waist, BattleLayer::kInert).isTrigger =
        true;

    // A child, because missiles meet another layer than bodies do; its receiver refers back to the
    // soldier.
    Object& hitBox = object.AddChild("hitBox");
    hitBox.Add<CohortSoldierArrowReceiver>().soldierScript = soldier;
    soldier.arrowReceiverColider =
        hitBox.Add<BoxCollider>(design.hitBox, kUp * (design.hitBox.y / 2), BattleLayer::kHitBox);
    soldier.arrowReceiverColider->isTrigger = true;
}

CohortSoldier& AddSoldier(Cohort& cohort, const CohortDesign& design, Vec3 place) {
    Object& object = cohort.Owner().AddChild("soldier", place);
    CohortSoldier& soldier = object.Add<CohortSoldier>();
    object.Add<AudioSource>();
    AddBodyTo(soldier, design);

    if (design.horse) AddHorseTo(soldier);
    soldier.myAnimator = AddAnimatedFigure(object, design.figure, GraphOf(design.figure));
    // The drawn height: bars and the throwing hand follow it, while the colliders keep the full
    // one. A man of 2.0 is drawn 1.72 tall, with his hand at 1.38; siege units are drawn at full
    // size.
    const float size = design.type == CohortType::Siege ? 1 : kSizeInField, height = design.height * size;
    soldier.myAnimator->Owner().SetLocalScale(Vec3(size));
    soldier.myAnimator->Owner().Add<CohortSoldierAnimationActions>().cohortSoldierScript = soldier;
    if (!design.archers.empty()) AddHowdah(object, cohort, design);
    if (design.dust > 0) AddRunningDust(object, *soldier.myAnimator, design.dust);

    // Without a range the soldier gets neither a javelin nor a hand to throw it from.
    if (design.javalineRange > 0) {
        soldier.prefabJavaline = Missiles::kJavelin;
        soldier.rangedPositionTransform = object.AddChild("hand", {0.3f, height * 0.8f, 0});
    }

    // A hero's bar hangs on the cohort, other bars on the soldier. `isHeroe` has to be set before
    // this runs.
    if (cohort.isHeroe) {
        AddHeroBar(cohort.Owner(), soldier, height);
    } else {
        AddHealthBar(soldier, height, design.type == CohortType::Siege);
        if (design.armor > 0) AddArmorBar(soldier, height);
    }
    return soldier;
}

void BuildCohort(Object& root, const CohortDesign& design) {
    Cohort& cohort = root.Add<Cohort>();
    cohort.faction = design.faction;
    cohort.type = design.type;
    cohort.subType = design.subType;
    cohort.perk = design.perk;
    cohort.isHeroe = design.perk != HeroeType::None;
    cohort.isMounted = design.horse;
    cohort.moveSpeed = design.moveSpeed;
    cohort.findTargetDistance = design.findTargetDistance;
    cohort.safeDistance = design.safeDistance;
    cohort.destroyTime = design.destroyTime;
    cohort.statsDEF = design.armor;
    cohort.javalinesAmount = design.javalinesAmount;
    cohort.javalineRange = design.javalineRange;
    cohort.javalineReloadSpeed = design.javalineReloadSpeed;
    cohort.precisionRadiusError = design.precisionRadiusError;
    cohort.sfxAttackMelee = Takes(design.meleeSound);
    cohort.sfxAttackRanged = Takes(design.rangedSound);
    cohort.sfxDie = Takes(design.dieSound);
    cohort.sfxHorseGallop = Takes(design.gallopSound);
    cohort.sfxElephant = Takes(design.trumpetSound);

    cohort.soldiersArray.resize(design.soldiers);
    // The slot picks the place, so a design may not ask for more soldiers than kFormation holds.
    for (int slot = 0; slot < design.soldiers; ++slot) {
        // A lone soldier stands in the middle. With a spacing of {1, 2}, slot 0 of a larger cohort
        // stands at x 0.5, z -1.
        const Vec2 place = design.soldiers > 1 ? kFormation[slot] * design.spacing : Vec2(0);
        cohort.soldiersArray[slot] = AddSoldier(cohort, design, {place.x, 0, place.y});
    }
}

void BuildGeneral(Object& root, const std::string& figure) {
    WallGeneral& general = root.Add<WallGeneral>();
    general.mySpriteTransform = root.AddChild("stance");
    general.myAnimator = AddAnimatedFigure(*general.mySpriteTransform, figure, GraphOf(figure));
}

}  // namespace

void RegisterSoldiers() {
    const UnitTable table = UnitTable::Load();
    for (const CohortDesign& design : table.cohorts) {
        // The design is copied into the builder, because the table is gone once this function
        // returns.
        Template::Register(design.path, [design](Object& root) { BuildCohort(root, design); });
    }
    // Archers on elephants are not in this list; they come inside their cohort's design.
    for (const ArcherDesign& design : table.wallArchers) {
        Template::Register(design.path, [design](Object& root) { BuildArcher(root, design); });
    }
    for (int model = 0; model < table.generals; ++model) {
        Template::Register(fmt::format("Soldiers/General/General_{}", model),
                           [model](Object& root) { BuildGeneral(root, fmt::format("general/{}", model)); });
    }
}

}  // namespace vallum
