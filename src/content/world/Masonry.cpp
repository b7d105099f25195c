/*
 * Chooses the materials, colours and heights in which a wall is built, and draws the parapet that
 * crowns it. Two tables, one for the ages of the city and one for the foreign peoples, fill a
 * Masonry; BuildParapet reads the kind of parapet from it and repeats one piece along the wall,
 * leaving logs to BuildStake. Nothing is kept between calls, and stakes vary by their place, not
 * by a random sequence.
 */
#include "content/world/Masonry.h"

#include "content/world/Battlefield.h"
#include "content/world/Terrain.h"

namespace vallum {

using namespace Materials;

Masonry Masonry::Roman(int model) {
    // The floor above the gate follows the height of the city's general, so the two can't drift
    // apart. `model` must be a valid index of kGenerals, even where the switch falls to its
    // default.
    const auto gatehouse = [&] { return Battlefield::kGenerals[model].y; };
    const Surface fieldstone = Rubble(Color::Hex(0xb4ab98));
    switch (model) {
        case 0:
            // Values go by position, in the order of the fields in Masonry. Three surfaces stand
            // side by side, and so do two colours, so swapping them still compiles.
            return {0,          Earth(Color::Hex(0xa98452)),
                    fieldstone, Planks(Color::Hex(0xc4965c)),
                    kDarkWood,  Parapet::Logs,
                    kCrimson,   kWood,
                    2.2f};
        case 1:
            return {0.71f,
                    Planks(Color::Hex(0xcf9c5c)),
                    Rubble(Color::Hex(0xcfc4a8)),
                    Earth(Color::Hex(0xd8c090)),
                    kDarkWood,
                    Parapet::Boards,
                    kCrimson,
                    kDarkWood,
                    gatehouse()};
        case 2:
            return {0.79f,
                    Ashlar(Color::Hex(0xdcc9a0)),
                    Rubble(Color::Hex(0xb0a184)),
                    Paving(Color::Hex(0xbfa880)),
                    Color::Hex(0xc87850),
                    Parapet::Merlons,
                    kCrimson,
                    kDarkWood,
                    gatehouse()};
        default:
            return {1.89f,
                    Ashlar(Color::Hex(0xf0e2c0)),
                    Ashlar(Color::Hex(0xc4ab7c)),
                    Paving(Color::Hex(0xc0a47a)),
                    kMarble,
                    Parapet::Merlons,
                    kCrimson,
                    Color::Hex(0x8c2c22),
                    gatehouse()};
    }
}

Masonry Masonry::Foreign(int faction) {
    // Follows the order of kFactionNames: 0 Goblins, 1 Skeletons, 2 Wolves, and anything else
    // Orcs.
    switch (faction) {
        case 0:
            return {1.37f,
                    Rubble(Color::Hex(0xd2bc8c)),
                    Rubble(Color::Hex(0xa89670)),
                    Paving(Color::Hex(0xbfa87c)),
                    Color::Hex(0xd4784a),
                    Parapet::Merlons,
                    Color::Hex(0x3f8a4a),
                    kDarkWood,
                    2.85f};
        case 1:
            // Rubble walls under a parapet of logs. IsTimber looks only at the parapet, so it
            // answers true here.
            return {0.92f,
                    Rubble(Color::Hex(0x9ea096)),
                    Rubble(Color::Hex(0x7e8a76)),
                    Planks(Color::Hex(0xb08650)),
                    kDarkWood,
                    Parapet::Logs,
                    Color::Hex(0x2f86a4),
                    kWood,
                    2.4f};
        case 2:
            return {0.92f,
                    Rubble(Color::Hex(0xb9b2a6)),
                    Rubble(Color::Hex(0x8e8578)),
                    Earth(Color::Hex(0xa89478)),
                    Color::Hex(0xe6ded0),
                    Parapet::Stepped,
                    Color::Hex(0xd07a20),
                    kDarkWood,
                    2.55f};
        default:
            return {0.98f,
                    Plaster(Color::Hex(0xf8eed8)),
                    Ashlar(Color::Hex(0xd8b47c)),
                    Paving(Color::Hex(0xdcbf8e)),
                    Color::Hex(0x3f9cb4),
                    Parapet::Rounded,
                    Color::Hex(0x7a3a90),
                    Color::Hex(0x2f6f9c),
                    2.65f};
    }
}

void BuildStake(MeshBuilder m, float height, float radius) {
    const Vec3 place = m.ToMesh(kZero);
    // The same place gives the same number, so rebuilding the mesh changes nothing. Noise of 0.5
    // leaves the height as it is; 1 adds 0.08 and lightens the wood to 1.12.
    const float chance = Noise(Vec2(place.x, place.z) * 7.3f);
    height += chance * 0.16f - 0.08f;
    m = m.Inked(0.8f);
    m.Cylinder(kZero, radius, height - 0.22f, kWood.Shaded(0.82f + chance * 0.3f), 5);
    // Begins where the log ends and is 0.26 tall, so the tip lies 0.04 above the height.
    m.Cone({0, height - 0.22f, 0}, radius, 0.26f, Color::Hex(0xe0bc80), 5);
}

void BuildParapet(MeshBuilder m, const Masonry& style, float length) {
    constexpr float kThickness = 0.22f, kSill = 0.16f;
    // At least two pieces, as the spacing below divides by `count - 1`. A length of 4 gives 13
    // logs, or 6 pieces of another kind.
    const int count = std::max(2, RoundToInt(length / (style.parapet == Parapet::Logs ? 0.3f : 0.66f)));
    const float width = style.parapet == Parapet::Logs ? 0.28f : 0.38f;
    // Slightly thinner than the pieces standing in it, so that their faces don't share a plane and
    // flicker.
    if (style.parapet != Parapet::Logs) m.Inked(0.8f).Box(kZero, {length, kSill, kThickness - 0.02f}, style.body);
    for (int i = 0; i < count; ++i) {
        // The outermost pieces end flush with the wall: with 6 on a length of 4, the middles run
        // from -1.81 to 1.81, and half a width, 0.19, makes 2. Without the cast, whole-number
        // division would put all but the last in one spot.
        const MeshBuilder place =
            m.At({(length - width) * (static_cast<float>(i) / (count - 1) - 0.5f), 0, 0}).Inked(0.8f);
        const float x = width / 2;
        switch (style.parapet) {
            case Parapet::Logs: BuildStake(place, 0.5f); break;
            case Parapet::Boards:
                place.Prism({{-x, 0}, {x, 0}, {x, 0.38f}, {0, 0.5f}, {-x, 0.38f}}, kThickness,
                            style.body.Shaded(0.85f));
                break;
            case Parapet::Merlons:
                place.Box(kZero, {width, 0.35f, kThickness}, style.body);
                place.Taper({0, 0.35f, 0}, {width + 0.05f, kThickness + 0.05f}, {width, kThickness}, 0.07f, style.trim);
                break;
            case Parapet::Stepped:
                place.Taper(kZero, {width + 0.1f, kThickness}, {0.14f, kThickness}, 0.46f, style.trim);
                break;
            case Parapet::Rounded:
                place.Prism({{-x, 0}, {x, 0}, {x, 0.3f}, {x / 2, 0.44f}, {-x / 2, 0.44f}, {-x, 0.3f}}, kThickness,
                            style.body);
                break;
        }
    }
}

}  // namespace vallum
