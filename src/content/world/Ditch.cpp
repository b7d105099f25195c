/*
 * Registers the "Pitch/" templates for the obstacles before the gate: trenches, bridges and their
 * railings, rows of stakes, and pairs of torches. RegisterDitch chooses names, levels and colours,
 * and the build functions turn a level into geometry. Torches are placed in field coordinates, the
 * other pieces around the pen's origin.
 */
#include "content/world/Battlefield.h"
#include "content/world/Masonry.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

using namespace Materials;

constexpr float kBridgeLength = 2.4f;
// Reaches 1.6 to either side of the middle, the same as kGateHalfWidth, so the deck lines up with
// the gateway.
constexpr float kBridgeWidth = 3.2f;

void RegisterPiece(const std::string& name, const Model& model) {
    // Captures by value because callers pass temporary strings and lambdas, which are gone by the
    // time a stored function runs.
    Template::Register("Pitch/" + name, [=](Object& root) { AddScenery(root, name, model); });
}

/// A furrow, a dry ditch or a moat.
void BuildTrench(MeshBuilder m, int depth, Color earth) {
    const Course line{{0, -46}, {0, -30}, {0, -15}, {0, 0}, {0, 15}, {0, 30}, {0, 46}};
    // Gives 0.35, 0.57 and 0.79 for depths 0, 1 and 2.
    const float halfWidth = 0.35f + depth * 0.22f;
    line.Paint(m, halfWidth + 0.2f, Earth(earth), 0.3f, 0.12f);
    // The bed is painted after the banks and narrower, so that a rim of plain earth stays visible.
    // Only depth 2 holds water; the others get a darker shade of their own earth.
    line.Paint(m, halfWidth * 0.6f, depth == 2 ? Ripples(kPool) : Earth(earth.Shaded(0.5f)), 0.15f, halfWidth * 0.4f);
}

void BuildBridge(MeshBuilder m, int level) {
    m.Box(kZero, {kBridgeLength, 0.03f, kBridgeWidth},
          level == 0 ? Planks(kWood) : Paving(level == 1 ? kRock : kMarble));
}

void BuildRailings(MeshBuilder m, int level) {
    for (const float z : {-kBridgeWidth / 2, kBridgeWidth / 2}) {
        if (level == 0) {
            Props::Fence(m.At({-kBridgeLength / 2, 0, z}), kBridgeLength);
        } else {
            m.Box({0, 0, z}, {kBridgeLength, 0.35f, 0.2f}, Ashlar(level == 1 ? kRock : kMarble));
        }
        // Stands on the 0.35 high parapet, 0.1 short of the end that faces the attackers.
        if (level == 2) Props::Eagle(m.At({kBridgeLength / 2 - 0.1f, 0.35f, z}));
    }
}

void BuildStakes(MeshBuilder m, float lean, float stagger) {
    // Starting at 2.2 keeps the stakes clear of the bridge, which ends at 1.6. The stagger shifts
    // a whole row along z.
    for (float z = 2.2f + stagger; z < 30; z += 0.7f) {
        for (const float side : {-1, 1}) BuildStake(m.At({0, 0, side * z}).Turned({0, 0, -lean}), 0.8f, 0.06f);
    }
}

void RegisterTorches(const std::string& name, float z) {
    Template::Register("Pitch/" + name, [=](Object& root) {
        // Already holds the ditch's x, 46.6 + 1.3 = 47.9, so the root must not be moved there
        // again.
        const Vec3 place(Battlefield::kDitch.x + 1.3f, 0, z), mirrored(place.x, 0, -z);
        AddScenery(root, name, [=](MeshBuilder m) {
            for (const Vec3 at : {place, mirrored}) Props::Brazier(m.At(at), 1.1f);
        });
        for (const Vec3 at : {place, mirrored}) AddFlame(root, at + kUp * 1.12f);
    });
}

}  // namespace

void RegisterDitch() {
    constexpr Color kEarths[] = {Color::Hex(0xb08a58), Color::Hex(0xd2a868), Color::Hex(0x86704e)};
    for (int level = 0; level < 3; ++level) {
        const std::string number = std::to_string(level);
        RegisterPiece("Trench_" + number, [=](MeshBuilder m) { BuildTrench(m, level, kEarths[0]); });
        for (int land = 0; land < 3; ++land) {
            RegisterPiece("Trench_" + number + "_Inverted_" + std::to_string(land),
                          [=](MeshBuilder m) { BuildTrench(m, level, kEarths[land]); });
        }
        RegisterPiece("Bridge_" + number, [=](MeshBuilder m) { BuildBridge(m, level); });
        RegisterPiece("Bridge_" + number + "_Complement", [=](MeshBuilder m) { BuildRailings(m, level); });
    }
    // The builder lays the first two rows on their backs.
    RegisterPiece("Stake_0", [](MeshBuilder m) { BuildStakes(m.Turned({90, 0, 0}), 35, 0); });
    // Half of the 0.7 step, which sets these stakes in the gaps of the first row.
    RegisterPiece("Stake_1", [](MeshBuilder m) { BuildStakes(m.Turned({90, 0, 0}), 20, 0.35f); });
    // Needs no quarter turn, since this row is not laid on its back.
    RegisterPiece("Stake_2", [](MeshBuilder m) { BuildStakes(m, 55, 0.2f); });
    RegisterTorches("Torch_0", 2.4f);
    RegisterTorches("Torch_1", 6.5f);
}

}  // namespace vallum
