/*
 * Models the dwellings that fill the plots of a town. Most of them draw a size from the generator,
 * raise a plain box, dress its two visible walls with bands, a door and windows, and close it with
 * a roof; RoundHome serves the round ones. Colours, roofs and clutter come from the same
 * generator, so a seed fixes the whole house, and adding, removing or reordering a draw changes
 * the houses of existing towns.
 */
#include "content/world/Buildings.h"
#include "content/world/Props.h"

namespace vallum::Buildings {
namespace {

using namespace Materials;
using namespace Props;

constexpr Color kAwnings[] = {kCrimson, Color::Hex(0x3a7fb0), Color::Hex(0xe0a030), Color::Hex(0x4f9a5a)};

template <std::size_t N>
Color OneOf(Generator& chance, const Color (&colors)[N]) {
    // The upper bound of an integer range is excluded, so N itself is never used as an index.
    return colors[chance.Range(0, static_cast<int>(N))];
}

Surface AnyTiles(Generator& chance) {
    return RoofTiles(Mix(Color::Hex(0xc9512f), Color::Hex(0xe27a42), chance.Value()));
}

Color AnyLimewash(Generator& chance) {
    return OneOf(chance, {Color::Hex(0xf7ecd2), Color::Hex(0xf3dfb4), Color::Hex(0xf9f2e2), Color::Hex(0xf0d2b0)});
}

/// Calls `dress(pen, width)` for the two walls that are seen, with the pen at the middle of the wall's foot.
template <class Dress>
void OnFronts(MeshBuilder m, Vec2 size, Dress&& dress) {
    // The wall towards -z is as wide as size.x, the one towards +x as size.y. Dressing is skipped
    // on the other two.
    dress(m.At({0, 0, -size.y / 2}), size.x);
    dress(Fieldward(m.At({size.x / 2, 0, 0})), size.y);
}

void Walls(MeshBuilder m, Vec2 size, float height, const Surface& surface) {
    m.Box(kZero, {size.x, height, size.y}, surface);
}

void Band(MeshBuilder m, Vec2 size, float bottom, float height, const Surface& surface) {
    // Stands out 0.02 from the walls on each side, so its faces don't coincide with theirs.
    m.Inked(0.6f).Box({0, bottom, 0}, {size.x + 0.04f, height, size.y + 0.04f}, surface);
}

void Windows(MeshBuilder m, Vec2 size, float sill, bool besideDoor) {
    OnFronts(m, size, [&](MeshBuilder wall, float width) {
        for (const float place : {-0.3f, 0.0f, 0.3f}) {
            // The middle window gives way to a door, or is left out where a wall is under 1.7
            // wide. The flag counts for both walls, so the side wall loses its middle window too.
            if (place == 0 && (besideDoor || width < 1.7f)) continue;
            ArchedPanel(wall, {place * width, sill, 0}, {0.2f, 0.32f}, kOpening);
        }
    });
}

void Door(MeshBuilder m, Vec2 size, Color color = kDarkWood) {
    // At 0.025 before the wall the door lies just ahead of a band's 0.02, which would otherwise
    // cover its foot.
    ArchedPanel(m, {0, 0, -size.y / 2 - 0.025f}, {0.42f, 0.76f}, Planks(color));
}

void Awning(MeshBuilder m, Vec2 size, Color color) {
    const MeshBuilder cloth = m.At({0, 0.86f, -size.y / 2 - 0.22f}).Turned({-22, 0, 0}).Inked(0.4f);
    // Five strips of 0.22 make a cloth 1.1 wide. Odd strips are white, and -1 % 2 is -1 in C++,
    // which still counts as true.
    for (int i = -2; i <= 2; ++i) cloth.Box({i * 0.22f, 0, 0}, {0.22f, 0.04f, 0.5f}, i % 2 ? kMarble : color);
}

void Clutter(MeshBuilder m, Generator& chance, Vec2 size) {
    const MeshBuilder corner = m.At({size.x / 2 + 0.24f, 0, -size.y / 2 + 0.1f});
    // Kind 2 leaves the corner empty, so about one house in three has no clutter.
    const int kind = chance.Range(0, 3);
    if (kind == 0) Barrel(corner);
    if (kind == 1) Amphora(corner);
}

/// With the ridge one way or the other.
void AnyGable(MeshBuilder m, Generator& chance, Vec2 size, float height, const Surface& roof, const Surface& gable) {
    if (chance.Value() < 0.5f) return GableRoof(m, size, height, roof, gable);
    // The quarter turn swaps the axes, so the two sizes are swapped as well to cover the same
    // walls.
    GableRoof(m.Turned(90), {size.y, size.x}, height, roof, gable);
}

// Made for one or two storeys. A third would raise the walls, but get no windows of its own.
void PlasteredHouse(MeshBuilder m, Generator& chance, Color wall, Color dado, int storeys) {
    // Braces evaluate their values from left to right, which keeps the order of the two draws
    // fixed.
    const Vec2 size{chance.Range(1.75f, 2.15f), chance.Range(1.5f, 1.85f)};
    // One storey is 1.07 high and two are 1.79, which leaves room above the upper windows, whose
    // tops are at 1.22 + 0.32 = 1.54.
    const float height = 0.35f + 0.72f * storeys;
    Walls(m, size, height, Plaster(wall));
    Band(m, size, 0, 0.3f, dado);
    Door(m, size);
    Windows(m, size, 0.46f, true);
    if (storeys > 1) {
        Band(m, size, 1.02f, 0.07f, wall.Shaded(0.88f));
        Windows(m, size, 1.22f, false);
        Awning(m, size, OneOf(chance, kAwnings));
    }
    const Surface tiles = AnyTiles(chance);
    if (chance.Value() < 0.45f) {
        HipRoof(m.At(kUp * height), size, 0.55f, tiles);
    } else {
        AnyGable(m.At(kUp * height), chance, size, 0.48f, tiles, Plaster(wall));
    }
    Clutter(m, chance, size);
}

void RoundHome(MeshBuilder m, float radius, const Surface& wall, Color straw, float roofHeight) {
    m.Cylinder(kZero, radius, 0.8f, wall, 10);
    // With ten sides, one side spans 36 degrees and its middle lies at cos 18 = 0.951 of the
    // radius, so 0.955 sets the opening just in front of the flat.
    ArchedPanel(m.Turned(-36), {0, 0, -radius * 0.955f}, {0.4f, 0.6f}, kOpening);
    // The thatch begins at 0.68, below the wall's top of 0.8, and overhangs it by 0.2.
    m.Lathe({0, 0.68f, 0}, {{radius + 0.2f, 0}, {radius + 0.2f, 0.07f}, {radius * 0.55f, roofHeight * 0.55f}},
            Thatch(straw), 10);
    // The upper tier starts at 0.48 of the roof's height, below the 0.55 where the lower one ends,
    // so the two overlap without a gap.
    m.Lathe({0, 0.68f + roofHeight * 0.48f, 0},
            {{radius * 0.7f, 0}, {0.08f, roofHeight * 0.52f}, {0.14f, roofHeight * 0.66f}}, Thatch(straw.Shaded(1.06f)),
            10);
}

}  // namespace

void Hut(MeshBuilder m, Generator& chance) {
    const float radius = chance.Range(0.68f, 0.85f);
    RoundHome(m, radius, Plaster(Color::Hex(0xeccfa0)), kStraw.Shaded(chance.Range(0.9f, 1.05f)), 0.9f);
    // Treats the round wall as a square a little narrower than its diameter. For a radius of 0.8
    // the clutter lands at 0.96, -0.62, about 1.14 from the middle and so outside the wall.
    Clutter(m, chance, Vec2(radius * 1.8f));
}

void Cottage(MeshBuilder m, Generator& chance) {
    const Vec2 size{chance.Range(1.6f, 1.95f), chance.Range(1.35f, 1.6f)};
    const Surface daub = Plaster(Color::Hex(0xeedcb4));
    Walls(m, size, 0.95f, daub);
    Band(m, size, 0, 0.2f, Rubble(kRock));
    OnFronts(m, size, [](MeshBuilder wall, float width) {
        // The posts stand on the 0.2 high footing and reach the wall's top at 0.95. The windows at
        // 0.3 of the width fall between those at 0.17 and 0.48.
        for (const float place : {-0.48f, -0.17f, 0.17f, 0.48f})
            Panel(wall, {place * width, 0.2f, 0}, {0.08f, 0.75f}, kDarkWood);
    });
    Door(m, size);
    Windows(m, size, 0.42f, true);
    AnyGable(m.At({0, 0.95f, 0}), chance, size, 0.7f, Thatch(kStraw.Shaded(chance.Range(0.85f, 1.0f))), Planks(kWood));
    Clutter(m, chance, size);
}

void TiledHouse(MeshBuilder m, Generator& chance) {
    PlasteredHouse(m, chance, AnyLimewash(chance), Color::Hex(0xc9b48c), 1);
}

void Tenement(MeshBuilder m, Generator& chance) {
    PlasteredHouse(m, chance, AnyLimewash(chance), Color::Hex(0xb5452f), 2);
}

void OchreHouse(MeshBuilder m, Generator& chance) {
    const Color wall = OneOf(chance, {Color::Hex(0xeec070), Color::Hex(0xe8a878), Color::Hex(0xf0d8a0)});
    // Yields 1 or 2 storeys, as 3 is excluded.
    PlasteredHouse(m, chance, wall, Color::Hex(0x9a8468), chance.Range(1, 3));
}

void Villa(MeshBuilder m, Generator& chance) {
    const Vec2 size{2.1f, 1.3f};
    const Surface tiles = AnyTiles(chance);
    m.Box(kZero, {2.35f, 0.12f, 2.3f}, kMarble.Shaded(0.93f));
    // Set back on the plinth to make room for the porch, which puts the front wall at z 0.4 - 0.65
    // = -0.25.
    const MeshBuilder house = m.At({0, 0.12f, 0.4f});
    Walls(house, size, 1.7f, Plaster(kMarble));
    Band(house, size, 0, 0.4f, kCrimson);
    Band(house, size, 1.58f, 0.08f, kGold);
    Door(house, size);
    // The windows sit above the door, so the front may keep its middle one; the side wall, 1.3
    // wide, is too narrow for it.
    Windows(house, size, 1.15f, false);
    HipRoof(house.At({0, 1.7f, 0}), size, 0.5f, tiles);
    for (const float x : {-0.62f, -0.24f, 0.24f, 0.62f}) Column(m.At({x, 0.12f, -0.92f}), 0.9f, 0.065f);
    // Rests on the columns at 0.12 + 0.9 = 1.02. After the quarter turn it is 0.75 deep and
    // reaches from z -0.995 to -0.245, just into the front wall.
    GableRoof(m.At({0, 1.02f, -0.62f}).Turned(90), {0.75f, 1.45f}, 0.34f, tiles, kMarble);
}

void Roundhouse(MeshBuilder m, Generator& chance) {
    if (chance.Value() < 0.3f) return Cottage(m, chance);
    const float radius = chance.Range(0.85f, 1.05f);
    RoundHome(m, radius, Planks(kWood), Mix(Color::Hex(0xb89a52), Color::Hex(0x9a9450), chance.Value()), 1.35f);
    Clutter(m, chance, Vec2(radius * 1.8f));
}

void StoneHouse(MeshBuilder m, Generator& chance) {
    const Surface stone = Rubble(Color::Hex(0xd2b692).Shaded(chance.Range(0.9f, 1.05f)));
    // Round ones return here, with a fixed size and no clutter.
    if (chance.Value() < 0.35f) return RoundHome(m, 0.95f, stone, Color::Hex(0xa88650), 0.85f);
    const Vec2 size{chance.Range(1.7f, 2.1f), chance.Range(1.4f, 1.8f)};
    Walls(m, size, 1.05f, stone);
    Door(m, size);
    Windows(m, size, 0.5f, true);
    AnyGable(m.At({0, 1.05f, 0}), chance, size, 0.36f,
             chance.Value() < 0.5f ? Ashlar(Color::Hex(0x8c8894)) : RoofTiles(Color::Hex(0xb8683f)), stone);
    Clutter(m, chance, size);
}

void FlatHouse(MeshBuilder m, Generator& chance) {
    const Vec2 size{chance.Range(1.7f, 2.2f), chance.Range(1.6f, 2.0f)};
    const float height = chance.Range(1.1f, 1.4f);
    const Color wall = OneOf(chance, {Color::Hex(0xfbf4e4), Color::Hex(0xf2dcb4), Color::Hex(0xf8ead0)});
    const Color paint = OneOf(chance, {Color::Hex(0x2f86b4), Color::Hex(0x7a3a90), Color::Hex(0x2fa4a0)});
    Walls(m, size, height, Plaster(wall));
    // The parapet's top is at height + 0.08, where the roof's floor and the room or dome on it
    // also begin.
    Band(m, size + 0.06f, height - 0.02f, 0.1f, wall);
    m.Inked(0.5f).Box({0, height + 0.08f, 0}, {size.x - 0.2f, 0.005f, size.y - 0.2f}, Plaster(Color::Hex(0xd9b98a)));
    Door(m, size, paint);
    Windows(m, size, 0.6f, true);
    // Shifted towards -x and +z, away from the two walls that are seen.
    const MeshBuilder roof = m.At({-0.2f, height + 0.08f, 0.2f});
    if (chance.Value() < 0.45f) {
        Dome(roof, 0.6f, chance.Value() < 0.5f ? paint : wall);
    } else {
        Walls(roof, Vec2(1), 0.7f, Plaster(wall));
        Windows(roof, Vec2(1), 0.22f, true);
        // Only houses with a room on the roof get an awning; it shares its colour with the door.
        Awning(m, size, paint);
    }
    Clutter(m, chance, size);
}

}  // namespace vallum::Buildings
