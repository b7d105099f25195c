/*
 * Describes the five battle countries as data and registers a template for each, which turns its
 * description into ground, plants, buildings and water. RegisterLands keeps the descriptions
 * alive, because the templates and the model builders they create hold references to them.
 * BuildLand starts separate builders for ground, country, grass and, abroad, a town; within the
 * country and the town a Plots object passes from step to step, so what is placed first keeps its
 * ground. Foreign lands are drawn through a builder mirrored in depth, so the coordinates used
 * here are those before mirroring.
 */
#include "battle/Water.h"
#include "content/audio/AudioContent.h"
#include "content/world/Battlefield.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

using namespace Materials;
using Plants::Plant;

// The lowest and highest corner, where y is the depth that models call z. The sides, 108 and 72,
// are whole multiples of the cell in BuildGround, so its grid ends exactly on the edge.
const Rect kWorld{{0, -24}, {108, 48}};
const Rect kCountry{{46.2f, -18}, {102, 36}};

/// One of the five countries that battles are fought in.
struct Land {
    std::string name;
    Ambience ambience;
    /// The light in the shadows.
    Color ambient;

    Surface (*ground)(Color);
    Color lowGround, highGround, patches, road;
    Color grass;
    /// Of the ground, from 0 to 1.
    float grassCover;
    // A colour listed twice is drawn twice as often. The list may be empty; BuildGrass then grows
    // tufts instead.
    List<Color> flowers;

    // Runs from y = 48 or beyond to x = 108 or beyond, the edges of kWorld, so neither end of the
    // river lies inside the ground.
    Course river;
    float riverHalfWidth;
    Color bank, shallows, deep;

    /// Each is as common as it is often listed.
    List<Plant> trees, undergrowth;
    float treeCover;
    void (*sights)(MeshBuilder, Plots&);

    /// The home land has neither: its city is a template of its own.
    Buildings::House house = nullptr;
    // Must be set wherever `house` is, since BuildTown calls both without a test.
    Model landmark;

    bool IsHome() const { return house == nullptr; }
    float LastCameraX() const { return IsHome() ? 72 : 85; }
    bool IsDry(Vec2 point, float margin) const { return river.DistanceTo(point) > riverHalfWidth + margin; }
};

const Course& Road() {
    // Built on the first call. C++ lets one thread do this while others wait, which matters
    // because models are built on other threads.
    static const Course road{{44.5f, 0},  {50, 0},    {56, 0.5f}, {62, -0.5f}, {69, 0.6f},
                             {77, -0.4f}, {86, 0.5f}, {96, 0},    {108, 0}};
    return road;
}

// Keeps plants off the field with a row of circles 1 apart. A field of 4.4 by 2.6 gets centres at
// -1.2, -0.2, 0.8 and 1.8 with a radius of 1.61, enough to reach past the long edges even midway
// between two centres.
void Farm(MeshBuilder m, Plots& plots, Vec2 center, Vec2 size, Props::Crop crop) {
    crop(m.At(OnGround(center)), size);
    for (float x = -size.x / 2 + 1; x < size.x / 2; x += 1) plots.Reserve(center + Vec2(x, 0), size.y * 0.62f);
}

void Fence(MeshBuilder m, Plots& plots, Vec2 start, float length) {
    Props::Fence(m.At(OnGround(start)), length);
    for (float x = 0; x < length; x += 0.8f) plots.Reserve(start + Vec2(x, 0), 0.2f);
}

void Flock(MeshBuilder m, Plots& plots, Vec2 center) {
    // The fixed seed gives each flock the same first spot around its centre. A sheep whose spot is
    // taken is left out and draws no angle, which shifts the random numbers for those after it.
    Generator chance(3);
    for (int i = 0; i < 5; ++i) {
        const Vec2 spot = center + chance.InsideUnitCircle() * Vec2(2, 1.1f);
        if (plots.TryTake(spot, 0.35f)) Props::Sheep(m.At(OnGround(spot)).Turned(chance.Range(0.0f, 360.0f)));
    }
}

void HomeSights(MeshBuilder m, Plots& plots) {
    Generator chance(4);
    Farm(m, plots, {50.2f, 9.6f}, {4.4f, 2.6f}, Props::Wheat);
    Fence(m, plots, {47.6f, 7.7f}, 5.4f);
    Props::Haystack(plots.Take(m, {53.7f, 8.9f}, 0.6f));
    Props::Cart(plots.Take(m, {55.6f, 8.3f}, 0.8f).Turned(20));
    Flock(m, plots, {62.5f, 8.7f});
    // Boats take no plot: they lie on the river, where IsDry already keeps plants away.
    Props::Boat(m.At({57, 0, 13.4f}).Turned(15), kCrimson);
    Buildings::TiledHouse(plots.Take(m, {58.5f, 19.5f}, 1.6f), chance);
    Farm(m, plots, {64, 18.6f}, {6, 3.4f}, Props::Vines);
    Fence(m, plots, {52.5f, -8}, 3.6f);
    Farm(m, plots, {62, -9.7f}, {6, 2.6f}, Props::Wheat);
    Fence(m, plots, {58.6f, -7.9f}, 6.8f);
    Props::Column(plots.Take(m, {68.5f, 7.6f}, 0.4f), 1.1f, 0.16f);
}

void ItalianSights(MeshBuilder m, Plots& plots) {
    Generator chance(4);
    Farm(m, plots, {51, 10}, {6, 3.6f}, Props::Vines);
    for (float x = 55.2f; x < 60; x += 1.3f) Plants::Cypress(plots.Take(m, {x, 10.6f}, 0.5f), chance);
    Buildings::OchreHouse(plots.Take(m, {50.5f, 14.5f}, 1.5f), chance);
    Farm(m, plots, {58, -9.8f}, {7, 2.8f}, Props::Wheat);
    Props::Haystack(plots.Take(m, {53, -9}, 0.6f));
}

void GallicSights(MeshBuilder m, Plots& plots) {
    Buildings::StoneCircle(plots.Take(m, {52, 9.9f}, 2.3f));
    Flock(m, plots, {55, -8.6f});
}

void IberianSights(MeshBuilder m, Plots& plots) {
    Generator chance(4);
    Plants::RedCrag(plots.Take(m, {49.5f, 9.5f}, 1.5f).Scaled(1.2f), chance);
    Props::Boat(m.At({57, 0, 16.5f}).Scaled(1.3f), Color::Hex(0xd07a20));
    Props::Boat(m.At({70, 0, 17.5f}).Scaled(1.5f), kCrimson);
    Flock(m, plots, {56, 8.6f});
}

void PunicSights(MeshBuilder m, Plots& plots) {
    Generator chance(4);
    for (const float x : {48.5f, 51.0f}) Buildings::Obelisk(plots.Take(m, {x, 8}, 0.5f));
    for (const float x : {53.5f, 54.6f, 55.9f})
        Props::Column(plots.Take(m, {x, 8.3f}, 0.3f), chance.Range(0.6f, 1.5f), 0.17f, kLimestone, kLimestone);
    Props::Boat(m.At({56, 0, 13.6f}), Color::Hex(0x7a3a90));
}

/// The invaders' camp beside the field, and the platform of their general.
void BuildCamp(MeshBuilder m, Plots& plots) {
    const Vec3 general = Battlefield::kInvadingGeneral;
    // The general's z is negated because only foreign lands have a camp, and their mirroring turns
    // it back: a z of 3 is built at -3 and ends at 3.
    const MeshBuilder platform = plots.Take(m, {general.x, -general.z}, 1.2f);
    platform.Box(kZero, {1.3f, general.y - 0.1f, 1.3f}, Planks(kDarkWood));
    platform.Box({0, general.y - 0.1f, 0}, {1.5f, 0.1f, 1.5f}, Planks(kWood));
    Props::Banner(platform.At({0, general.y - 0.05f, -0.75f}), {0.8f, 0.5f}, kCrimson);
    for (const float x : {-0.66f, 0.66f}) Props::Flag(platform.At({x, general.y, 0.66f}), 1.8f, kCrimson);
    for (const float x : {65.2f, 67.8f, 70.4f, 75.5f, 78.1f}) Props::Tent(plots.Take(m, {x, 8.8f}, 1.3f), kCrimson);
    Props::Stores(plots.Take(m, {72.6f, 8.2f}, 0.8f));
}

void BuildGround(MeshBuilder m, const Land& land) {
    constexpr float kCell = 1.5f;
    const Vec2 cells = kWorld.Size() / kCell;
    m.On(Mesh::Layer::Ground)
        .Grid(
            ToInt(cells.x) + 1, ToInt(cells.y) + 1,
            [&](int column, int row) {
                const Vec2 point = kWorld.min + Vec2(column, row) * kCell;
                // The weights add up to 1, so the mix stays in the range of the noise itself.
                // Between 0.25 and 0.75 it blends the two ground colours; 0.5 gives half of each.
                const float height = Noise(point * 0.13f) * 0.65f + Noise(point * 0.37f) * 0.35f;
                // The light lies on the field, and leaves the country around it a little darker.
                const float shade = 1 - 0.1f * InverseLerp(5, 12, std::abs(point.y));
                return MeshBuilder::Corner{
                    OnGround(point),
                    Mix(land.lowGround, land.highGround, InverseLerp(0.25f, 0.75f, height)).Shaded(shade)};
            },
            land.ground({}));

    Generator chance(1);
    Scatter(kCountry, 5, chance, [&](Vec2 point) {
        const Vec2 radii{chance.Range(0.8f, 2.2f), chance.Range(0.7f, 1.5f)};
        if (IsEverSeen(point, land.LastCameraX()))
            PaintPatch(m, point, radii, land.patches.WithAlpha(chance.Range(0.2f, 0.42f)));
    });

    const Surface road = Earth(land.road);
    // Later paint covers earlier: the faint verge of 1.55 goes down before the road of 1.25, and
    // the ruts follow, 0.5 to either side of the middle. Painted sooner, they would be buried.
    Road().Paint(m, 1.55f, Mix(land.road, land.lowGround, 0.5f).WithAlpha(0.6f), 1.1f, 0.35f);
    PaintPatch(m, {46.6f, 0}, {2.6f, 3}, road);
    Road().Paint(m, 1.25f, road, 0.7f, 0.07f);
    for (const float rut : {-0.5f, 0.5f})
        Road().Paint(m, 0.05f, land.road.Shaded(0.7f).WithAlpha(0.35f), 0.1f, 0.09f, rut);
    Course({{45.3f, -24}, {45.3f, -10}, {45.3f, 4}, {45.3f, 18}, {45.3f, 32}, {45.3f, 48}})
        .Paint(m, 0.55f, Earth(land.road.WithAlpha(0.75f)), 0.7f, 0.25f);

    // From wide to narrow, so that a rim of each stays visible: at home 2.1 of bank, then 1.67 of
    // pale edge, then 1.6 of shallows. The deep middle is a part of its own, added in BuildLand.
    land.river.Paint(m, land.riverHalfWidth + 0.5f, Earth(land.bank), 0.9f, 0.15f);
    land.river.Paint(m, land.riverHalfWidth + 0.07f, kMarble.WithAlpha(0.8f), 0.7f, 0.04f);
    land.river.Paint(m, land.riverHalfWidth, land.shallows, 0.7f, 0.04f);
}

void BuildGrass(MeshBuilder m, const Land& land) {
    Generator chance(2);
    Scatter({{24, -16}, kCountry.max}, 0.85f, chance, [&](Vec2 point) {
        const bool inTown = point.x < Battlefield::kWallFront + 0.3f;
        // One number decides both whether something grows and what. With a cover of 0.8, noise of
        // 0.5 and a factor of 1.3 the limit is 0.52: away from the road, 0.6 leaves the point
        // bare, 0.3 gives a tuft and 0.04 gives flowers.
        const float luck = chance.Value();
        if (inTown || luck > land.grassCover * Noise(point * 0.35f + 9.0f) * (point.y > 20 ? 0.5f : 1.3f)) return;
        if (!IsEverSeen(point, land.LastCameraX()) || !land.IsDry(point, 0.4f)) return;
        const MeshBuilder spot = m.At(OnGround(point));
        // The cheap test on y spares distant points the search along the road, whose points lie
        // within 0.6 of the axis: 0.6 + 1.4 = 2. No grass grows in this strip.
        if (std::abs(point.y) < 2 && Road().DistanceTo(point) < 1.4f) {
            if (luck < 0.12f)
                spot.Inked(0.5f).Cone(kZero, chance.Range(0.06f, 0.12f), 0.06f, land.road.Shaded(1.1f), 5);
        } else if (luck < 0.05f && !land.flowers.empty()) {
            Plants::Flowers(spot, chance, land.flowers[chance.Range(0, land.flowers.Count())]);
        } else {
            Plants::Tuft(spot, chance, land.grass.Shaded(chance.Range(0.9f, 1.15f)), chance.Range(0.15f, 0.28f));
        }
    });
    for (int i = 0; i < land.river.Points().Count(); ++i) {
        const float side = chance.Value() < 0.5f ? 1 : -1;
        const Vec2 point = land.river.Points()[i] + land.river.Across(i) * side * (land.riverHalfWidth + 0.3f);
        if (Noise(point * 0.4f) < 0.5f) continue;
        for (int reed = 0; reed < 3; ++reed) {
            Plants::Tuft(m.At(OnGround(point + chance.InsideUnitCircle() * 0.35f)), chance, Color::Hex(0x4c8636),
                         0.55f);
        }
    }
}

void BuildCountry(MeshBuilder m, const Land& land) {
    Plots plots;
    // Sights and camp claim their ground before anything random grows; in the other order, trees
    // could stand where they belong.
    land.sights(m, plots);
    if (!land.IsHome()) BuildCamp(m, plots);

    Generator chance(3);
    const auto grow = [&](const List<Plant>& kinds, Vec2 point, float radius) {
        // TryTake comes last because it claims the ground when it succeeds: a point that is out of
        // sight or in the river must not use up room.
        if (!IsEverSeen(point, land.LastCameraX()) || !land.IsDry(point, 0.6f) || !plots.TryTake(point, radius)) return;
        PaintPatch(m, point, Vec2(radius * 0.6f), land.lowGround.Shaded(0.6f).WithAlpha(0.3f), radius * 0.7f);
        kinds[chance.Range(0, kinds.Count())](m.At(OnGround(point)).Scaled(chance.Range(0.8f, 1.15f)), chance);
    };
    // Trees on the near side stand far enough back not to hide the field.
    constexpr float kNearTrees = -15, kFarTrees = Battlefield::kHalfWidth + 1.2f;
    Scatter({kCountry.min + Vec2(0.8f, 0), kCountry.max}, 2.3f, chance, [&](Vec2 point) {
        // At home, noise of 0.5 gives 0.5 * 0.85 = 0.425, so about four in ten points of the two
        // bands try to grow a tree. Beyond y = 26 it is 0.255.
        const float cover = land.treeCover * (0.35f + Noise(point * 0.16f)) * (point.y > 26 ? 0.6f : 1);
        if ((point.y < kNearTrees || point.y > kFarTrees) && chance.Value() < cover) grow(land.trees, point, 0.75f);
    });
    Scatter({kCountry.min, {kCountry.max.x, 22}}, 1.7f, chance, [&](Vec2 point) {
        const float outside = std::abs(point.y) - Battlefield::kHalfWidth;
        if (outside > 0.2f && chance.Value() < (outside < 3 ? 0.36f : 0.12f)) grow(land.undergrowth, point, 0.5f);
    });
}

void BuildTown(MeshBuilder m, const Land& land) {
    // Separate from the plots of BuildCountry, which builds another part: neither sees what the
    // other has claimed.
    Plots plots;
    const Vec2 square(36.2f, 4.3f);
    Course({{37, -24}, {37, -10}, {37, 4}, {37, 20}, {37, 40}}).Paint(m, 7, Earth(land.road), 2, 0.8f);
    Pave(m, {{20, -1.2f}, {45.1f, 1.2f}}, Mix(land.road, kMarble, 0.4f));
    LayOutYards(m, plots);
    land.landmark(plots.Take(m, square, 2.1f));
    ForEachTownPlot(m, plots, [&](MeshBuilder plot, Generator& chance, float distance) {
        // Thins the town with distance: at 8 no plot is dropped here, at 19 about 27 in 100, at 30
        // it is 55.
        if (chance.Value() < InverseLerp(8, 30, distance) * 0.55f) return;
        // The first tree in the list is the one that grows in towns, so the order of `trees`
        // matters here and not just how often a kind appears.
        chance.Value() < 0.22f ? land.trees[0](plot.Scaled(0.85f), chance) : land.house(plot, chance);
    });
}

void BuildLand(Object& root, const Land& land) {
    // Copies the builder but refers to the land, as the model can run after BuildLand has
    // returned. Mirroring happens here, so the builders can ignore it, except BuildCamp, which
    // starts from a position given for the finished scene.
    const auto seen = [&land](auto build) {
        return [&land, build](MeshBuilder m) { build(FrontsOnly(m.Scaled({1, 1, land.IsHome() ? 1 : -1})), land); };
    };
    root.SetTag("ScenarioObject");
    AddAmbience(root, land.ambience);
    Light::ambient = land.ambient;

    // What is painted on the ground is drawn in the order of these names.
    AddScenery(root, land.name + "/1 ground", seen(BuildGround));
    AddScenery(root, land.name + "/2 country", seen(BuildCountry));
    AddScenery(root, land.name + "/3 grass", seen(BuildGrass));
    if (!land.IsHome()) AddScenery(root, land.name + "/4 town", seen(BuildTown));

    Object& water = AddMovingPart(root, land.name + "/water", seen([](MeshBuilder m, const Land& own) {
                                      // Narrower than the shallows by 0.85 on each side, which
                                      // leaves them as a rim. The half width must therefore be
                                      // above 0.85; the narrowest river, 1.2, keeps 0.35.
                                      own.river.Paint(m, own.riverHalfWidth - 0.85f, Ripples(own.deep), 0.7f, 0.75f);
                                  }));
    // A material for this renderer alone, so that a change made in it stays out of the other
    // parts.
    water.Get<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>()};
    water.Add<Water>().uvAnimationRate = {-0.05f, 0.01f};
}

List<Land> AllLands() {
    using namespace Plants;
    const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    const Color poppy = hex(0xf04a38), daisy = hex(0xfffdf0), buttercup = hex(0xffd840), lavender = hex(0xa884e8);
    // Designated initializers must follow the order of the fields in Land. Leaving out `house` is
    // what makes a land the home land, with no town, no camp and a lower LastCameraX.
    return {
        {.name = "Humans",
         .ambience = Ambience::Meadow,
         .ambient = {0.53f, 0.56f, 0.64f},
         .ground = Turf,
         .lowGround = hex(0x70a244),
         .highGround = hex(0x9cbc52),
         .patches = hex(0xbccb64),
         .road = hex(0xd6b076),
         .grass = hex(0x5f9a38),
         .grassCover = 0.8f,
         .flowers = {poppy, daisy, buttercup},
         .river =
             {{50, 48}, {49.5f, 30}, {49.5f, 20}, {52, 14}, {59, 12.6f}, {67, 13.6f}, {75, 11}, {86, 13}, {108, 12}},
         .riverHalfWidth = 1.6f,
         .bank = hex(0xdcc890),
         .shallows = hex(0x72cdd2),
         .deep = hex(0x3a9ccc),
         .trees = {Cypress, Cypress, StonePine, StonePine, Oak},
         .undergrowth = {Bush, Bush, GreyRocks},
         .treeCover = 0.5f,
         .sights = HomeSights},
        {.name = "Goblins",
         .ambience = Ambience::Meadow,
         .ambient = {0.55f, 0.55f, 0.61f},
         .ground = Turf,
         .lowGround = hex(0x92ab48),
         .highGround = hex(0xc8c260),
         .patches = hex(0xe0cc70),
         .road = hex(0xdcb682),
         .grass = hex(0x8a9a3a),
         .grassCover = 0.75f,
         .flowers = {poppy, poppy, lavender},
         .river = {{52, 48}, {52, 30}, {54, 19}, {61, 14.5f}, {70, 14}, {80, 16}, {92, 13}, {108, 14}},
         .riverHalfWidth = 1.4f,
         .bank = hex(0xe0cc98),
         .shallows = hex(0x7ccfc4),
         .deep = hex(0x3f9fb8),
         .trees = {Cypress, Olive, Olive, Olive, StonePine},
         .undergrowth = {Broom, Bush, GreyRocks},
         .treeCover = 0.45f,
         .sights = ItalianSights,
         .house = Buildings::OchreHouse,
         .landmark =
             [=](MeshBuilder m) {
                 // `hex` is captured by copy, since this runs after AllLands has returned and its
                 // locals are gone.
                 Buildings::Temple(m, {hex(0xe8cc98), kCrimson, hex(0x3f7f4a), kTerracotta, 5});
             }},
        {.name = "Skeletons",
         .ambience = Ambience::Forest,
         .ambient = {0.58f, 0.63f, 0.69f},
         .ground = Turf,
         .lowGround = hex(0x588c4a),
         .highGround = hex(0x86ac5a),
         .patches = hex(0x4a7a48),
         .road = hex(0xc2a272),
         .grass = hex(0x3f7c3c),
         .grassCover = 0.95f,
         .flowers = {daisy, lavender},
         .river = {{49, 48}, {49, 28}, {50, 17}, {57, 13}, {66, 13.5f}, {76, 12.5f}, {88, 15}, {108, 12}},
         .riverHalfWidth = 1.2f,
         .bank = hex(0x9a9680),
         .shallows = hex(0x68b4bc),
         .deep = hex(0x327fa4),
         .trees = {Fir, Fir, Fir, Oak, AutumnOak},
         .undergrowth = {Bush, GreyRocks, GreyRocks, Stump},
         .treeCover = 0.8f,
         .sights = GallicSights,
         .house = Buildings::Roundhouse,
         .landmark = Buildings::Longhouse},
        {.name = "Wolves",
         .ambience = Ambience::Coast,
         .ambient = {0.53f, 0.53f, 0.62f},
         .ground = Earth,
         .lowGround = hex(0xc89862),
         .highGround = hex(0xd2bc7a),
         .patches = hex(0x9ca450),
         .road = hex(0xdcb47e),
         .grass = hex(0x8f8c3e),
         .grassCover = 0.55f,
         .flowers = {buttercup, lavender},
         .river = {{56, 60}, {55, 40}, {55, 25}, {58, 20}, {66, 19.5f}, {76, 20.5f}, {88, 19}, {112, 20}},
         .riverHalfWidth = 7,
         .bank = hex(0xf0dcac),
         .shallows = hex(0x62d0cc),
         .deep = hex(0x2a8cc4),
         .trees = {Olive, Olive, StonePine, RedCrag},
         .undergrowth = {Agave, Broom, RedRocks, RedRocks},
         .treeCover = 0.45f,
         .sights = IberianSights,
         .house = Buildings::StoneHouse,
         .landmark = Buildings::Keep},
        {.name = "Orcs",
         .ambience = Ambience::Desert,
         .ambient = {0.58f, 0.56f, 0.62f},
         .ground = Sand,
         .lowGround = hex(0xe0b872),
         .highGround = hex(0xf2d696),
         .patches = hex(0xd2a462),
         .road = hex(0xcfa26c),
         .grass = hex(0xa8a04c),
         .grassCover = 0.2f,
         .flowers = {},
         .river = {{51, 48}, {50, 28}, {50.5f, 17}, {55, 13}, {64, 13.2f}, {74, 15}, {86, 13.5f}, {108, 15}},
         .riverHalfWidth = 1.7f,
         .bank = hex(0x93b04e),
         .shallows = hex(0x68dccc),
         .deep = hex(0x22a8bc),
         .trees = {Palm, Palm, Palm, Palm, Dune},
         .undergrowth = {SandRocks, SandRocks, Agave, Broom},
         .treeCover = 0.4f,
         .sights = PunicSights,
         .house = Buildings::FlatHouse,
         .landmark = Buildings::Palace},
    };
}

}  // namespace

void RegisterLands() {
    // Static, because each template keeps a reference to its land and uses it whenever the
    // scenario is made. The list must not grow afterwards, which could move its elements.
    static const List<Land> lands = AllLands();
    for (const Land& land : lands) {
        Template::Register("Scenarios/Scenario_" + land.name, [&land](Object& root) { BuildLand(root, land); });
    }
}

}  // namespace vallum
