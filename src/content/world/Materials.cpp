/*
 * Draws seamless patterns as SVG, offers them as coloured surfaces, and adds meshes, flames and
 * smoke to objects. A Pattern collects paths and repeats them across its edges; a drawing function
 * fills one, and Define makes it the source of a sprite. The sprites are defined together at the
 * first call of AllPatterns, which the surface functions use too, so that call must come from a
 * thread that may define sprites. AddMovingPart makes it before it hands over a model.
 */
#include "content/world/Materials.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace vallum {
namespace {

constexpr const char* kDark = "#2a1a10";
constexpr const char* kLight = "#fffbe0";

/// A square of light and shade that repeats without a seam.
class Pattern {
public:
    explicit Pattern(int pixels) : side(pixels) {}

    const float side;

    float Between(float low, float high) { return chance_.Range(low, high); }
    Vec2 Anywhere() { return {Between(0, side), Between(0, side)}; }

    /// `tone` darkens below 0 and lightens above. The path, which is relative to `at`, reaches no further than `reach`.
    void Fill(Vec2 at, float reach, const std::string& path, float tone) {
        Repeat(at, reach, path,
               fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", tone < 0 ? kDark : kLight, std::abs(tone)));
    }
    void Stroke(Vec2 at, float reach, const std::string& path, float tone, float width) {
        Repeat(at, reach, path,
               fmt::format(R"(fill="none" stroke="{}" stroke-opacity="{:.3f}" stroke-width="{}")",
                           tone < 0 ? kDark : kLight, std::abs(tone), width));
    }
    void Block(Vec2 at, Vec2 size, float tone) {
        // Starts at the corner with the lowest x and y. The width must not be negative: a minus
        // sign is already written into the path, and a second one would break it.
        Fill(at, std::max(size.x, size.y), fmt::format("h{0}v{1}h-{0}z", size.x, size.y), tone);
    }
    void Blot(Vec2 at, float radius, float tone) {
        constexpr int kCorners = 7;
        std::string path;
        Vec2 last(0);
        for (int i = 0; i < kCorners; ++i) {
            // The random shift stays below one step, so the corners keep their order around the
            // centre and the outline doesn't cross itself.
            const float angle = (i + Between(0, 0.6f)) * 2 * kPi / kCorners;
            const Vec2 corner = Vec2(std::cos(angle), std::sin(angle)) * radius * Between(0.7f, 1);
            // Steps are relative: `exchange` returns the previous corner and stores this one. The
            // first step leads from the centre to the outline.
            path += Step(i == 0 ? 'm' : 'l', corner - std::exchange(last, corner));
        }
        Fill(at, radius, path + "z", tone);
    }
    void Blots(int count, float least, float most, float tone) {
        for (int i = 0; i < count; ++i) {
            // Place and radius are drawn in statements of their own, because C++ doesn't fix the
            // order in which arguments are evaluated, and the pattern depends on the order of the
            // draws.
            const Vec2 at = Anywhere();
            const float radius = Between(least, most);
            Blot(at, radius, Between(-tone, tone));
        }
    }
    static std::string Step(char command, Vec2 by) { return fmt::format("{}{:.1f} {:.1f}", command, by.x, by.y); }

    std::string Svg() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}" stroke-linecap="round"
                              stroke-linejoin="round">{1}</svg>)",
                           side, body_);
    }

private:
    void Repeat(Vec2 at, float reach, const std::string& path, const std::string& paint) {
        // Tries nine copies and drops those that can't reach the square. On a side of 128, a block
        // of 16 at (120, 60) is written at x = 120 and again at x = -8, where it fills the first 8
        // of the left edge; the other seven fall away.
        for (const float x : {at.x - side, at.x, at.x + side}) {
            for (const float y : {at.y - side, at.y, at.y + side}) {
                if (std::min(x, y) < -reach - 2 || std::max(x, y) > side + reach + 2) continue;
                body_ += fmt::format(R"(<path d="{}{}" {}/>)", Step('M', {x, y}), path, paint);
            }
        }
    }

    // The seed is fixed, so a pattern comes out the same each time. Adding or removing a draw
    // changes the shapes that follow it.
    Generator chance_{5};
    std::string body_;
};

/// Every other row is shifted by half a block.
void DrawCourses(Pattern& p, int columns, int rows, float joint) {
    const Vec2 size = p.side / Vec2(columns, rows);
    for (int i = 0; i < columns * rows; ++i) {
        // With 4 columns and blocks of 32 by 16, block 5 is the second of the second row and lies
        // at (48, 16). The number of rows must be even, or the last row and the first, which meet
        // at the seam, would have the same shift.
        const Vec2 at = size * Vec2(i % columns + i / columns % 2 * 0.5f, i / columns);
        p.Block(at, size, p.Between(-0.11f, 0.12f));
        p.Block(at + 1.5f, {size.x - 2, 1.5f}, 0.22f);
        // Left and top edge only; the neighbours bring the other two.
        p.Stroke(at, std::max(size.x, size.y), fmt::format("m0 {0}v-{0}h{1}", size.y, size.x), joint, 1.4f);
    }
}

/// Stones of no regular shape.
void DrawStones(Pattern& p, int columns, int rows, float joint) {
    const Vec2 size = p.side / Vec2(columns, rows);
    List<Vec2> shifts;
    for (int i = 0; i < columns * rows; ++i) shifts.push_back({p.Between(-0.3f, 0.3f), p.Between(-0.24f, 0.24f)});
    // Corners past the last row or column take the shift of the first, so both sides of the seam
    // match: with 5 columns, corner 5 is corner 0 moved by one whole side.
    const auto corner = [&](int x, int y) { return (Vec2(x, y) + shifts[y % rows * columns + x % columns]) * size; };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Vec2 a = corner(x, y + 1), b = corner(x, y), c = corner(x + 1, y), d = corner(x + 1, y + 1);
            const std::string edge = Pattern::Step('l', b - a) + Pattern::Step('l', c - b);
            p.Fill(a, 2 * size.x, edge + Pattern::Step('l', d - c) + "z", p.Between(-0.11f, 0.14f));
            p.Stroke(a, 2 * size.x, edge, joint, 1.5f);
        }
    }
}

void DrawPlanks(Pattern& p) {
    // The side must be a multiple of 16 for the boards to meet at the seam; 128 gives 8 of them.
    for (float x = 0; x < p.side; x += 16) {
        p.Block({x, 0}, {16, p.side}, p.Between(-0.13f, 0.1f));
        p.Block({x, 0}, {1.8f, p.side}, -0.5f);
    }
    for (int i = 0; i < 30; ++i) p.Block(p.Anywhere(), {1, 22}, -0.16f);
}

void DrawRoofTiles(Pattern& p) {
    // Tiles are 16 wide and 8 to a row, which fills the square exactly only on a side of 128.
    for (int i = 0; i < 8 * 6; ++i)
        p.Block(Vec2(i % 8, i / 8) * p.side / Vec2(8, 6), {16, p.side / 6}, p.Between(-0.1f, 0.1f));
    for (int row = 0; row < 6; ++row) p.Block({0, row * p.side / 6}, {p.side, 1.6f}, -0.2f);
    for (float x = 0; x < p.side; x += 16) {
        p.Block({x, 0}, {3, p.side}, -0.33f);
        p.Block({x + 4, 0}, {4, p.side}, 0.17f);
    }
}

void DrawThatch(Pattern& p) {
    for (int i = 0; i < 170; ++i) p.Block(p.Anywhere(), {1.6f, 17}, i % 2 ? 0.22f : -0.2f);
    // Three rows of 16 shadows, 8 apart, which span a side of 128. The rows start near 0, 43 and
    // 85, each shadow up to 2 off.
    for (int i = 0; i < 48; ++i) p.Block({i % 16 * 8, i / 16 * p.side / 3 + p.Between(-2, 2)}, {8, 4}, -0.17f);
}

void DrawTurf(Pattern& p) {
    p.Blots(70, 14, 46, 0.05f);
    p.Blots(520, 2, 6, 0.11f);
}

void DrawEarth(Pattern& p) {
    p.Blots(40, 10, 34, 0.06f);
    p.Blots(110, 1.5f, 4.5f, 0.22f);
}

void DrawWaves(Pattern& p, int count, float length, float tone, float width) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at = p.Anywhere();
        const float half = length * p.Between(0.25f, 0.5f);
        // `t` mirrors the bend of `q`, so the line rises and then dips. Both halves together are
        // at most `length` wide, which is why it can serve as the reach.
        p.Stroke(at, length, fmt::format("q{0:.1f} -7 {1:.1f} 0t{1:.1f} 0", half / 2, half), tone, width);
    }
}

Sprite Define(const char* name, int side, void (*draw)(Pattern&)) {
    // Captures by copy, so the function stays usable after Define has returned.
    return Sprite::Define(std::string("pattern/") + name, [=] {
        Pattern pattern(side);
        draw(pattern);
        return pattern.Svg();
    });
}

struct Patterns {
    Sprite ashlar = Define("ashlar", 128, [](Pattern& p) { DrawCourses(p, 4, 8, -0.34f); });
    Sprite rubble = Define("rubble", 128, [](Pattern& p) { DrawStones(p, 5, 7, -0.4f); });
    Sprite paving = Define("paving", 256, [](Pattern& p) { DrawStones(p, 9, 8, -0.24f); });
    Sprite planks = Define("planks", 128, DrawPlanks);
    Sprite plaster = Define("plaster", 128, [](Pattern& p) { p.Blots(26, 5, 20, 0.06f); });
    Sprite roofTiles = Define("roofTiles", 128, DrawRoofTiles);
    Sprite thatch = Define("thatch", 128, DrawThatch);
    Sprite turf = Define("turf", 512, DrawTurf);
    Sprite earth = Define("earth", 256, DrawEarth);
    Sprite sand = Define("sand", 512, [](Pattern& p) {
        p.Blots(40, 20, 60, 0.04f);
        p.Blots(120, 1.5f, 3.5f, 0.18f);
        DrawWaves(p, 50, 90, -0.07f, 4);
        DrawWaves(p, 50, 90, 0.2f, 4);
    });
    Sprite ripples = Define("ripples", 256, [](Pattern& p) {
        DrawWaves(p, 16, 90, -0.06f, 14);
        DrawWaves(p, 14, 70, 0.14f, 9);
        DrawWaves(p, 12, 40, 0.6f, 3.5f);
    });
};

const Patterns& AllPatterns() {
    static const Patterns patterns;
    return patterns;
}

}  // namespace

namespace Materials {

Surface Ashlar(Color color) {
    return {color, AllPatterns().ashlar, 2.3f};
}
Surface Rubble(Color color) {
    return {color, AllPatterns().rubble, 2.2f};
}
Surface Planks(Color color) {
    return {color, AllPatterns().planks, 2};
}
Surface Plaster(Color color) {
    return {color, AllPatterns().plaster, 2.6f};
}
Surface RoofTiles(Color color) {
    return {color, AllPatterns().roofTiles, 1.7f};
}
Surface Thatch(Color color) {
    return {color, AllPatterns().thatch, 1.8f};
}
Surface Paving(Color color) {
    return {color, AllPatterns().paving, 4.6f};
}
Surface Turf(Color color) {
    return {color, AllPatterns().turf, 11};
}
Surface Earth(Color color) {
    return {color, AllPatterns().earth, 5.5f};
}
Surface Sand(Color color) {
    return {color, AllPatterns().sand, 11};
}
Surface Ripples(Color color) {
    return {color, AllPatterns().ripples, 6};
}

}  // namespace Materials

Object& AddMovingPart(Object& parent, const std::string& name, Model model, Vec3 position) {
    // Models are built on other threads, where no sprite may be defined.
    AllPatterns();
    Object& part = parent.AddChild(name, position);
    part.Add<MeshRenderer>(name, std::move(model));
    return part;
}

Object& AddScenery(Object& parent, const std::string& name, Model model) {
    Object& part = AddMovingPart(parent, name, std::move(model));
    part.Get<MeshRenderer>()->scenery = true;
    return part;
}

void AddFlame(Object& parent, Vec3 position, float size) {
    // Lifetimes are fixed while sizes and speeds grow with `size`, so a larger flame keeps its
    // proportions. The fastest and longest-lived particle travels 0.85 * 0.55 = 0.47 times `size`,
    // within the reach set below.
    ParticleSettings flame{.sprite = Sprite::Disc(), .rate = 22, .loop = true, .lifetime{0.35f, 0.55f}};
    flame.area = Vec3(0.04f * size);
    flame.spread = 14;
    flame.speed = {0.5f * size, 0.85f * size};
    flame.size = {0.17f * size, 0.25f * size};
    flame.growth = 0.15f;
    flame.startColor = Color::Hex(0xffd23c);
    flame.endColor = Color::Hex(0xe8361a, 0.8f);
    flame.additive = 0.2f;
    flame.unscaledTime = true;
    parent.AddChild("flame", position).Add<ParticleEmitter>(flame).reach = size;
}

void AddSmoke(Object& parent, Vec3 position) {
    // At 2.5 a second and about 3 seconds each, some 7 or 8 puffs are alive at once. The farthest
    // travels 0.5 * 3.4 = 1.7, inside the reach of 3.
    ParticleSettings smoke{.rate = 2.5f, .loop = true, .lifetime{2.6f, 3.4f}};
    smoke.direction = {-0.3f, 1, 0};
    smoke.spread = 10;
    smoke.speed = {0.35f, 0.5f};
    smoke.size = {0.3f, 0.42f};
    smoke.growth = 3;
    smoke.startColor = Color::Hex(0xf2eee6, 0.55f);
    smoke.fadeIn = 0.12f;
    smoke.unscaledTime = true;
    parent.AddChild("smoke", position).Add<ParticleEmitter>(smoke).reach = 3;
}

}  // namespace vallum
