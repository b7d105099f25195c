/*
 * Draws the parts that buildings are put together from, such as arches, columns, roofs and panels,
 * and the smaller objects and crops set around them. Pieces stand on the pen's origin unless
 * noted, with their front towards -z, and the pen is a copy, so changes to it end with the
 * function. What lies on a wall is moved out by kRelief, because two surfaces in one plane would
 * fight for the same pixels. Crops first lay a bed with Till, then plant it in a grid or in rows.
 */
#include "content/world/Props.h"

#include "engine/core/Random.h"

namespace vallum::Props {

using namespace Materials;

namespace {

/// How far what is painted on a wall stands out from it.
constexpr float kRelief = 0.012f;
constexpr Color kLoam = Color::Hex(0x96683f);

void Till(MeshBuilder m, Vec2 size, Color earth) {
    // The bed reaches 0.225 beyond the field on each side at the bottom and 0.15 at the top, so
    // fields need that much room around them.
    m.Inked(0).On(Mesh::Layer::Ground).Taper(kZero, size + 0.45f, size + 0.3f, 0.03f, Earth(earth));
}

void ForEachSeedling(MeshBuilder m, Vec2 size, Vec2 spacing, void (*grow)(MeshBuilder, int number)) {
    // Spacing is a target: the count is rounded and the plants are spread evenly over the size. A
    // width of 2 at 0.5 gives 4 columns at -0.75, -0.25, 0.25 and 0.75. If either count rounds to
    // 0 the loop does not run, so the division by columns is not reached.
    const int columns = RoundToInt(size.x / spacing.x), rows = RoundToInt(size.y / spacing.y);
    for (int i = 0; i < columns * rows; ++i) {
        const Vec2 place = size * ((Vec2(i % columns, i / columns) + 0.5f) / Vec2(columns, rows) - 0.5f);
        grow(m.At({place.x, 0, place.y}), i);
    }
}

}  // namespace

void Arch(MeshBuilder m, const ArchShape& shape, const Surface& wall, Color ring) {
    // An odd count puts one stone at the crown and makes the alternating shades start and end
    // alike.
    const int stones = shape.halfWidth > 1 ? 9 : 5;
    const float thickness = std::min(0.24f, shape.halfWidth * 0.3f);
    // Gives point i on the curve, from the left springing at i = 0 to the right one at i = stones.
    // A positive outward widens both half width and rise, which yields the outer edge of the ring.
    const auto onCurve = [&](int i, float outward) {
        const float angle = kPi * i / stones;
        return Vec2(-std::cos(angle) * (shape.halfWidth + outward),
                    shape.spring + std::sin(angle) * (shape.rise + outward));
    };
    for (int i = 0; i < stones; ++i) {
        const Vec2 a = onCurve(i, 0), b = onCurve(i + 1, 0);
        // The wall is filled in slices from the curve up to the flat top, so shape.top must lie
        // above the curve. Ink 0 keeps the slices from showing as separate pieces.
        m.Inked(0).Prism({a, b, {b.x, shape.top}, {a.x, shape.top}}, shape.depth, wall);
        const Color stone = ring.Shaded(i % 2 ? 0.94f : 1);
        // The ring is a flat face on the front alone; the back of the arch has none.
        m.At({0, 0, -shape.depth / 2 - kRelief})
            .Inked(0.7f)
            .Face({{a, 0}, {onCurve(i, thickness), 0}, {onCurve(i + 1, thickness), 0}, {b, 0}}, stone);
    }
}

void Column(MeshBuilder m, float height, float radius, Color shaft, Color capital) {
    m = m.Inked(0.7f);
    // Foot and capital are each as tall as the radius, so height has to be more than twice that.
    // The capital starts at height - radius and ends exactly at height, where the next part can
    // rest.
    m.Lathe(kZero, {{radius * 1.35f, 0}, {radius, radius}, {radius * 0.85f, height - radius}}, shaft, 6);
    m.Taper({0, height - radius, 0}, Vec2(radius * 1.9f), Vec2(radius * 2.8f), radius, capital);
}

void GableRoof(MeshBuilder m, Vec2 size, float height, const Surface& roof, const Surface& gable) {
    constexpr float kEaves = 0.15f, kThickness = 0.09f;
    // size.x is the length along the ridge and size.y the width, which must be above zero. The
    // eaves stick out 0.15 and drop in proportion, so the slope runs on unbroken: a half width of
    // 1.25 and a height of 1.35 give a drop of 0.162.
    const float half = size.y / 2, drop = height * kEaves / half;
    // Prisms are extruded along z, so a quarter turn lays their length along the ridge.
    const MeshBuilder across = m.Turned(90);
    across.Prism({{-half, 0}, {half, 0}, {0, height}}, size.x, gable);
    for (const float side : {-1, 1}) {
        const Vec2 eave(side * (half + kEaves), -drop), ridge(0, height), up(0, kThickness);
        across.Prism({eave, ridge, ridge + up, eave + up}, size.x + 2 * kEaves, roof);
    }
    // Covers the seam where the two slabs meet, and is a little longer than they are so that its
    // ends do not share their plane.
    m.Inked(0.7f).Box({0, height + kThickness / 2, 0}, {size.x + 2.2f * kEaves, 0.08f, 0.12f},
                      roof.color.Shaded(1.08f));
}

void HipRoof(MeshBuilder m, Vec2 size, float height, const Surface& roof) {
    size += 0.32f;
    m.Box(kZero, {size.x, 0.06f, size.y}, roof.color.Shaded(0.75f));
    // Taking the shorter side off both leaves a ridge, or a point when the plan is square. A 2 by
    // 3 roof grows to 2.32 by 3.32 and ends in a ridge 1 long.
    m.Taper({0, 0.06f, 0}, size, size - std::min(size.x, size.y), height, roof);
}

void Dome(MeshBuilder m, float radius, const Surface& surface) {
    // The profile is for radius 1 and tops out at 0.96, so a dome of 1.05 is about 1.01 high.
    // Whatever crowns it must start no higher than that.
    m.Scaled(radius).Lathe(kZero, {{1, 0}, {0.92f, 0.36f}, {0.7f, 0.68f}, {0.36f, 0.9f}, {0, 0.96f}}, surface, 12);
}

void Panel(MeshBuilder m, Vec3 base, Vec2 size, const Surface& surface) {
    const float x = size.x / 2;
    // Callers pass a base that lies in the plane of the wall itself; the step outwards is made
    // here.
    m.At(base - kForward * kRelief).Inked(0.6f).Face({{-x, 0, 0}, {-x, size.y, 0}, {x, size.y, 0}, {x, 0, 0}}, surface);
}

void ArchedPanel(MeshBuilder m, Vec3 base, Vec2 size, const Surface& surface) {
    // The curve takes up the top half width, so size.y must be larger than that. A door of 0.7 by
    // 1 has its sides straight up to 0.65, shoulders at 0.245 out and 0.895 up, and its crown at
    // 1.
    const float x = size.x / 2, spring = size.y - x;
    m.At(base - kForward * kRelief)
        .Inked(0.6f)
        .Face({{-x, 0, 0},
               {-x, spring, 0},
               {-x * 0.7f, spring + x * 0.7f, 0},
               {0, size.y, 0},
               {x * 0.7f, spring + x * 0.7f, 0},
               {x, spring, 0},
               {x, 0, 0}},
              surface);
}

void Banner(MeshBuilder m, Vec2 size, Color cloth, Color trim) {
    // The banner hangs down from the pen's origin. Drawing the same outline twice, first the trim
    // and then a smaller cloth 0.005 nearer, leaves a border. The top is not inset, as the rod
    // covers it.
    const auto shape = [&](float inset, float z, Color color, float ink) {
        const float x = size.x / 2 - inset, foot = -size.y + inset * 1.4f;
        m.Inked(ink).Face({{-x, 0, z}, {x, 0, z}, {x, foot + x * 0.6f, z}, {0, foot, z}, {-x, foot + x * 0.6f, z}},
                          color);
    };
    shape(0, -0.03f, trim, 0.9f);
    shape(size.x * 0.09f, -0.035f, cloth, 0);
    const float r = size.x * 0.2f;
    m.At({0, -size.y * 0.42f, -0.04f})
        .Inked(0)
        .Face({{-r, 0, 0}, {0, r * 1.3f, 0}, {r, 0, 0}, {0, -r * 1.3f, 0}}, trim);
    m.Inked(0.7f).Box({0, -0.02f, -0.04f}, {size.x * 1.2f, 0.06f, 0.06f}, kDarkWood);
}

void Flag(MeshBuilder m, float height, Color cloth) {
    m.Inked(0.6f).Cylinder(kZero, 0.025f, height, kDarkWood, 4);
    m.Inked(0.6f).Cone({0, height, 0}, 0.055f, 0.16f, kGold, 4);
    // The cloth flies towards -x in two pieces that share the edge at -0.3. That edge lies 0.09
    // forward, which gives the flag its wave.
    const MeshBuilder top = m.At({0, height - 0.22f, 0}).Inked(0.6f);
    top.Leaf({{0, 0.19f, 0}, {0, -0.19f, 0}, {-0.3f, -0.17f, -0.09f}, {-0.3f, 0.12f, -0.09f}}, cloth);
    top.Leaf({{-0.3f, 0.12f, -0.09f}, {-0.3f, -0.17f, -0.09f}, {-0.75f, -0.03f, 0}}, cloth);
}

void RoundShield(MeshBuilder m, float radius, Color face, Color boss) {
    // Lathes grow upwards, so tipping the pen lets the shield grow out of the wall towards the
    // front. The origin therefore belongs on the wall's surface.
    m = m.Turned({-90, 0, 0}).Inked(0.8f);
    m.Lathe(kZero, {{radius, 0}, {radius * 0.9f, 0.05f}}, face, 10);
    m.Inked(0).Cone({0, 0.05f, 0}, radius * 0.38f, 0.07f, boss, 6);
}

void Eagle(MeshBuilder m) {
    m = m.Inked(0.7f);
    m.Lathe(kZero, {{0.1f, 0}, {0.05f, 0.08f}, {0.12f, 0.28f}, {0.06f, 0.44f}, {0.08f, 0.52f}, {0, 0.6f}}, kGold, 6);
    m.Prism({{0.05f, 0.48f}, {0.17f, 0.49f}, {0.05f, 0.56f}}, 0.05f, kGold);
    for (const float side : {-1, 1}) {
        // Scaling x by -1 mirrors the wing, so one outline serves both sides.
        m.Scaled({side, 1, 1}).Prism({{0.06f, 0.22f}, {0.34f, 0.28f}, {0.5f, 0.64f}, {0.06f, 0.4f}}, 0.05f, kGold);
    }
}

void Statue(MeshBuilder m, Color color) {
    m = m.Inked(0.8f);
    m.Scaled({1, 1, 0.75f}).Lathe(kZero, {{0.19f, 0}, {0.15f, 0.45f}, {0.21f, 0.72f}, {0.06f, 0.8f}}, color, 7);
    m.Ball({0, 0.9f, 0}, Vec3(0.115f), color);
    m.Rod({0.17f, 0.7f, 0}, {0.4f, 0.92f, -0.05f}, 0.045f, color, 4);
    m.Rod({-0.18f, 0.7f, 0}, {-0.3f, 0.5f, -0.05f}, 0.045f, color, 4);
    m.Rod({-0.31f, 0, -0.06f}, {-0.31f, 1.2f, -0.06f}, 0.018f, color, 4);
}

void Brazier(MeshBuilder m, float height) {
    // Height must be more than 0.24, or the bowl would begin below the top of the foot at 0.08.
    m.Inked(0.7f).Lathe(kZero, {{0.11f, 0}, {0.035f, 0.08f}, {0.035f, height - 0.16f}, {0.16f, height}},
                        kIron.Shaded(0.7f), 6);
}

void Wheel(MeshBuilder m, float radius) {
    m = m.Inked(0.8f);
    // Three discs on one axle, each smaller but longer than the last, so that the inner ones show
    // on both faces. The origin is the hub: a caller has to lift the wheel by its radius, as Cart
    // does.
    m.Rod({0, 0, -0.05f}, {0, 0, 0.05f}, radius, kDarkWood, 10);
    m.Inked(0).Rod({0, 0, -0.06f}, {0, 0, 0.06f}, radius * 0.74f, kWood, 10);
    m.Rod({0, 0, -0.1f}, {0, 0, 0.1f}, radius * 0.24f, kIron, 5);
}

void Barrel(MeshBuilder m) {
    m.Inked(0.8f).Lathe(kZero, {{0.15f, 0}, {0.2f, 0.22f}, {0.15f, 0.44f}}, Planks(kWood), 7);
}

void Amphora(MeshBuilder m) {
    m.Inked(0.7f).Lathe(kZero, {{0.05f, 0}, {0.15f, 0.26f}, {0.05f, 0.4f}, {0.08f, 0.48f}}, kTerracotta, 6);
}

void Stores(MeshBuilder m) {
    m.Turned(15).Inked(0.8f).Box(kZero, Vec3(0.4f), Planks(kWood.Shaded(1.15f)));
    Barrel(m.At({0.42f, 0, 0.15f}));
    Amphora(m.At({0.2f, 0, -0.38f}));
}

void Shot(MeshBuilder m) {
    // Centres lie up to 0.34 apart for balls 0.36 across, so they touch, and the lower three sink
    // 0.03 into the ground.
    for (const Vec3 at :
         {Vec3(-0.17f, 0.15f, -0.1f), Vec3(0.17f, 0.15f, -0.1f), Vec3(0, 0.15f, 0.18f), Vec3(0, 0.4f, 0)}) {
        m.Inked(0.8f).Ball(at, Vec3(0.18f), kRock);
    }
}

void Haystack(MeshBuilder m) {
    m.Lathe(kZero, {{0.45f, 0}, {0.5f, 0.3f}, {0.32f, 0.7f}, {0, 0.95f}}, Thatch(kStraw));
    m.Inked(0.6f).Cylinder({0, 0.9f, 0}, 0.02f, 0.25f, kDarkWood, 4);
}

void Cart(MeshBuilder m) {
    m.Taper({0, 0.3f, 0}, {1, 0.55f}, {1.1f, 0.65f}, 0.28f, Planks(kWood));
    m.Ball({0, 0.6f, 0}, {0.5f, 0.25f, 0.3f}, Thatch(kStraw), 0.3f);
    for (const float side : {-1, 1}) {
        Wheel(m.At({-0.1f, 0.28f, side * 0.38f}), 0.28f);
        m.Inked(0.6f).Beam({0.5f, 0.35f, side * 0.22f}, {1.2f, 0.03f, side * 0.2f}, 0.05f, kDarkWood);
    }
}

void Sheep(MeshBuilder m) {
    m = m.Inked(0.8f);
    m.Ball({0, 0.3f, 0}, {0.3f, 0.19f, 0.2f}, kMarble, 0.3f);
    m.Ball({0.31f, 0.27f, 0}, {0.11f, 0.09f, 0.08f}, kOpening.Shaded(1.5f));
    // One box spans the body's width and stands for a pair of legs.
    for (const float x : {-0.15f, 0.15f}) m.Inked(0).Box({x, 0, 0}, {0.05f, 0.18f, 0.2f}, kOpening);
}

void Well(MeshBuilder m) {
    m.Cylinder(kZero, 0.42f, 0.36f, Rubble(kRock), 9);
    m.Inked(0).Cylinder({0, 0.36f, 0}, 0.29f, 0.01f, kPool.Shaded(0.6f), 9);
    for (const float x : {-0.38f, 0.38f}) m.Inked(0.7f).Box({x, 0.3f, 0}, {0.07f, 0.7f, 0.07f}, kDarkWood);
    GableRoof(m.At({0, 1, 0}), {0.75f, 0.45f}, 0.2f, Planks(kWood), kDarkWood);
}

void Fountain(MeshBuilder m) {
    m.Lathe(kZero, {{0.95f, 0}, {0.88f, 0.08f}, {0.9f, 0.26f}}, kMarble, 12);
    m.Inked(0).Cylinder({0, 0.26f, 0}, 0.75f, 0.01f, Ripples(kPool), 12);
    m.Inked(0.8f).Lathe({0, 0.26f, 0}, {{0.18f, 0}, {0.09f, 0.3f}, {0.42f, 0.46f}}, kMarble, 9);
    m.Inked(0).Cylinder({0, 0.72f, 0}, 0.33f, 0.01f, kPool, 9);
}

void Stall(MeshBuilder m, Color awning) {
    constexpr int kStripes = 5;
    constexpr float kWidth = 1.15f;
    m = m.Inked(0.7f);
    m.Box({0, 0, -0.2f}, {1, 0.34f, 0.42f}, Planks(kWood));
    const Color goods[] = {Color::Hex(0xff9a2a), Color::Hex(0x7cb83e), Color::Hex(0x9a3a78)};
    for (int i = 0; i < 3; ++i) m.Cone({i * 0.3f - 0.3f, 0.34f, -0.26f}, 0.14f, 0.15f, goods[i], 5);
    for (const float x : {-0.52f, 0.52f}) m.Box({x, 0, 0}, {0.05f, 0.95f, 0.05f}, kDarkWood);
    for (int i = 0; i < kStripes; ++i) {
        // The stripes are 0.23 wide and 0.23 apart, so they abut. They share one height and depth,
        // so tilting each on its own still gives a single flat awning. Five stripes put the awning
        // colour on both edges.
        const MeshBuilder stripe =
            m.At({kWidth * ((i + 0.5f) / kStripes - 0.5f), 0.95f, 0.1f}).Turned({-14, 0, 0}).Inked(0.4f);
        stripe.Box(kZero, {kWidth / kStripes, 0.05f, 0.8f}, i % 2 ? kMarble : awning);
    }
}

void Tent(MeshBuilder m, Color stripe) {
    const Color canvas = Color::Hex(0xf0e4c4);
    m.Prism({{-0.85f, 0}, {0.85f, 0}, {0.75f, 0.5f}, {0, 1.2f}, {-0.75f, 0.5f}}, 1.7f, Plaster(canvas));
    for (const float z : {-0.7f, 0.0f, 0.7f}) {
        // Repeats the canvas outline 1.2 percent larger so that the stripe lies just outside it;
        // the two outlines must be kept alike. The pen is moved before it is scaled, so the
        // stripes stay at their given z.
        m.At({0, 0, z}).Scaled(1.012f).Inked(0).Prism(
            {{-0.85f, 0}, {0.85f, 0}, {0.75f, 0.5f}, {0, 1.2f}, {-0.75f, 0.5f}}, 0.2f, stripe);
    }
    m.At({0, 0, -0.85f - kRelief}).Face({{-0.32f, 0, 0}, {0, 0.9f, 0}, {0.32f, 0, 0}}, kOpening);
    Flag(m.At({0, 1.15f, -0.75f}).Scaled(0.6f), 0.9f, stripe);
}

void Boat(MeshBuilder m, Color sail) {
    m.Scaled({2.6f, 1, 1}).Lathe(kZero, {{0.25f, 0}, {0.4f, 0.28f}}, Planks(kDarkWood), 6);
    m.Scaled({2.6f, 1, 1}).Inked(0).Cylinder({0, 0.28f, 0}, 0.32f, 0.01f, Planks(kWood), 6);
    m.Inked(0.6f).Cylinder({0, 0.25f, 0}, 0.03f, 1.35f, kDarkWood, 4);
    // Five strips, each 0.2 wide and 0.2 apart, form one sail. They share a turned pen and pass
    // 0.05 in front of the mast.
    for (int i = 0; i < 5; ++i)
        Panel(m.Turned(-25), {i * 0.2f - 0.4f, 0.65f, -0.05f}, {0.2f, 0.8f}, i % 2 ? sail : kMarble);
}

void Fence(MeshBuilder m, float length) {
    // At least one span keeps the division below valid for short fences. Otherwise posts are
    // spread evenly: a length of 2 gives 2 spans of 1 and so 3 posts, beginning at the origin and
    // running towards +x.
    const int spans = std::max(1, RoundToInt(length / 0.9f));
    m = m.Inked(0.7f);
    for (int i = 0; i <= spans; ++i) m.Box({length * i / spans, 0, 0}, {0.09f, 0.52f, 0.09f}, kWood);
    for (const float y : {0.17f, 0.37f}) m.Box({length / 2, y, 0}, {length, 0.06f, 0.04f}, kWood.Shaded(1.15f));
}

void Wheat(MeshBuilder m, Vec2 size) {
    constexpr float kRowSpacing = 0.3f, kEarWidth = 0.11f;
    const Color foot = Color::Hex(0xb98a34), ear = Color::Hex(0xf6d873);
    // Seeding from the field's place in the mesh gives the same ears whenever it is built again
    // there. Fields whose x converts to the same integer share a sequence.
    Generator chance(ToInt(m.ToMesh(kZero).x));
    Till(m, size, Color::Hex(0xb88c48));
    // Each row is a band with a jagged upper edge, lit like the ground.
    const int ears = 2 * RoundToInt(size.x / kEarWidth) + 1;
    for (float z = size.y / 2; z > -size.y / 2; z -= kRowSpacing) {
        m.On(Mesh::Layer::Ground).Grid(ears, 2, [&](int column, int row) {
            // The column count is odd, so a row begins and ends on a low point. A width of 2 gives
            // 37 columns. size.x must be enough for at least one ear, since ears - 1 is the
            // divisor.
            const Vec3 root(size.x * (column / (ears - 1.0f) - 0.5f), 0, z);
            if (row == 0) return MeshBuilder::Corner{root, foot};
            // Odd columns are the tips of ears and even ones the notches at 0.2 between them.
            // Height also sets the lean towards +x and the colour: notches are 0.46 of the way to
            // the ear colour, the lowest tips 0.78.
            const float height = column % 2 ? chance.Range(0.34f, 0.46f) : 0.2f;
            return MeshBuilder::Corner{root + Vec3(height * 0.12f, height, 0), Mix(foot, ear, height * 2.3f)};
        });
    }
}

void Greens(MeshBuilder m, Vec2 size) {
    Till(m, size, kLoam);
    ForEachSeedling(m, size, {0.5f, 0.62f}, [](MeshBuilder place, int number) {
        // The plant's number replaces random draws: it turns the heads differently and makes every
        // third one lighter, so a field of a given size comes out alike each time.
        place.Turned(number * 40.0f)
            .Inked(0.7f)
            .Lathe(kZero, {{0.12f, 0}, {0.19f, 0.13f}, {0, 0.26f}}, Color::Hex(number % 3 ? 0x7cbf44 : 0x9ad058), 5);
    });
}

void Vines(MeshBuilder m, Vec2 size) {
    Till(m, size, kLoam.Shaded(1.2f));
    ForEachSeedling(m, size, {0.72f, 1.15f}, [](MeshBuilder place, int number) {
        place.Inked(0).Cone(kZero, 0.045f, 0.85f, kDarkWood, 3);
        place.Inked(0.8f).Ball({0, 0.45f, 0}, {0.38f, 0.24f, 0.22f}, Color::Hex(number % 2 ? 0x5fa03c : 0x74ae40), 0.5f,
                               number);
        // Turned upside down, the cone hangs from 0.42 to 0.20 as a bunch of grapes, at the front
        // of the leaves where it can be seen.
        place.At({0.08f, 0.42f, -0.2f}).Turned({180, 0, 0}).Inked(0).Cone(kZero, 0.09f, 0.22f, Color::Hex(0x7a3a98), 4);
    });
}

}  // namespace vallum::Props
