/*
 * Draws plants, rocks and dunes whose shape, colour and heading vary with numbers taken from the
 * caller's Generator. It is passed by reference and moves on with each draw, so adding, dropping
 * or reordering a draw changes whatever is drawn after it from the same seed. Most trees share
 * Trunk and Crown, and the small rocks share Rocks. Pens are passed by value, so a turned pen has
 * to be assigned back to m, or used in the same expression, to have any effect.
 */
#include "content/world/Plants.h"

namespace vallum::Plants {
namespace {

using namespace Materials;

constexpr Color kBark = Color::Hex(0x7d5435);

int Seed(Generator& chance) {
    return chance.Range(0, 1000);
}

Color Between(Generator& chance, std::uint32_t one, std::uint32_t other) {
    return Mix(Color::Hex(one), Color::Hex(other), chance.Value());
}

// Crowns have three lumps and trunks five sides, so without a random turn their repetition would
// show across a wood.
MeshBuilder AnyWayRound(MeshBuilder m, Generator& chance) {
    return m.Turned(chance.Range(0.0f, 360.0f));
}

/// A ring of lumps with a lighter one on top.
void Crown(MeshBuilder m, Generator& chance, Color leaves, Vec3 radii, int lumps) {
    m = AnyWayRound(m, chance);
    for (int i = 0; i < lumps; ++i) {
        const Color shade = leaves.Shaded(chance.Range(0.86f, 1.0f));
        // Lumps sit 0.55 of the radius out and are 0.62 of it wide, so the crown reaches about
        // 1.17 times radii.x. Leave that margin when fitting one over a trunk.
        m.Turned(360.0f * i / lumps)
            .Ball({radii.x * 0.55f, -radii.y * 0.15f, 0}, radii * 0.62f, shade, 0.35f, Seed(chance));
    }
    m.Ball(kUp * radii.y * 0.35f, radii * 0.72f, Mix(leaves, Color::Hex(0xd8e670), 0.16f), 0.35f, Seed(chance));
}

void Trunk(MeshBuilder m, float radius, float height) {
    m.Lathe(kZero, {{radius * 1.6f, 0}, {radius, height * 0.22f}, {radius * 0.8f, height}}, kBark, 5);
}

void Broadleaf(MeshBuilder m, Generator& chance, Color leaves) {
    Trunk(m, 0.14f, 1.1f);
    Crown(m.At({0, 1.5f, 0}), chance, leaves, {1.1f, 0.9f, 1.1f}, 3);
}

void Rocks(MeshBuilder m, Generator& chance, Color color) {
    m = AnyWayRound(m, chance);
    m.Ball({0, 0.12f, 0}, {0.5f, 0.38f, 0.4f}, color, 0.8f, Seed(chance));
    m.Ball({0.5f, 0.04f, 0.2f}, {0.25f, 0.2f, 0.22f}, color.Shaded(0.9f), 0.8f, Seed(chance));
}

void Blade(MeshBuilder m, Vec3 root, Vec3 tip, float width, Color rootColor, Color tipColor) {
    // Both columns of the upper row return the tip, so the four grid corners collapse into a
    // triangle. The lower row gives column - 0.5, that is half the width to either side of the
    // root.
    m.On(Mesh::Layer::Decal).Grid(2, 2, [&](int column, int row) {
        return row ? MeshBuilder::Corner{tip, tipColor}
                   : MeshBuilder::Corner{root + kRight * width * (column - 0.5f), rootColor};
    });
}

}  // namespace

void Cypress(MeshBuilder m, Generator& chance) {
    const float height = chance.Range(2.3f, 3.0f);
    Trunk(m, 0.07f, 0.35f);
    // The foliage starts at 0.25, below the 0.35 top of the trunk, so no gap shows. Even the
    // smallest height puts the second ring at 0.575, which keeps the profile rising.
    AnyWayRound(m, chance).Lathe(
        kZero, {{0.16f, 0.25f}, {0.38f, height * 0.25f}, {0.37f, height * 0.48f}, {0.21f, height * 0.78f}, {0, height}},
        Between(chance, 0x2f6a3a, 0x437f3c), 7);
}

void StonePine(MeshBuilder m, Generator& chance) {
    // Turned before anything is drawn, so that trunk, limbs and crown stay together. The limbs end
    // at 2.05, inside the crown centred at 2.25.
    m = AnyWayRound(m, chance);
    const Vec3 fork(0.15f, 1.3f, 0);
    m.Rod(kZero, fork, 0.11f, kBark, 5);
    m.Rod(fork, {0.6f, 2.05f, 0.1f}, 0.07f, kBark, 4);
    m.Rod(fork, {-0.35f, 2.05f, -0.1f}, 0.07f, kBark, 4);
    Crown(m.At({0.1f, 2.25f, 0}), chance, Between(chance, 0x3b7d3a, 0x55913c), {1.3f, 0.55f, 1.3f}, 3);
}

void Oak(MeshBuilder m, Generator& chance) {
    Broadleaf(m, chance, Between(chance, 0x478a38, 0x6aa63c));
}

void AutumnOak(MeshBuilder m, Generator& chance) {
    Broadleaf(m, chance, Between(chance, 0xcc6a28, 0xdba432));
}

void FruitTree(MeshBuilder m, Generator& chance) {
    m = m.Scaled(0.62f);
    Broadleaf(m, chance, Between(chance, 0x4f9a3c, 0x6cae42));
    // Seven steps of 51 degrees make 357, almost a full turn. Fruit starts level with the crown's
    // centre at 1.5 and moves inwards as it rises, from 1.08 out at the bottom to 0.78 at 0.6
    // higher, to follow the rounding leaves.
    for (int i = 0; i < 7; ++i) {
        const float height = chance.Range(0.0f, 0.6f);
        m.Turned(i * 51.0f).Inked(0).Box({1.08f - height * 0.5f, 1.5f + height, 0}, Vec3(0.15f), Color::Hex(0xff9a2a));
    }
}

void Olive(MeshBuilder m, Generator& chance) {
    m = AnyWayRound(m, chance);
    m.Rod(kZero, {0.25f, 0.9f, 0}, 0.11f, kBark, 5);
    m.Rod(kZero, {-0.3f, 0.9f, 0.1f}, 0.08f, kBark, 4);
    Crown(m.At({0, 1.15f, 0}), chance, Between(chance, 0x6f9156, 0x8aa362), {0.9f, 0.6f, 0.9f}, 3);
}

void Fir(MeshBuilder m, Generator& chance) {
    const Color needles = Between(chance, 0x24603f, 0x37784a);
    Trunk(m, 0.1f, 0.6f);
    for (int tier = 0; tier < 4; ++tier) {
        // Each tier takes its own turn, so the seven-sided cones do not line up. A cone is about
        // 1.1 tall but the next starts 0.56 higher, so they overlap.
        AnyWayRound(m, chance).Cone({0, 0.45f + tier * 0.56f, 0}, 0.92f - tier * 0.18f, 1.1f - tier * 0.06f,
                                    needles.Shaded(1 + tier * 0.08f), 7);
    }
}

void Palm(MeshBuilder m, Generator& chance) {
    constexpr int kJoints = 4, kFronds = 8;
    m = AnyWayRound(m, chance);
    const float height = chance.Range(1.9f, 2.7f);
    // The trunk bends along a parabola: halfway up it has moved 0.125 sideways, at the top 0.5.
    // The parameter is a float so that i / kJoints keeps its fraction and 1.05 steps are possible.
    const auto joint = [&](float i) { return Vec3(0.5f * (i / kJoints) * (i / kJoints), height * i / kJoints, 0); };
    // Each rod runs 0.05 of a joint too far, which closes the crack where the direction changes.
    for (int i = 0; i < kJoints; ++i)
        m.Rod(joint(i), joint(i + 1.05f), 0.12f - i * 0.012f, kWood.Shaded(i % 2 ? 1 : 0.88f), 5);
    const Color green = Between(chance, 0x3f9440, 0x66ac3c);
    for (int i = 0; i < kFronds; ++i) {
        const MeshBuilder frond = m.At(joint(kJoints)).Turned({0, i * 360.0f / kFronds, i % 2 ? 18 : -6}).Inked(0.7f);
        const Vec3 bend(0.6f, 0.3f, 0), tip(1.25f, -0.15f, 0);
        // One pass per half of the frond. The midrib point is at height 0.3 and the edge at 0.16,
        // so the two halves fold like a roof. The triangles take ink 0 and the lines trace just
        // the outer edge, which leaves the fold unmarked.
        for (const float side : {-0.24f, 0.24f}) {
            const Vec3 edge(0.62f, 0.16f, side);
            frond.Inked(0).Leaf({kZero, bend, edge}, green);
            frond.Inked(0).Leaf({bend, tip, edge}, green);
            frond.Line(kZero, edge, green.Shaded(0.35f));
            frond.Line(edge, tip, green.Shaded(0.35f));
        }
    }
    m.Ball(joint(kJoints) - kUp * 0.08f, Vec3(0.17f), kDarkWood);
}

void Bush(MeshBuilder m, Generator& chance) {
    const Color leaves = Between(chance, 0x4a8c3a, 0x68a53e);
    m = AnyWayRound(m, chance);
    m.Ball({0, 0.22f, 0}, {0.46f, 0.4f, 0.46f}, leaves, 0.4f, Seed(chance));
    m.Ball({0.45f, 0.14f, 0}, {0.32f, 0.28f, 0.32f}, leaves.Shaded(0.88f), 0.4f, Seed(chance));
}

void Broom(MeshBuilder m, Generator& chance) {
    m.Ball({0, 0.16f, 0}, {0.42f, 0.32f, 0.42f}, Between(chance, 0x7f8f42, 0xb0a640), 0.6f, Seed(chance));
}

void Agave(MeshBuilder m, Generator& chance) {
    const Color green = Between(chance, 0x5f9c78, 0x7fae72);
    for (int i = 0; i < 8; ++i) {
        // Odd leaves stand steeper, at 28 degrees against 58, forming an inner and an outer ring.
        // The jitter stays within 20 of the 45 degree spacing, so leaves keep their order round
        // the plant.
        m.Turned({i % 2 ? 28 : 58, i * 45 + chance.Range(0.0f, 20.0f), 0})
            .Inked(0.6f)
            .Cone(kZero, 0.1f, 0.7f, green, 3);
    }
}

void Stump(MeshBuilder m, Generator& chance) {
    m = AnyWayRound(m, chance);
    Trunk(m, 0.2f, 0.3f);
    m.Inked(0).Cylinder({0, 0.3f, 0}, 0.14f, 0.01f, kRope, 5);
    m.Rod({0.4f, 0.13f, -0.4f}, {0.7f, 0.13f, 0.7f}, 0.14f, kBark);
}

void GreyRocks(MeshBuilder m, Generator& chance) {
    Rocks(m, chance, kRock);
}
void RedRocks(MeshBuilder m, Generator& chance) {
    Rocks(m, chance, Between(chance, 0xb87858, 0xc4976f));
}
void SandRocks(MeshBuilder m, Generator& chance) {
    Rocks(m, chance, Between(chance, 0xc9a570, 0xb98f60));
}

void RedCrag(MeshBuilder m, Generator& chance) {
    m = AnyWayRound(m, chance);
    for (int i = 0; i < 4; ++i) {
        const float size = 1 - i * 0.17f;
        // The first block stands in the middle and the rest around it. A 6 degree tilt lifts the
        // edge of the largest by 0.85 * sin(6°), about 0.09, so sinking the blocks by 0.1 keeps
        // their undersides hidden.
        const MeshBuilder block = m.Turned(i * 125.0f).At({i == 0 ? 0 : 0.75f, -0.1f, 0}).Turned({0, Seed(chance), 6});
        // Height falls with the square of size while width falls evenly: the blocks are 1.8, 1.24,
        // 0.78 and 0.43 tall.
        block.Lathe(kZero, {{0.85f * size, 0}, {0.68f * size, 1.5f * size * size}, {0.4f * size, 1.8f * size * size}},
                    Earth(Between(chance, 0xb9704c, 0xd0966a)), 5);
    }
}

void Dune(MeshBuilder m, Generator& chance) {
    // The narrow range of angles keeps dunes running roughly the same way. Scaling after the turn
    // stretches along the dune's own length, and the rim starts 0.02 below ground so that it
    // leaves no visible edge.
    m.Turned(chance.Range(-25.0f, 25.0f))
        .Scaled({1.7f, 1, 1})
        .Inked(0)
        .Lathe(kZero, {{1.7f, -0.02f}, {1.1f, 0.3f}, {0.5f, 0.58f}, {0, 0.66f}}, Sand(Color::Hex(0xebcb8b)), 9);
}

void Tuft(MeshBuilder m, Generator& chance, Color color, float height) {
    // The middle blade has the full height and the outer two 0.72 of it. They all lie in the pen's
    // upright xy plane, since nothing here turns them.
    for (const float lean : {-1, 0, 1}) {
        const Vec3 tip(lean * 0.11f + chance.Range(-0.03f, 0.03f), height * (lean == 0 ? 1 : 0.72f), 0);
        Blade(m, {lean * 0.035f, 0, 0}, tip, 0.06f, color.Shaded(0.82f), color);
    }
}

void Flowers(MeshBuilder m, Generator& chance, Color color) {
    constexpr float kPetal = 0.05f;
    // Counting down draws the number of flowers once; a draw in the loop condition would be
    // repeated on every pass.
    for (int i = chance.Range(3, 7); i > 0; --i) {
        const Vec2 spot = chance.InsideUnitCircle() * 0.55f;
        const MeshBuilder bloom = m.At({spot.x, 0.1f, spot.y}).Turned({0, 0, 45}).On(Mesh::Layer::Decal);
        bloom.Grid(2, 2, [&](int x, int y) {
            return MeshBuilder::Corner{Vec3(x - 0.5f, y - 0.5f, 0) * kPetal * 1.5f, color, {1, 1, 0}};
        });
    }
}

}  // namespace vallum::Plants
