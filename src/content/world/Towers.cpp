#include "battle/CatapultController.h"
#include "battle/TowerController.h"
#include "content/units/Mechanisms.h"
#include "content/world/Battlefield.h"
#include "content/world/Masonry.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

using namespace Materials;

constexpr float kTowerWidth = 1.5f;
constexpr float kDeckWidth = 1.72f;
constexpr float kBallistaHeight = 0.62f;
const Vec3 kCatapultAxle{0.25f, 0.5f, 0};
constexpr float kCatapultArm = 1.35f;

enum class Shape { Scaffold, Square, Round };

struct TowerPlan {
    std::string name;
    Masonry style;
    Shape shape;
    float height;
    bool gilded = false;
};

void BuildScaffold(MeshBuilder m, const TowerPlan& plan) {
    const float half = kTowerWidth / 2 - 0.05f, top = plan.height;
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
    m.Box(kZero, {kTowerWidth, top - 0.2f, kTowerWidth}, style.body);
    m.Taper(kZero, Vec2(kTowerWidth + 0.26f), Vec2(kTowerWidth + 0.05f), top * (style.IsTimber() ? 0.36f : 0.22f),
            style.footing);
    m.Taper({0, top - 0.3f, 0}, Vec2(kTowerWidth), Vec2(kDeckWidth), 0.18f,
            plan.gilded ? kGold : style.trim.Shaded(0.9f));
    m.Box({0, top - 0.12f, 0}, {kDeckWidth + 0.04f, 0.11f, kDeckWidth + 0.04f}, style.trim);
    m.Inked(0).Box({0, top - 0.01f, 0}, {kDeckWidth - 0.2f, 0.01f, kDeckWidth - 0.2f}, Planks(kWood.Shaded(1.2f)));
    for (int side = 0; side < 4; ++side) {
        // Sides that meet at a corner differ by a hair, so that their faces never coincide.
        const MeshBuilder face = m.Turned(side * 90.0f)
                                     .At({0, top, 0.11f - kDeckWidth / 2})
                                     .Scaled({side % 2 ? 0.99f : 1, side % 2 ? 0.79f : 0.8f, 1});
        BuildParapet(face, style, kDeckWidth);
    }
    const float visible = std::min(1.2f, top * 0.36f);
    Props::Banner(m.At({0, top - 0.34f, -kTowerWidth / 2}), {0.62f, visible}, style.cloth);
    for (const float share : {0.36f, 0.66f}) {
        Props::ArchedPanel(Props::Fieldward(m), {0, top * share, -kTowerWidth / 2 - 0.02f}, {0.3f, 0.45f}, kOpening);
    }
}

void BuildRoundTower(MeshBuilder m, const TowerPlan& plan) {
    constexpr int kSides = 10;
    const Masonry& style = plan.style;
    const float top = plan.height;
    m.Lathe(kZero, {{1.02f, 0}, {0.88f, top * 0.25f}}, style.footing, kSides);
    m.Lathe(kZero, {{0.88f, 0}, {0.8f, top - 0.25f}}, style.body, kSides);
    m.Lathe({0, top - 0.32f, 0}, {{0.8f, 0}, {0.98f, 0.2f}, {0.98f, 0.31f}}, style.trim, kSides);
    m.Inked(0).Cylinder({0, top - 0.01f, 0}, 0.84f, 0.01f, Planks(kWood.Shaded(1.2f)), kSides);
    for (int side = 0; side < kSides; ++side) {
        const MeshBuilder merlon = m.Turned(side * 360.0f / kSides).At({0, top, -0.84f}).Inked(0.8f);
        merlon.Taper(kZero, {0.36f, 0.18f}, {0.16f, 0.16f}, 0.34f, style.body);
    }
    Props::Banner(m.At({0, top - 0.36f, -0.8f}), {0.5f, 0.8f}, style.cloth);
}

void BuildBallistaStock(MeshBuilder m) {
    m = m.Inked(0.8f);
    m.Box({0, -0.06f, -0.05f}, {0.15f, 0.12f, 1.35f}, kWood.Shaded(1.1f));
    m.Box({0, -0.16f, 0.35f}, {0.56f, 0.32f, 0.13f}, kDarkWood);
    m.Rod({-0.2f, 0, -0.62f}, {0.2f, 0, -0.62f}, 0.06f, kIron, 5);
    for (const float side : {-1, 1}) {
        const Vec3 elbow(side * 0.52f, 0.03f, 0.27f), tip(side * 0.76f, 0.03f, 0.02f);
        m.Cylinder({side * 0.2f, -0.2f, 0.37f}, 0.085f, 0.42f, kRope, 6);
        m.Beam({side * 0.2f, 0.03f, 0.37f}, elbow, 0.09f, kWood);
        m.Beam(elbow, tip, 0.07f, kWood);
        m.Inked(1.1f).Line(tip, {0, 0.08f, -0.45f}, kMarble);
    }
    m.Rod({0, 0.09f, -0.45f}, {0, 0.09f, 0.7f}, 0.025f, kRope, 4);
    m.At({0, 0.09f, 0.68f}).Turned({90, 0, 0}).Cone(kZero, 0.07f, 0.22f, kMarble.Shaded(0.85f), 4);
}

void BallistaIron(MeshBuilder m) {
    for (const float side : {-1, 1}) m.Inked(0.6f).Cylinder({side * 0.2f, 0.2f, 0.37f}, 0.11f, 0.07f, kIron, 6);
}

void BallistaShields(MeshBuilder m) {
    for (const float side : {-1, 1})
        m.At({side * 0.3f, -0.24f, 0.48f}).Turned(side * 18).Inked(0.8f).Box(kZero, {0.32f, 0.44f, 0.04f}, kCrimson);
}

void BallistaPennant(MeshBuilder m) {
    Props::Flag(m.At({0, 0, -0.68f}).Turned(-90).Scaled(0.55f), 1.15f, kCrimson);
}

void BallistaGold(MeshBuilder m) {
    for (const float side : {-1, 1}) {
        m.Inked(0.6f).Beam({side * 0.52f, 0.03f, 0.27f}, {side * 0.8f, 0.03f, -0.02f}, 0.1f, kGold);
        m.Inked(0.6f).Cone({side * 0.2f, 0.27f, 0.37f}, 0.09f, 0.16f, kGold, 6);
    }
}

/// The builder turns a tower by `yaw`, which the model undoes. `mirror` is -1 for one that is seen from +z.
void AddTower(Object& root, const TowerPlan& plan, float yaw, float mirror) {
    AddScenery(root, plan.name, [=](MeshBuilder m) {
        m = m.Turned(-yaw).Scaled({1, 1, mirror});
        (plan.shape == Shape::Scaffold ? BuildScaffold
         : plan.shape == Shape::Square ? BuildSquareTower
                                       : BuildRoundTower)(m, plan);
        m.Inked(0.8f).Lathe(kUp * plan.height, {{0.3f, 0}, {0.12f, 0.14f}, {0.1f, kBallistaHeight - 0.1f}}, kDarkWood,
                            6);
    });
    const BallistaRig rig = AddBallista(root, kUp * (plan.height + kBallistaHeight));
    AddMovingPart(rig.stock, "ballista/stock", BuildBallistaStock);
    for (const Model ornament : {BallistaIron, BallistaShields, BallistaPennant, BallistaGold}) {
        List<Handle<Object>>& ornaments = rig.controller.upgradesObject;
        ornaments.push_back(AddMovingPart(rig.stock, "ballista/ornament" + std::to_string(ornaments.size()), ornament));
    }
}

void BuildCatapultFrame(MeshBuilder m) {
    m = m.Inked(0.9f);
    for (const float z : {-0.45f, 0.45f}) {
        m.Box({-0.1f, 0.24f, z}, {2.2f, 0.18f, 0.16f}, kWood);
        m.Box({0.5f, 0.4f, z}, {0.16f, 0.9f, 0.14f}, kWood);
        m.Beam({0.95f, 0.4f, z}, {0.55f, 1.15f, z}, 0.1f, kDarkWood);
        for (const float x : {-0.8f, 0.7f}) Props::Wheel(m.At({x, 0.28f, z * 1.32f}), 0.28f);
    }
    for (const float x : {-1.1f, 0.9f}) m.Box({x, 0.26f, 0}, {0.14f, 0.14f, 0.9f}, kDarkWood);
    m.Box({0.5f, 1.2f, 0}, {0.18f, 0.16f, 1.15f}, kDarkWood);
    m.Rod({0.42f, 1.26f, -0.22f}, {0.42f, 1.26f, 0.22f}, 0.14f, kRope);
    m.Rod(kCatapultAxle - kForward * 0.4f, kCatapultAxle + kForward * 0.4f, 0.15f, kRope);
}

void BuildCatapultArm(MeshBuilder m) {
    m.Beam({0.12f, 0, 0}, {-kCatapultArm + 0.15f, 0, 0}, 0.13f, kWood.Shaded(1.15f));
    m.Lathe({-kCatapultArm, -0.12f, 0}, {{0.15f, 0}, {0.3f, 0.2f}}, kDarkWood);
    m.Inked(0).Cylinder({-kCatapultArm, 0.08f, 0}, 0.24f, 0.005f, kOpening);
}

void AddCatapultModel(Object& root) {
    const CatapultRig rig = AddCatapult(root, kCatapultAxle, kCatapultArm);
    AddScenery(root, "catapult/frame", BuildCatapultFrame);
    AddMovingPart(rig.arm, "catapult/arm", BuildCatapultArm);
    const Model armour = [](MeshBuilder m) {
        for (const float side : {-1, 1})
            Props::RoundShield(m.Scaled({1, 1, side}).At({0.5f, 0.8f, -0.53f}), 0.26f, kCrimson);
    };
    const Model standards = [](MeshBuilder m) {
        for (const float z : {-0.48f, 0.48f}) Props::Flag(m.At({0.5f, 1.36f, z}).Scaled(0.7f), 0.9f, kGold);
    };
    rig.controller.upgradesObject = {AddScenery(root, "catapult/armour", armour),
                                     AddScenery(root, "catapult/standards", standards)};
}

}  // namespace

void RegisterTowers() {
    constexpr float kRomanHeights[] = {1.9f, 2.3f, 2.8f, 3.35f};
    constexpr Shape kForeignShapes[] = {Shape::Square, Shape::Scaffold, Shape::Round, Shape::Round};
    constexpr float kAboveWalk = 1.1f;
    for (int model = 0; model < 4; ++model) {
        const std::string number = std::to_string(model), faction = kFactionNames[model];
        const TowerPlan roman{"tower" + number, Masonry::Roman(model), model == 0 ? Shape::Scaffold : Shape::Square,
                              kRomanHeights[model], model == 3};
        Template::Register("Towers/Tower_" + number, [=](Object& root) { AddTower(root, roman, -90, 1); });

        const Masonry style = Masonry::Foreign(model);
        const TowerPlan foreign{"tower" + faction, style, kForeignShapes[model],
                                style.altitude + Battlefield::kWalkHeight + kAboveWalk};
        Template::Register("TowersEnemy/Tower_" + faction + "_0",
                           [=](Object& root) { AddTower(root, foreign, 90, -1); });
    }
    Template::Register("Catapults/Catapult_0", AddCatapultModel);
}

}  // namespace vallum
