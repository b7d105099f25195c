/*
 * Registers the templates for walls with their gates and for the pieces of broken doors. AddWall
 * turns a WallPlan into one large fixed model, separate ornaments that the gate controller holds
 * as upgrades, and two door leaves whose own ornaments hang from them and so swing along. The
 * builders work in wall space; Placed and Standing turn their results towards the field and mirror
 * them where needed. A style with altitude 0 is an earthen rampart, and several builders have a
 * branch of their own for it.
 */
#include "battle/GateController.h"
#include "content/units/Mechanisms.h"
#include "content/world/Battlefield.h"
#include "content/world/Masonry.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/scene/Template.h"

// Walls are modelled with the gate at the origin, running along x, with the field towards -z.

namespace vallum {
namespace {

using namespace Materials;
using Battlefield::kGateHalfWidth;

/// Of the stretches between the towers, which stand back a little.
constexpr float kFront = -0.2f;
// The rear face as a depth behind the gate. It comes from the battlefield's own numbers, so the
// model follows when they change.
const float kBack = Battlefield::kGate.x - Battlefield::kWallBack;
constexpr float kGateFront = -0.5f;
// The door stands 0.12 behind the gatehouse's front. In the world's axes this becomes x =
// -kDoorPlane, which is where the leaves and the broken pieces are put.
constexpr float kDoorPlane = -0.38f;
// The bays begin exactly here on both sides.
constexpr float kGatehouseHalf = 2.05f;
constexpr float kBay = 3.5f;
/// So many bays run towards the camera, and away from it.
constexpr int kNearBays = 6, kFarBays = 13;
/// The middles of the stretches between the towers.
constexpr float kStretches[] = {-11.4f, -7.8f, -4.35f, 4.35f, 7.8f, 11.4f, 14.8f};

float WalkHeight(const Masonry& style) {
    return style.altitude + Battlefield::kWalkHeight;
}

// The highest point of the opening. Leaves, door ornaments, portcullis and broken pieces all
// measure from it, so they fit each other at any gatehouse height.
float DoorHeight(const Masonry& style) {
    return style.gatehouseHeight - (style.IsTimber() ? 0.3f : 0.4f);
}

// An exact comparison: the slightest altitude makes a built wall with trim and a parapet.
bool IsRampart(const Masonry& style) {
    return style.altitude == 0;
}

void BuildBay(MeshBuilder m, const Masonry& style) {
    const float walk = WalkHeight(style), depth = kBack - kFront, middle = (kFront + kBack) / 2;
    if (IsRampart(style)) {
        // The bank is moved back by 0.4 and its foot widened by 0.6, so the foot begins at kFront
        // + 0.1, just behind the row of stakes.
        m.Inked(0).Taper({0, 0, middle + 0.4f}, {kBay, depth + 0.6f}, {kBay, depth - 0.5f}, walk - 0.06f, style.body);
        m.Box({0, walk - 0.06f, middle + 0.05f}, {kBay, 0.06f, depth - 0.3f}, style.floor);
        // The half step puts the outer stakes at -1.604 and 1.604 in a bay of 3.5. The gap across
        // the seam to the next bay then equals the others, 0.29.
        for (int i = 0; i < 12; ++i)
            BuildStake(m.At({kBay * ((i + 0.5f) / 12 - 0.5f), 0, kFront - 0.02f}), walk + 0.27f);
        return;
    }
    // From here up the layers meet without gaps: the trim fills walk - 0.12 to walk - 0.01 and the
    // floor ends at the walk's height, where the parapet starts.
    m.Box({0, 0, middle}, {kBay, walk - 0.1f, depth}, style.body);
    m.Taper({0, 0, middle}, {kBay, depth + 0.3f}, {kBay, depth + 0.06f}, walk * (style.IsTimber() ? 0.45f : 0.26f),
            style.footing);
    if (style.parapet == Parapet::Merlons)
        m.Inked(0).Box({0, walk * 0.62f, middle}, {kBay, 0.16f, depth + 0.02f}, Ashlar(kBrick));
    m.Box({0, walk - 0.12f, middle}, {kBay, 0.11f, depth + 0.14f}, style.trim);
    m.Inked(0).Box({0, walk - 0.01f, middle}, {kBay, 0.01f, depth - 0.12f}, style.floor);
    // Logs run on from bay to bay without a break. Other parapets are 0.26 shorter and leave a gap
    // at each seam.
    BuildParapet(m.At({0, walk, kFront + 0.07f}), style, kBay - (style.parapet == Parapet::Logs ? 0 : 0.26f));
    for (int i = 0; i < 6; ++i) {
        // The blocks are 0.15 high and start at walk - 0.27, so they end right under the trim.
        m.Inked(0.6f).Box({kBay * ((i + 0.5f) / 6 - 0.5f), walk - 0.27f, kFront - 0.03f}, {0.14f, 0.15f, 0.1f},
                          style.trim);
    }
}

void BuildGatehouse(MeshBuilder m, const Masonry& style) {
    const float top = style.gatehouseHeight, depth = kBack - kGateFront, middle = (kGateFront + kBack) / 2;
    // The piers fill what the opening leaves of the gatehouse's half width, which must therefore
    // exceed the gate's.
    const float pier = kGatehouseHalf - kGateHalfWidth, door = DoorHeight(style);
    if (IsRampart(style)) {
        for (const float side : {-1, 1})
            BuildStake(m.At({side * (kGateHalfWidth + 0.2f), 0, kDoorPlane}), top + 0.45f, 0.23f);
        for (const float side : {-1, 1}) {
            for (const float z : {-0.12f, 0.1f}) BuildStake(m.At({side * 1.95f, 0, z}), WalkHeight(style) + 0.6f);
        }
        Props::Flag(m.At({kGateHalfWidth + 0.2f, top + 0.3f, kDoorPlane}).Turned(90), 0.85f, style.cloth);
        m.Rod({-2.2f, top - 0.15f, kDoorPlane}, {2.2f, top - 0.15f, kDoorPlane}, 0.13f, kDarkWood);
        // The general's lookout.
        const Vec3 general = Battlefield::kGenerals[0] - Battlefield::kGate;
        // Converts a place in the world to wall space: along the wall is the world's z, and depth
        // is minus its x. The platform's upper face lies at general.y, so that the general stands
        // on it.
        m.Box({general.z, 0, -general.x}, {0.95f, general.y - 0.08f, 0.95f}, Planks(kDarkWood));
        m.Box({general.z, general.y - 0.08f, -general.x}, {1.15f, 0.08f, 1.15f}, style.floor);
        return;
    }
    for (const float side : {-1, 1})
        m.Box({side * (kGateHalfWidth + pier / 2), 0, middle}, {pier, top - 0.1f, depth}, style.body);
    if (style.IsTimber()) {
        // A little wider and deeper than the piers, so that no faces coincide where they overlap.
        m.Box({0, door, middle}, {2 * kGatehouseHalf + 0.1f, top - door - 0.1f, depth + 0.08f}, Planks(kDarkWood));
    } else {
        // The curve starts 0.8 below the door's height and rises by 0.8, so its crown meets that
        // height. A gatehouse of 3 has its door at 2.6, the spring at 1.8 and masonry up to 2.9.
        Props::Arch(m.At({0, 0, middle}), {kGateHalfWidth, door - 0.8f, 0.8f, top - 0.1f, depth}, style.body,
                    style.trim);
    }
    m.Box({0, top - 0.13f, middle}, {2 * kGatehouseHalf + 0.16f, 0.12f, depth + 0.16f}, style.trim);
    m.Inked(0).Box({0, top - 0.01f, middle}, {2 * kGatehouseHalf - 0.1f, 0.01f, depth - 0.1f}, style.floor);
    BuildParapet(m.At({0, top, kGateFront + 0.06f}), style, 2 * kGatehouseHalf);
}

void BuildWall(MeshBuilder m, const Masonry& style) {
    BuildGatehouse(m, style);
    // Negative bays run from the gatehouse's left edge, the others from its right. Bay -1 is
    // centred at -2.05 - 1.75 = -3.8 and bay 0 at 3.8. The wall thus reaches from -23.05 to 47.55,
    // with the long side away from the camera.
    for (int bay = -kNearBays; bay < kFarBays; ++bay) {
        const float start = bay < 0 ? -kGatehouseHalf : kGatehouseHalf;
        BuildBay(m.At({start + (bay + 0.5f) * kBay, 0, 0}), style);
    }
}

/// One leaf, from its hinge along +x.
void BuildLeaf(MeshBuilder m, const Masonry& style) {
    // A rampart's gate has a crossbar instead of a lintel, and the shorter leaf stays below it.
    const float height = DoorHeight(style) - (IsRampart(style) ? 0.25f : 0);
    // Narrower than half the gate by 0.02, which keeps the two leaves from touching in the middle.
    m.Box({kGateHalfWidth / 2, 0.02f, 0}, {kGateHalfWidth - 0.02f, height, 0.12f}, Planks(style.door.Shaded(1.15f)));
    for (const float x : {0.07f, kGateHalfWidth - 0.1f})
        m.Box({x, 0.02f, 0}, {0.14f, height, 0.16f}, style.door.Shaded(0.75f));
    // Thinner than the uprights (0.15 against 0.16), so the faces differ where the two overlap.
    m.Box({kGateHalfWidth / 2, 0.02f, 0}, {kGateHalfWidth - 0.3f, 0.16f, 0.15f}, style.door.Shaded(0.75f));
}

// What a wall gains as it is upgraded.
using Ornament = void (*)(MeshBuilder, const Masonry&);

void Banners(MeshBuilder m, const Masonry& style) {
    const float top = WalkHeight(style) + (IsRampart(style) ? 0.05f : -0.1f);
    // The length is cut so that the lower edge stays at least 0.15 above the ground. Hung at 1.2 a
    // banner is 1.05 long; hung at 2 it has the full 1.6 and ends at 0.4.
    for (const float x : kStretches)
        Props::Banner(m.At({x, top, kFront - 0.17f}), {0.8f, std::min(top - 0.15f, 1.6f)}, style.cloth);
}

void Shields(MeshBuilder m, const Masonry& style) {
    for (const float x : kStretches) {
        // Leaves room for a banner on the same stretch: its half width of 0.4 and the shield's
        // radius of 0.22 make 0.62, less than 0.68.
        for (const float side : {-0.68f, 0.68f}) {
            Props::RoundShield(m.At({x + side, WalkHeight(style) - 0.1f, kFront - 0.1f}), 0.22f, style.cloth);
        }
    }
}

void Flags(MeshBuilder m, const Masonry& style) {
    for (const float x : {-1.5f, 1.5f})
        Props::Flag(m.At({x, style.gatehouseHeight, kBack - 0.1f}).Turned(90), 1.3f, style.cloth);
    for (const float x : {-11.4f, 11.4f, 14.8f, 18.2f})
        Props::Flag(m.At({x, WalkHeight(style), kBack - 0.1f}).Turned(90), 1.3f, style.cloth);
}

// Takes the style only to fit the Ornament signature. The negative turn leans the stakes towards
// the field, and the row starts at 3.6 to keep the way to the gate open.
void Spikes(MeshBuilder m, const Masonry&) {
    for (float x = 3.6f; x < 22; x += 0.55f) {
        for (const float side : {-1, 1})
            BuildStake(m.At({side * x, -0.05f, kFront - 0.25f}).Turned({-48, 0, 0}), 0.8f, 0.055f);
    }
}

void Crest(MeshBuilder m, const Masonry& style) {
    Props::RoundShield(m.At({0, style.gatehouseHeight - 0.08f, kGateFront - 0.1f}), 0.36f, kGold, style.cloth);
}

// Fixed scenery without motion of its own. Nine bars from -1.32 to 1.32 hang 0.95 down from the
// top of the opening, in front of the door's plane.
void Portcullis(MeshBuilder m, const Masonry& style) {
    const float top = DoorHeight(style);
    m = m.At({0, 0, kGateFront + 0.03f}).Inked(0.5f);
    for (int i = -4; i <= 4; ++i) m.Taper({i * 0.33f, top - 0.95f, 0}, Vec2(0.02f), Vec2(0.07f), 0.95f, kIron);
    m.Box({0, top - 0.65f, 0}, {2.9f, 0.06f, 0.05f}, kIron);
}

// Its height is whatever lies between the gatehouse's top and the feet of the last general, so
// that place must be higher than the gatehouse. The red disc ends exactly at general.y.
void Podium(MeshBuilder m, const Masonry& style) {
    const Vec3 general = Battlefield::kGenerals.back() - Battlefield::kGate;
    const float height = general.y - style.gatehouseHeight;
    m = m.At({0, style.gatehouseHeight, -general.x});
    m.Lathe(kZero, {{0.72f, 0}, {0.62f, height - 0.01f}}, kGold, 12);
    m.Inked(0).Cylinder({0, height - 0.01f, 0}, 0.52f, 0.01f, kCrimson, 12);
}

void Statues(MeshBuilder m, const Masonry& style) {
    for (const float x : {-2.6f, 2.6f}) {
        const MeshBuilder place = m.At({x, 0, kGateFront - 0.3f});
        place.Taper(kZero, Vec2(0.55f), Vec2(0.45f), 0.5f, style.trim);
        Props::Statue(place.At({0, 0.5f, 0}).Turned(50), kGold);
    }
}

void Gilding(MeshBuilder m, const Masonry& style) {
    for (const float x : {-1.55f, 1.55f})
        Props::Eagle(m.At({x, style.gatehouseHeight + 0.42f, kGateFront + 0.06f}).Turned(70));
    for (const float side : {-1, 1}) {
        // Each strip is centred at 13 and 22 long, so it begins at 2, just inside the gatehouse's
        // edge at 2.05, and no gap shows.
        m.Inked(0.6f).Box({side * 13, WalkHeight(style) - 0.45f, kFront}, {22, 0.12f, 0.06f}, kGold);
    }
}

void Braziers(MeshBuilder m, const Masonry&) {
    // AddWall sets the flames by the same numbers in the world's axes: x = 0.3 - kGateFront and z
    // = -2 or 2. Move both together.
    for (const float x : {-2.0f, 2.0f}) Props::Brazier(m.At({x, 0, kGateFront - 0.3f}), 1);
}

// And what each leaf of its door gains.
void Bars(MeshBuilder m, const Masonry& style) {
    for (const float share : {0.2f, 0.62f}) {
        // Reaches out to -0.095, beyond the uprights of the leaf at -0.08, so the bar lies on top
        // of them.
        m.Inked(0.6f).Box({kGateHalfWidth / 2, DoorHeight(style) * share, -0.07f},
                          {kGateHalfWidth - 0.1f, 0.14f, 0.05f},
                          IsRampart(style)     ? kDarkWood
                          : style.altitude > 1 ? kGold
                                               : kIron);
    }
}

void Brace(MeshBuilder m, const Masonry& style) {
    const float height = DoorHeight(style);
    m.Inked(0.6f).Beam({0.15f, height * 0.25f, -0.04f}, {kGateHalfWidth - 0.15f, height * 0.62f, -0.04f}, 0.11f, kIron);
}

void Studs(MeshBuilder m, const Masonry& style) {
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, the first four low and the rest high. Stud 5 comes to x = 0.25 + 0.37
        // = 0.62 at 0.78 of the door's height.
        const Vec3 place(0.25f + i % 4 * 0.37f, DoorHeight(style) * (i < 4 ? 0.1f : 0.78f), -0.06f);
        // The turn points the cone's tip to -z, out of the door.
        m.At(place).Turned({-90, 0, 0}).Inked(0).Cone(kZero, 0.06f, 0.14f, kMarble.Shaded(0.8f), 4);
    }
}

void Boss(MeshBuilder m, const Masonry& style) {
    Props::RoundShield(m.At({kGateHalfWidth * 0.6f, DoorHeight(style) * 0.44f, -0.08f}), 0.22f, kGold, style.cloth);
}

struct WallPlan {
    std::string name;
    Masonry style;
    // Their order is the order of the upgrades in the gate controller. Each door ornament is made
    // twice, once per leaf, and models one leaf from its hinge.
    List<Ornament> ornaments, doorOrnaments;
    /// What it has from the start.
    List<Ornament> inherited;
    // Mirrors the fixed model, turns the body and gives the leaves bars from the start.
    bool foreign = false;
};

/// A model as it stands in the world: the wall along z, facing +x.
Model Placed(const WallPlan& plan, Ornament build, float mirror) {
    // The model keeps copies of the style and the builder, since it can be run after the plan it
    // was made from is gone. A mirror of -1 makes a leaf run from its hinge towards -z.
    return [=, style = plan.style](MeshBuilder m) { build(Props::Fieldward(m.Scaled({1, 1, mirror})), style); };
}

/// The same for one that never turns.
Model Standing(const WallPlan& plan, Ornament build) {
    return [build, plan](MeshBuilder m) {
        build(Props::Fieldward(FrontsOnly(m.Scaled({1, 1, plan.foreign ? -1 : 1}))), plan.style);
    };
}

// Modelled directly in the world's axes, with x leading out of the gate, and therefore without
// Fieldward.
void AddCauseways(Object& body, GateController& gate) {
    gate.bridge = AddScenery(body, "duckboards", [](MeshBuilder m) {
        for (int i = 0; i < 5; ++i)
            m.At({0.6f + i * 0.36f, 0, 0})
                .Turned(i * 7 % 5 - 2.0f)
                .Inked(0.6f)
                .Box(kZero, {0.27f, 0.03f, 2.5f}, kWood.Shaded(i % 2 ? 1.15f : 1));
    });
    gate.bridgeUpgrade = AddScenery(body, "causeway", [](MeshBuilder m) {
        m.Box({1.4f, 0, 0}, {2.1f, 0.03f, 3}, Planks(kWood.Shaded(1.15f)));
        for (const float z : {-1.55f, 1.55f}) m.Rod({0.4f, 0.06f, z}, {2.5f, 0.06f, z}, 0.09f, kDarkWood);
    });
}

// Scenery and leaves hang from the body, not from the root, so that a foreign wall's half turn
// carries them all. The gate controller gets the ornaments in the plan's order and the leaves as
// left, then right.
void AddWall(Object& root, const WallPlan& plan, int gateLevel) {
    GateController& gate = AddGate(root, gateLevel);
    // The builder turns foreign walls about; they are then seen from the other side.
    Object& body = root.AddChild("body");
    if (plan.foreign) body.SetLocalRotation(Euler(0, 180, 0));

    AddScenery(body, plan.name, [plan](MeshBuilder m) {
        Standing(plan, BuildWall)(m);
        // Inherited ornaments become part of the wall's one model and cannot be switched
        // separately.
        for (const Ornament ornament : plan.inherited) Standing(plan, ornament)(m);
    });
    for (const Ornament ornament : plan.ornaments) {
        // The number is read before the ornament is added, so the first one counted from an empty
        // list is ornament0.
        const std::string name = plan.name + "/ornament" + std::to_string(gate.upgradesArray.size());
        Object& object = AddScenery(body, name, Standing(plan, ornament));
        if (ornament == Braziers) {
            for (const float z : {-2.0f, 2.0f}) AddFlame(object, {0.3f - kGateFront, 1.02f, z});
        }
        gate.upgradesArray.push_back(object);
    }

    const auto addLeaf = [&](const char* name, float side) {
        // The part's origin is its hinge, at one edge of the opening, so turning it swings the
        // leaf. The left hinge is at -z and its leaf runs to +z; the right one is its mirror
        // image.
        return &AddMovingPart(body, plan.name + name, Placed(plan, BuildLeaf, -side),
                              {-kDoorPlane, 0, side * kGateHalfWidth});
    };
    Object* const leaves[] = {addLeaf("/left", -1), addLeaf("/right", 1)};
    gate.gateLeftTransform = leaves[0];
    gate.gateRightTransform = leaves[1];
    for (int i = 0; i < 2 * plan.doorOrnaments.Count(); ++i) {
        // The first wall counts its door's ornaments leaf by leaf, the others pair by pair.
        const int leaf = gateLevel == 0 ? i / 2 : i % 2, kind = gateLevel == 0 ? i % 2 : i / 2;
        gate.doorUpgrades.push_back(AddMovingPart(*leaves[leaf], plan.name + "/door" + std::to_string(i),
                                                  Placed(plan, plan.doorOrnaments[kind], leaf == 0 ? 1 : -1)));
    }
    if (plan.foreign) {
        // These belong to the door from the start and are not entered in doorUpgrades.
        for (const int leaf : {0, 1})
            AddMovingPart(*leaves[leaf], plan.name + "/bars" + std::to_string(leaf),
                          Placed(plan, Bars, leaf == 0 ? 1 : -1));
    } else if (gateLevel == 0) {
        AddCauseways(body, gate);
    }
}

// Breaks the doorway into two rows of four pieces, each a little smaller than its share so that
// gaps remain between them. They are laid out in the door's plane and then handed over together.
void AddDoorPieces(Object& root, const WallPlan& plan) {
    constexpr int kColumns = 4, kRows = 2;
    const Vec3 size(0.12f, DoorHeight(plan.style) / kRows * 0.9f, 2 * kGateHalfWidth / kColumns * 0.85f);
    const Model piece = [size, door = plan.style.door](MeshBuilder m) {
        const float x = size.z / 2, y = size.y / 2;
        // An uneven outline about the piece's own middle, so that it turns around its centre. The
        // quarter turn lays its width along the gate.
        m.Turned(90).Prism({{-x, -y}, {x, -y * 0.7f}, {x, y * 0.6f}, {0, y}, {-x, y * 0.8f}}, size.x, Planks(door));
    };
    List<Object*> pieces;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // The columns fall at -0.75, -0.25, 0.25 and 0.75 of the half width. The lower row is
        // centred at 0.6 of a piece's height, which leaves its edge a tenth above the ground.
        const Vec3 place(-kDoorPlane, (i / kColumns + 0.6f) * size.y,
                         kGateHalfWidth * ((i % kColumns + 0.5f) * 2 / kColumns - 1));
        pieces.push_back(&AddMovingPart(root, plan.name + "/piece", piece, place));
    }
    AddBrokenDoor(root, pieces);
}

}  // namespace

void RegisterWalls() {
    // The fields are name, style, ornaments, door ornaments and inherited ones. An ornament
    // belongs in one of the two wall lists, or it would be drawn twice.
    const WallPlan romanPlans[] = {
        {"wall0", Masonry::Roman(0), {Banners, Braziers}, {Bars, Brace}},
        {"wall1", Masonry::Roman(1), {Banners, Braziers, Shields, Flags, Spikes}, {Bars, Brace, Studs, Boss}},
        {"wall2", Masonry::Roman(2), {Braziers, Flags, Shields, Crest}, {Bars, Boss}, {Banners}},
        {"wall3", Masonry::Roman(3), {Portcullis, Podium, Statues, Gilding}, {Bars, Boss}, {Banners, Flags, Crest}},
    };
    for (int model = 0; model < 4; ++model) {
        // The templates run after this function has returned, so each keeps its own copy of the
        // plan.
        const WallPlan plan = romanPlans[model];
        Template::Register("Walls/WallLvl" + std::to_string(model), [=](Object& root) { AddWall(root, plan, model); });
        Template::Register("Walls/BrokenDoorLvl" + std::to_string(model),
                           [=](Object& root) { AddDoorPieces(root, plan); });

        const std::string faction = kFactionNames[model];
        const WallPlan foreign{"wall" + faction,
                               Masonry::Foreign(model),
                               {Banners, Braziers, Flags, Shields, Crest, Spikes},
                               {},
                               {},
                               true};
        // Foreign walls pass gate level 0 whatever their style; AddWall tells them from the first
        // wall by the plan's foreign flag.
        Template::Register("WallsEnemy/Wall_" + faction + "_Lvl0", [=](Object& root) { AddWall(root, foreign, 0); });
        Template::Register("WallsEnemy/Broken_Door_" + faction, [=](Object& root) { AddDoorPieces(root, foreign); });
    }
}

}  // namespace vallum
