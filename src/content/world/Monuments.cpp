/*
 * Builds the large landmarks by stacking boxes, lathes and pieces from Props with a pen taken by
 * value, so moving or turning m inside a function leaves the caller's pen where it was. Fronts
 * face -z and y is up. Heights are stacked by hand: a part starts at the sum of what lies beneath
 * it, so changing one height means shifting the parts above. Palace starts from Baths and Bank
 * from Temple, so an edit to either of those shows in both.
 */
#include "content/world/Buildings.h"
#include "content/world/Props.h"

namespace vallum::Buildings {
namespace {

using namespace Materials;
using namespace Props;

constexpr Color kPurple = Color::Hex(0x6f3fa0);

// The tallest step stands against the wall and the others go outwards, 0.16 deep apiece. A count
// of 3 gives heights of 0.33, 0.22 and 0.11, so the top step is level with Temple's podium.
void Steps(MeshBuilder m, float width, int count, Color stone) {
    for (int step = 0; step < count; ++step) {
        m.Inked(0.6f).Box({0, 0, -0.08f - step * 0.16f}, {width, 0.11f * (count - step), 0.16f}, stone);
    }
}

void Coins(MeshBuilder m, int height) {
    // Coins are 0.06 thick but 0.07 apart, and odd ones shift 0.02 sideways, so the pile reads as
    // separate pieces.
    for (int i = 0; i < height; ++i) m.Inked(0.5f).Cylinder({i % 2 * 0.02f, i * 0.07f, 0}, 0.14f, 0.06f, kGold, 7);
}

}  // namespace

void Temple(MeshBuilder m, const TempleStyle& style) {
    constexpr float kSpacing = 0.5f, kPodium = 0.33f, kFrieze = 0.22f;
    // All sizes follow from the column count, which must be at least 2 because the front row
    // divides by columnCount - 1. Four columns give a floor of 2 by 2.5 and a column height of
    // 1.19.
    const Vec2 size(style.columnCount * kSpacing, style.columnCount * kSpacing + 0.5f);
    const float height = 0.75f + style.columnCount * 0.11f;
    const Color ornament = style.gilded ? kGold : style.stone;
    m.Box(kZero, {size.x + 0.2f, kPodium, size.y + 0.2f}, Ashlar(style.stone.Shaded(0.94f)));
    Steps(m.At({0, 0, -size.y / 2 - 0.1f}), size.x * 0.75f, 3, style.stone);

    m = m.At(kUp * kPodium);
    // The hall is centred at z 0.3 and size.y - 1.0 deep, which puts its front wall at 0.8 -
    // size.y / 2. The door below uses that plane and has to move with it.
    m.Box({0, 0, 0.3f}, {size.x - 0.8f, height, size.y - 1.0f}, Plaster(style.stone));
    Panel(m, {0, 0, 0.8f - size.y / 2}, {0.5f, height * 0.75f}, kOpening);
    const Vec2 corner = size / 2.0f - kSpacing / 2 + 0.05f;
    // Columns stand along the front and the +x side; the other two sides get none. The side row
    // uses i + 1, so it starts one place behind the front corner, which already has its column,
    // and ends at the back corner.
    for (int i = 0; i < style.columnCount; ++i) {
        const float share = static_cast<float>(i) / (style.columnCount - 1);
        Column(m.At({Lerp(-corner.x, corner.x, share), 0, -corner.y}), height, 0.1f, style.columns, ornament);
        const float z = Lerp(-corner.y, corner.y, (i + 1.0f) / style.columnCount);
        Column(m.At({corner.x, 0, z}), height, 0.1f, style.columns, ornament);
    }
    m.Box(kUp * height, {size.x, kFrieze, size.y}, style.stone);
    // Wider than the beam by 0.02, so the band stands 0.01 proud instead of sharing its surface.
    m.Inked(0).Box(kUp * (height + 0.05f), {size.x + 0.02f, 0.09f, size.y + 0.02f}, style.frieze);

    m = m.At(kUp * (height + kFrieze));
    const float rise = size.x * 0.22f, half = size.x * 0.36f;
    // GableRoof lays its ridge along x, so the pen is turned a quarter and the depth is passed
    // first. The gable wall then lies at 0.075 - size.y / 2, and the triangle (0.06) and the
    // shield (0.05) are layered in front of it.
    GableRoof(m.Turned(90), {size.y - 0.15f, size.x}, rise, RoofTiles(style.roof), style.stone);
    m.At({0, 0.04f, 0.06f - size.y / 2})
        .Inked(0.6f)
        .Face({{-half, 0, 0}, {0, rise * 0.72f, 0}, {half, 0, 0}}, style.frieze);
    RoundShield(m.At({0, rise * 0.3f, 0.05f - size.y / 2}), rise * 0.22f, kGold);
    if (style.gilded) Eagle(m.At({0, rise + 0.1f, -size.y / 2 + 0.1f}));
}

void Aqueduct(MeshBuilder m, int arches) {
    constexpr float kSpan = 1.5f, kPier = 0.42f, kHeight = 2.15f, kDepth = 0.6f;
    const Surface stone = Ashlar(kLimestone);
    // A run of n arches needs n + 1 piers, so the loop goes one further and breaks before drawing
    // a bay. It starts at the origin and extends towards -x: three arches measure 4.92 over the
    // piers, centred on x -2.25.
    for (int i = 0; i <= arches; ++i) {
        m.Box({-i * kSpan, 0, 0}, {kPier, kHeight, kDepth + 0.06f}, stone);
        if (i == arches) break;
        const MeshBuilder bay = m.At({-(i + 0.5f) * kSpan, 0, 0});
        // Half the gap between piers, 0.54, is both half width and rise, which makes the opening a
        // half circle.
        Arch(bay, {(kSpan - kPier) / 2, 1.3f, 0.54f, kHeight, kDepth}, stone, kMarble);
    }
    const float length = arches * kSpan + kPier;
    m.Box({-arches * kSpan / 2, kHeight, 0}, {length + 0.1f, 0.22f, kDepth + 0.2f}, kMarble.Shaded(0.95f));
    m.Inked(0.6f).Box({-arches * kSpan / 2, kHeight + 0.22f, 0}, {length - 0.1f, 0.005f, 0.42f}, Ripples(kPool));
}

void Arena(MeshBuilder m, int storeys) {
    constexpr int kBays = 22;
    constexpr float kRadius = 3, kStorey = 0.72f;
    // Side length of a 22-sided polygon drawn around a circle of radius 3, about 0.86, so that
    // neighbouring wall sections meet at their outer corners.
    const float bay = 2 * kRadius * std::tan(kPi / kBays), top = storeys * kStorey;
    m.Inked(0).Cylinder(kZero, kRadius - 0.3f, 0.05f, Sand(Color::Hex(0xe8c888)), kBays);
    for (int i = 0; i < kBays; ++i) {
        const MeshBuilder wedge = m.Turned(360.0f * i / kBays);
        const MeshBuilder front = wedge.At({0, 0, -kRadius});
        front.Inked(0.5f).Box({0, 0, 0.12f}, {bay, top, 0.24f}, kLimestone.Shaded(1.05f));
        for (int storey = 0; storey < storeys; ++storey) {
            ArchedPanel(front, {0, storey * kStorey + 0.06f, 0}, {bay * 0.5f, 0.52f}, kOpening.Shaded(1.5f));
            front.Inked(0.5f).Box({0, (storey + 1) * kStorey - 0.07f, 0.11f}, {bay + 0.02f, 0.09f, 0.34f}, kMarble);
        }
        for (int row = 0; row < 4; ++row) {
            // Rows are 0.27 apart but 0.28 deep, so they overlap slightly and leave no slit. The
            // width below is taken at the outer edge of the row, radius + 0.14, where neighbouring
            // wedges would otherwise gape.
            const float radius = kRadius - 0.37f - row * 0.27f;
            const Color seats = i % 4 == 0 ? kCrimson : kMarble.Shaded(row % 2 ? 0.86f : 0.96f);
            wedge.Inked(0).Box({0, 0, -radius}, {bay * (radius + 0.14f) / kRadius, top * (0.84f - row * 0.19f), 0.28f},
                               seats);
        }
        // Turning back by the wedge's own angle makes the flags fly the same way all round the
        // ring.
        if (storeys > 2 && i % 2) Flag(front.At({0, top, 0.1f}).Turned(-360.0f * i / kBays).Scaled(0.6f), 1, kCrimson);
    }
}

void Baths(MeshBuilder m, Color dome) {
    m.Box(kZero, {3.2f, 1.1f, 2.6f}, Ashlar(kLimestone));
    m.Box({0, 1.1f, 0}, {3.35f, 0.1f, 2.75f}, kMarble);
    for (int i = -2; i <= 2; ++i) {
        ArchedPanel(m, {i * 0.6f, 0.15f, -1.3f}, {0.34f, 0.72f}, kOpening);
        // Here -1.6 is half the 3.2 width, so this row belongs to a side wall. That wall is just
        // 2.6 long, hence the closer spacing of 0.48.
        ArchedPanel(Fieldward(m), {i * 0.48f, 0.15f, -1.6f}, {0.28f, 0.72f}, kOpening);
    }
    m.Cylinder({0, 1.2f, 0}, 1.15f, 0.3f, kMarble, 12);
    Dome(m.At({0, 1.5f, 0}), 1.05f, dome);
    m.Cone({0, 2.45f, 0}, 0.12f, 0.3f, kGold, 6);
}

void TriumphalArch(MeshBuilder m) {
    m = Fieldward(m);
    for (const float side : {-1, 1}) {
        // The piers reach from 0.8 to 1.4 either side, and 0.8 is the half width given to Arch
        // below. Change both together.
        m.Box({side * 1.1f, 0, 0}, {0.6f, 1.85f, 0.7f}, Ashlar(kMarble));
        Column(m.At({side * 1.15f, 0, -0.45f}), 1.85f, 0.09f, kMarble, kGold);
    }
    Arch(m, {0.8f, 0.95f, 0.68f, 1.85f, 0.7f}, kMarble, kGold);
    // Pushed forward and deeper than the piers so that it also covers the capitals of the columns
    // standing at z -0.45.
    m.Box({0, 1.85f, -0.08f}, {2.95f, 0.1f, 1.05f}, kMarble);
    m.Box({0, 1.95f, 0}, {2.7f, 0.32f, 0.7f}, kMarble);
    Panel(m, {0, 2.02f, -0.35f}, {1.9f, 0.18f}, kCrimson);
    Eagle(m.At({0, 2.27f, 0}).Turned(70));
}

void VictoryColumn(MeshBuilder m) {
    m.Taper(kZero, Vec2(0.75f), Vec2(0.6f), 0.5f, kMarble);
    Column(m.At({0, 0.5f, 0}), 1.8f, 0.17f, kMarble, kGold);
    Statue(m.At({0, 2.3f, 0}).Scaled(0.7f), kGold);
}

void Longhouse(MeshBuilder m) {
    const Vec2 size(2.5f, 3.8f);
    m.Box(kZero, {size.x, 1.05f, size.y}, Planks(kWood));
    GableRoof(m.At({0, 1.05f, 0}).Turned(90), {size.y, size.x}, 1.35f, Thatch(Color::Hex(0xc4a455)), Planks(kWood));
    const MeshBuilder front = m.At({0, 0, -size.y / 2});
    ArchedPanel(front, kZero, {0.7f, 1}, kOpening);
    RoundShield(front.At({0, 1.5f, 0}), 0.26f, Color::Hex(0x2f86a4));
    for (const float side : {-1, 1}) {
        // The beams rise 2.0 over 1.85, nearly the roof's own pitch of 1.35 over 1.25, and cross
        // just above the ridge. At z -0.18 they lie in front of the roof's 0.15 overhang.
        front.Beam({side * 1.45f, 0.9f, -0.18f}, {side * -0.4f, 2.9f, -0.18f}, 0.12f, kDarkWood);
        RoundShield(front.At({side * 0.8f, 0.6f, 0}), 0.22f, Color::Hex(0x4f9a5a));
    }
}

void StoneCircle(MeshBuilder m) {
    constexpr int kGates = 5;
    for (int i = 0; i < kGates; ++i) {
        const MeshBuilder gate = m.Turned(i * 360.0f / kGates + 15).At({0, 0, 1.7f});
        for (const float x : {-0.42f, 0.42f})
            gate.Taper({x, 0, 0}, {0.46f, 0.38f}, {0.34f, 0.28f}, 1.1f, Plaster(kRock));
        // The third gate has no lintel; the others are tilted by -2, -1, 1 and 2 degrees so that
        // they look uneven.
        if (i != 2) gate.Turned({0, 0, i - 2.0f}).Box({0, 1.1f, 0}, {1.35f, 0.26f, 0.4f}, Plaster(kRock));
    }
    m.Box(kZero, {0.9f, 0.3f, 0.55f}, Plaster(kRock));
}

void Keep(MeshBuilder m) {
    const Surface stone = Rubble(Color::Hex(0xc4bcac));
    m.Lathe(kZero, {{1.9f, 0}, {1.7f, 1}}, stone, 12);
    m.Lathe({0, 1, 0}, {{1.2f, 0}, {1.05f, 1.2f}, {1.2f, 1.3f}}, stone, 12);
    m.Cone({0, 2.3f, 0}, 1.35f, 0.65f, Ashlar(Color::Hex(0x7c7882)), 12);
    // The wall draws in from 1.9 to 1.7 over a height of 1, about 11 degrees, so the door is
    // tipped by 10 to lie along it.
    ArchedPanel(m.Turned(-30).At({0, 0, -1.85f}).Turned({10, 0, 0}), kZero, {0.55f, 0.8f}, kOpening);
    Banner(m.Turned(-30).At({0, 2.1f, -1.15f}), {0.5f, 0.9f}, Color::Hex(0xd07a20), kMarble);
}

void Palace(MeshBuilder m) {
    Baths(m, kGold);
    // The turrets stand on the front corners of the 3.2 by 2.6 block that Baths draws.
    for (const float x : {-1.6f, 1.6f}) {
        m.Cylinder({x, 0, -1.3f}, 0.32f, 1.7f, Plaster(kMarble));
        Dome(m.At({x, 1.7f, -1.3f}), 0.38f, kPurple);
    }
}

void Obelisk(MeshBuilder m) {
    m.Box(kZero, {0.65f, 0.25f, 0.65f}, kLimestone);
    m.Taper({0, 0.25f, 0}, Vec2(0.42f), Vec2(0.26f), 1.9f, Plaster(Color::Hex(0xdca878)));
    m.Taper({0, 2.15f, 0}, Vec2(0.26f), Vec2(0), 0.28f, kGold);
}

void Bank(MeshBuilder m) {
    // At this scale the steps reach about 0.69 either side, which leaves room for the coins and
    // the chest beside them.
    Temple(m.Scaled(0.92f), {kMarble, kMarble, Color::Hex(0x2f6fa8), Color::Hex(0x3f8fa0), 4, true});
    Coins(m.At({-1.0f, 0, -1.55f}), 5);
    Coins(m.At({-1.25f, 0, -1.35f}), 3);
    const MeshBuilder chest = m.At({1.1f, 0, -1.5f}).Turned(15);
    chest.Box(kZero, {0.5f, 0.3f, 0.34f}, Planks(kDarkWood));
    chest.Inked(0.6f).Ball({0, 0.3f, 0}, {0.23f, 0.14f, 0.15f}, kGold, 0.4f);
}

void SorcererTower(MeshBuilder m) {
    const Surface stone = Ashlar(Color::Hex(0xbdb6cc));
    const Color glow = Color::Hex(0x7df5d8);
    m.Lathe(kZero, {{0.95f, 0}, {0.78f, 0.3f}, {0.62f, 1.9f}}, stone, 10);
    m.Lathe({0, 1.9f, 0}, {{0.62f, 0}, {0.85f, 0.22f}, {0.85f, 0.3f}}, kGold, 10);
    m.Cylinder({0, 2.2f, 0}, 0.74f, 0.62f, stone, 10);
    m.Lathe({0, 2.8f, 0}, {{1, 0}, {0.5f, 0.42f}, {0.2f, 0.95f}, {0, 1.35f}}, RoofTiles(kPurple), 10);
    m.Ball({0, 4.2f, 0}, Vec3(0.11f), kGold);
    // Steps of 36 degrees match the ten sides of the upper room. Its flat sides lie 0.74 *
    // cos(18°), about 0.704, from the axis, so panels at 0.71 sit just outside them.
    for (int i = -2; i <= 2; ++i) ArchedPanel(m.Turned(i * 36.0f), {0, 2.3f, -0.71f}, {0.2f, 0.36f}, glow);
    m.Box({0, 0, -0.72f}, {0.7f, 0.95f, 0.4f}, stone);
    ArchedPanel(m, {0, 0, -0.92f}, {0.44f, 0.78f}, Planks(kPurple));
    const MeshBuilder cauldron = m.At({0.95f, 0, -0.85f});
    cauldron.Lathe(kZero, {{0.16f, 0}, {0.32f, 0.2f}, {0.25f, 0.42f}}, kIron.Shaded(0.6f));
    cauldron.Inked(0).Cylinder({0, 0.42f, 0}, 0.21f, 0.01f, glow);
}

}  // namespace vallum::Buildings
