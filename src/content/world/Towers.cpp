/*
 * Registers the templates for towers, the player's and the foreign ones, and for the catapult. A
 * tower template fills in a TowerPlan; AddTower then picks the builder for its shape, models the
 * tower as fixed scenery and sets a ballista on top whose stock and ornaments are moving parts.
 * The deck of each shape ends exactly at the plan's height, because the ballista's post starts
 * there. Upgrade ornaments are handed to the controllers as lists, so the order in which they are
 * added matters.
 */
#include "battle/CatapultController.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "content/units/Mechanisms.h"
#include "content/world/Battlefield.h"
#include "content/world/Masonry.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

using namespace Materials;

constexpr float kTowerWidth = 1.4f;
constexpr float kDeckWidth = 1.6f;
// From the deck up to the point where the ballista is hung; its post stops 0.1 short of that.
constexpr float kBallistaHeight = 0.6f;
// Given to the rig and also used by the frame for its rope, so that the arm turns where the rope
// is drawn.
const Vec3 kCatapultAxle{0.25f, 0.5f, 0};
constexpr float kCatapultArm = 1.35f;

enum class Shape { Scaffold, Square, Round };

struct TowerPlan {
    std::string name;
    Masonry style;
    Shape shape;
    float height;
    // Read by the square tower alone, for the flare under its deck.
    bool gilded = false;
};

/// Low enough not to hide the archers behind it.
float HeightOver(const Masonry& wall) {
    // The lower limit takes over when the walk lies below 0.98. A walk at 0.9 would give 1.62 and
    // is raised to 1.7, while one at 1.5 gives 2.22.
    constexpr float kAboveWalk = 0.72f, kLeastHeight = 1.7f;
    return std::max(wall.altitude + Battlefield::kWalkHeight + kAboveWalk, kLeastHeight);
}

void BuildScaffold(MeshBuilder m, const TowerPlan& plan) {
    const float half = kTowerWidth / 2 - 0.05f, top = plan.height;
    // Each turn draws one corner post, so the four sides together make four posts with none
    // doubled. The posts and the planks rise above the deck and serve as its railing.
    for (int side = 0; side < 4; ++side) {
        const MeshBuilder face = m.Turned(side * 90.0f).Inked(0.8f);
        face.Cylinder({half, 0, -half}, 0.11f, top + 0.42f, kDarkWood, 6);
        face.Beam({-half, top * 0.3f, -half}, {half, top - 0.2f, -half}, 0.08f, kWood);
        face.Beam({half, top * 0.3f, -half}, {-half, top - 0.2f, -half}, 0.08f, kWood);
        face.Box({0, top - 0.15f, -half - 0.06f}, {kTowerWidth, 0.4f, 0.07f}, Planks(kWood));
    }
    m.Box({0, top - 0.1f, 0}, {kTowerWidth, 0.1f, kTowerWidth}, plan.style.floor);
    Props::RoundShield(m.At({0, top + 0.02f, -half - 0.1f}), 0.22f, plan.style.cloth);
}

void BuildSquareTower(MeshBuilder m, const TowerPlan& plan) {
    const Masonry& style = plan.style;
    const float top = plan.height;
    // The layers are stacked to end at the plan's height: the flare runs from top - 0.3 to top -
    // 0.12, the trim on to top - 0.01, and the floor fills the last 0.01. Change one and its
    // neighbours have to follow.
    m.Box(kZero, {kTowerWidth, top - 0.2f, kTowerWidth}, style.body);
    m.Taper(kZero, Vec2(kTowerWidth + 0.26f), Vec2(kTowerWidth + 0.05f), top * (style.IsTimber() ? 0.36f : 0.22f),
            style.footing);
    m.Taper({0, top - 0.3f, 0}, Vec2(kTowerWidth), Vec2(kDeckWidth), 0.18f,
            plan.gilded ? kGold : style.trim.Shaded(0.9f));
    m.Box({0, top - 0.12f, 0}, {kDeckWidth + 0.04f, 0.11f, kDeckWidth + 0.04f}, style.trim);
    m.Inked(0).Box({0, top - 0.01f, 0}, {kDeckWidth - 0.2f, 0.01f, kDeckWidth - 0.2f}, style.floor.Shaded(1.1f));
    for (int side = 0; side < 4; ++side) {
        // Sides that meet at a corner differ by a hair, so that their faces never coincide.
        const MeshBuilder face = m.Turned(side * 90.0f)
                                     .At({0, top, 0.11f - kDeckWidth / 2})
                                     .Scaled({side % 2 ? 0.99f : 1, side % 2 ? 0.69f : 0.7f, 1});
        BuildParapet(face, style, kDeckWidth);
    }
    if (style.parapet == Parapet::Merlons) {
        // Wider than the body by 0.02, so the band stands 0.01 proud on each side instead of
        // sharing its faces.
        m.Inked(0).Box({0, top * 0.45f, 0}, {kTowerWidth + 0.02f, 0.16f, kTowerWidth + 0.02f}, Ashlar(kBrick));
    }
    // The shield looks to -z and the opening to the field, since AddTower keeps the model in line
    // with the world however the tower is turned.
    Props::RoundShield(m.At({0, top - 0.42f, -kTowerWidth / 2 - 0.06f}), 0.24f, style.cloth);
    Props::ArchedPanel(Props::Fieldward(m), {0, top - 0.95f, -kTowerWidth / 2 - 0.02f}, {0.34f, 0.52f}, kOpening);
}

void BuildRoundTower(MeshBuilder m, const TowerPlan& plan) {
    constexpr int kSides = 10;
    const Masonry& style = plan.style;
    const float top = plan.height;
    // The body already narrows behind the footing, which leaves a small ledge. With top at 2 the
    // footing ends at radius 0.88, where the body has shrunk to about 0.86.
    m.Lathe(kZero, {{1.02f, 0}, {0.88f, top * 0.25f}}, style.footing, kSides);
    m.Lathe(kZero, {{0.88f, 0}, {0.8f, top - 0.25f}}, style.body, kSides);
    m.Lathe({0, top - 0.32f, 0}, {{0.8f, 0}, {0.98f, 0.2f}, {0.98f, 0.31f}}, style.trim, kSides);
    m.Inked(0).Cylinder({0, top - 0.01f, 0}, 0.84f, 0.01f, style.floor.Shaded(1.1f), kSides);
    for (int side = 0; side < kSides; ++side) {
        const MeshBuilder merlon = m.Turned(side * 360.0f / kSides).At({0, top, -0.84f}).Inked(0.8f);
        merlon.Taper(kZero, {0.36f, 0.18f}, {0.16f, 0.16f}, 0.34f, style.body);
    }
    // Side 8 of 10 stands at 288 degrees, which is -72, so the banner hangs right below a merlon,
    // close to the direction of the field.
    Props::Banner(m.Turned(-72).At({0, top - 0.36f, -0.82f}), {0.5f, 1}, style.cloth);
}

// A ballista shoots along z. Its bow is large and dark, so that it reads among the battlements.
const Vec3 kBowRoot{0.1f, 0.08f, 0.5f}, kBowElbow{0.58f, 0.08f, 0.4f}, kBowTip{0.98f, 0.08f, 0.02f};

// The given model draws the +x half only; the other half is its mirror image. Parts that cross the
// middle belong outside it, or they are drawn twice.
void OnBothSides(MeshBuilder m, const Model& half) {
    for (const float side : {-1, 1}) half(m.Scaled({side, 1, 1}));
}

void BuildBallistaStock(MeshBuilder m) {
    m = m.Inked(1.2f);
    m.Box({0, -0.08f, -0.05f}, {0.2f, 0.17f, 1.5f}, kWood);
    m.Beam({-0.24f, 0, -0.68f}, {0.24f, 0, -0.68f}, 0.13f, kDarkWood);
    OnBothSides(m, [](MeshBuilder half) {
        half.Beam(kBowRoot, kBowElbow, 0.15f, kDarkWood);
        half.Beam(kBowElbow, kBowTip, 0.11f, kDarkWood);
        // Both halves of the string end in the middle at z = -0.5, where the bolt begins, so the
        // bow looks drawn.
        half.Line(kBowTip, {0, 0.12f, -0.5f}, kOpening);
    });
    m.Inked(2.5f).Line({0, 0.13f, -0.5f}, {0, 0.13f, 0.8f}, kRope);
    // The turn lays the taper's upward axis along +z, which makes the bolt's head point the way it
    // flies.
    m.At({0, 0.13f, 0.76f})
        .Turned({90, 0, 0})
        .Inked(0.8f)
        .Taper(kZero, Vec2(0.17f), Vec2(0), 0.32f, kMarble.Shaded(0.9f));
}

void BallistaSprings(MeshBuilder m) {
    OnBothSides(m, [](MeshBuilder half) { half.Box({0.22f, -0.12f, 0.48f}, {0.16f, 0.36f, 0.2f}, kRope); });
}

/// White, to be tinted in the colour of its people.
void BallistaPaint(MeshBuilder m) {
    // Slightly thicker than the wooden beam between the same two points (0.17 against 0.15), so it
    // covers the wood entirely. Move the bow's points and this follows.
    OnBothSides(m, [](MeshBuilder half) { half.Beam(kBowRoot, kBowElbow, 0.17f, Color::White()); });
}

void BallistaIron(MeshBuilder m) {
    for (const float z : {-0.45f, -0.05f}) m.Inked(0.6f).Box({0, -0.1f, z}, {0.23f, 0.21f, 0.12f}, kIron);
}

void BallistaGold(MeshBuilder m) {
    // Runs 2% past the tip, so that the end of the wooden beam is covered as well.
    OnBothSides(m, [](MeshBuilder half) { half.Beam(kBowElbow, kBowTip * 1.02f, 0.13f, kGold); });
}

/// The builder turns a tower by `yaw`, which the model undoes. `mirror` is -1 for one that is seen from +z.
void AddTower(Object& root, const TowerPlan& plan, float yaw, float mirror) {
    AddScenery(root, plan.name, [=](MeshBuilder m) {
        // Turning by -yaw cancels the object's own turn: one raised at 90 degrees gets a model at
        // -90. The mirroring lies inside that turn and so flips the model along the world's z.
        m = FrontsOnly(m.Turned(-yaw).Scaled({1, 1, mirror}));
        (plan.shape == Shape::Scaffold ? BuildScaffold
         : plan.shape == Shape::Square ? BuildSquareTower
                                       : BuildRoundTower)(m, plan);
        m.Inked(0.8f).Lathe(kUp * plan.height, {{0.3f, 0}, {0.12f, 0.14f}, {0.1f, kBallistaHeight - 0.1f}}, kDarkWood,
                            6);
    });
    const BallistaRig rig = AddBallista(root, kUp * (plan.height + kBallistaHeight));

    AddMovingPart(rig.stock, "ballista/stock", BuildBallistaStock);
    // The position in this list is the index in upgradesObject. The names hold no plan, because
    // the ornaments are alike on all towers.
    for (const Model ornament : {BallistaSprings, BallistaPaint, BallistaIron, BallistaGold}) {
        List<Handle<Object>>& ornaments = rig.controller.upgradesObject;
        ornaments.push_back(AddMovingPart(rig.stock, "ballista/ornament" + std::to_string(ornaments.size()), ornament));
    }
    // Index 1 is BallistaPaint, the white one. Its colour is set on the renderer rather than in
    // the model, so reordering the list above would tint the wrong ornament.
    rig.controller.upgradesObject[1]->Get<MeshRenderer>()->color = plan.style.cloth;
}

void BuildCatapultFrame(MeshBuilder m) {
    m = m.Inked(0.9f);
    for (const float z : {-0.45f, 0.45f}) {
        m.Box({-0.1f, 0.24f, z}, {2.2f, 0.18f, 0.16f}, kWood.Shaded(1.2f));
        m.Box({0.5f, 0.4f, z}, {0.16f, 0.9f, 0.14f}, kWood.Shaded(1.2f));
        m.Beam({0.95f, 0.4f, z}, {0.55f, 1.15f, z}, 0.1f, kDarkWood);
        // At 0.45 * 1.32 = 0.594 the wheels clear the side beams, whose outer faces lie at 0.53.
        // Their height equals their radius, so they rest on the ground.
        for (const float x : {-0.8f, 0.7f}) Props::Wheel(m.At({x, 0.28f, z * 1.32f}), 0.28f);
    }
    for (const float x : {-1.1f, 0.9f}) m.Box({x, 0.26f, 0}, {0.14f, 0.14f, 0.9f}, kDarkWood);
    m.Box({0.5f, 1.2f, 0}, {0.18f, 0.16f, 1.15f}, kDarkWood);
    m.Rod({0.42f, 1.26f, -0.22f}, {0.42f, 1.26f, 0.22f}, 0.14f, kRope);
    m.Rod(kCatapultAxle - kForward * 0.4f, kCatapultAxle + kForward * 0.4f, 0.15f, kRope);
}

// Modelled lying towards -x with the axle at the origin, so that turning the part swings it about
// the axle. The bucket sits at the arm length that the rig was given.
void BuildCatapultArm(MeshBuilder m) {
    m.Beam({0.12f, 0, 0}, {-kCatapultArm + 0.15f, 0, 0}, 0.14f, kWood.Shaded(1.3f));
    m.Taper({-kCatapultArm, -0.12f, 0}, Vec2(0.3f), Vec2(0.55f), 0.2f, kWood);
    // A thin dark square at the level of the bucket's rim (-0.12 + 0.2 = 0.08), smaller than the
    // rim, makes it look hollow.
    m.Box({-kCatapultArm, 0.08f, 0}, {0.42f, 0.005f, 0.42f}, kOpening);
}

void AddCatapultModel(Object& root) {
    const CatapultRig rig = AddCatapult(root, kCatapultAxle, kCatapultArm);
    AddScenery(root, "catapult/frame", BuildCatapultFrame);
    AddMovingPart(rig.arm, "catapult/arm", BuildCatapultArm);
    const Model armour = [](MeshBuilder m) {
        for (const float side : {-1, 1})
            Props::RoundShield(m.Scaled({1, 1, side}).At({0.5f, 0.8f, -0.53f}), 0.26f, kGold.Shaded(0.75f));
    };
    const Model standards = [](MeshBuilder m) {
        for (const float z : {-0.48f, 0.48f}) Props::Flag(m.At({0.5f, 1.36f, z}).Scaled(0.7f), 0.9f, kGold);
    };
    // The armour is upgrade 0 and the standards are upgrade 1.
    rig.controller.upgradesObject = {AddScenery(root, "catapult/armour", armour),
                                     AddScenery(root, "catapult/standards", standards)};
}

}  // namespace

void RegisterTowers() {
    // Goes by the same index as kFactionNames and Masonry::Foreign.
    constexpr Shape kForeignShapes[] = {Shape::Square, Shape::Scaffold, Shape::Round, Shape::Round};

    for (int model = 0; model < 4; ++model) {
        const std::string number = std::to_string(model), faction = kFactionNames[model];
        Template::Register("Towers/Tower_" + number, [=](Object& root) {
            // An old tower may stand in a newer wall, and is then raised with it.
            const auto field = Inject<UpgradesController>();
            // Asked for each time a tower is raised, not at registration, since the wall's level
            // can change in between. Without a controller the tower's own level counts. Tower 1 in
            // a wall of level 3 is called tower1/3: it keeps the style of level 1 but takes the
            // height for level 3, and the name carries both because the model depends on both.
            const int wall = field ? std::max(field->wallLvl, model) : model;
            const Shape shape = model == 0 ? Shape::Scaffold : Shape::Square;
            AddTower(root,
                     {"tower" + number + "/" + std::to_string(wall), Masonry::Roman(model), shape,
                      HeightOver(Masonry::Roman(wall)), model == 3},
                     -90, 1);
        });

        const Masonry style = Masonry::Foreign(model);
        // Nothing here depends on the state of the game, so one plan made at registration serves
        // every tower of that faction.
        const TowerPlan foreign{"tower" + faction, style, kForeignShapes[model], HeightOver(style)};
        Template::Register("TowersEnemy/Tower_" + faction + "_0",
                           [=](Object& root) { AddTower(root, foreign, 90, -1); });
    }
    Template::Register("Catapults/Catapult_0", AddCatapultModel);
}

}  // namespace vallum
