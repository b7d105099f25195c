/*
 * Builds the player's city as one template for each of 18 stages, plus the bank and the sorcerer's
 * tower, which are templates of their own. BuildCity works in field coordinates and shares one
 * Plots between its steps: streets are painted, then yards and landmarks claim their ground, and
 * only then does the town fill what is left. That order matters, because a house is refused where
 * ground is taken but a landmark is built regardless. Seeds are fixed, so a stage looks the same
 * whenever it is built.
 */
#include "content/world/Battlefield.h"
#include "content/world/Props.h"
#include "content/world/WorldContent.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace vallum {
namespace {

using namespace Materials;

constexpr int kStages = 18;
const Vec2 kForum{35.2f, 0};
const Vec2 kTemple{36.6f, 4.7f};
const Vec2 kArena{30.2f, 5.2f};
const Vec2 kBaths{32.2f, -6.6f};
const Vec2 kAqueduct{42.4f, 10.6f};
const Vec2 kHearth{38.2f, 2.3f};

void BuildStreets(MeshBuilder m, int stage) {
    constexpr int kPaved = 4, kMarbled = 11;
    const Surface dirt = Earth(Color::Hex(0xcfa96e));
    // Stages 0 to 3 have only dirt tracks and patches that widen with the stage, and skip all the
    // paving below.
    if (stage < kPaved) {
        Course({{46, 0}, {41, 0.2f}, {36, -0.2f}, {28, 0.6f}, {14, -1}}).Paint(m, 1.1f, dirt, 0.5f, 0.15f);
        Course({{39, -16}, {38.6f, -5}, {39.2f, 4}, {38.4f, 16}, {39, 30}})
            .Paint(m, 0.5f + stage * 0.1f, dirt, 0.4f, 0.15f);
        PaintPatch(m, kForum, Vec2(2.2f + stage * 0.5f), dirt);
        PaintPatch(m, {40.6f, 0}, {3.2f + stage * 0.4f, 5.2f + stage * 0.5f}, dirt);
        return;
    }
    // Grows by 3 a stage: 2 at stage 4, 20 at stage 10, 41 at stage 17. It stretches the main
    // street inwards and, until the marble comes, the cross street both ways.
    const float spread = 2.0f + (stage - kPaved) * 3;
    if (stage >= kMarbled) {
        // The small offsets in height, from -0.012 to 0.003, keep overlapping pavements out of one
        // plane, where they would flicker.
        Pave(m.At({0, -0.012f, 0}), {{6, -22}, {Battlefield::kWallBack, 44}}, Color::Hex(0xd2b888));
    } else {
        PaintPatch(m, {36, 1}, {7.4f, 8 + spread}, dirt, 0.4f);
        Pave(m.At({0, -0.006f, 0}), {{38, -4 - spread}, {39.4f, 5 + spread}}, Color::Hex(0xd8c49a));
    }
    const Color stone = stage >= kMarbled ? Color::Hex(0xe8dabc) : Color::Hex(0xd8c49a);
    Pave(m, {{30 - spread, -1.25f}, {45.2f, 1.25f}}, stone);
    Pave(m.At({0, 0.003f, 0}), Rect::Around(kForum, {4, 4.6f}), stone);
}

void BuildTemple(MeshBuilder m, int stage) {
    const Color blue = Color::Hex(0x2f6fa8);
    // A fixed seed, so that the hut is the same at stages 0 and 1.
    Generator chance(2);
    if (stage < 2) {
        Buildings::Hut(m.Scaled(1.25f), chance);
    } else if (stage < 6) {
        Buildings::Temple(m, {Color::Hex(0xe6cc9c), kDarkWood, kCrimson, kStraw, 3});
    } else if (stage < 10) {
        Buildings::Temple(m, {kLimestone, kCrimson, blue, kTerracotta, 4});
    } else {
        Buildings::Temple(
            m, {kMarble, kMarble, stage < 16 ? blue : kCrimson, stage < 16 ? kTerracotta : kGold, 6, stage >= 13});
    }
}

/// The ground of a later monument is farmed until then.
void BuildLandmarks(MeshBuilder m, Plots& plots, int stage) {
    // Plots are taken with the same radius at every stage, whatever stands there, so no house can
    // settle on the ground of a monument still to come.
    BuildTemple(plots.Take(m, kTemple, 1.9f), stage);

    const MeshBuilder forum = plots.Take(m, kForum, 1.7f);
    stage < 7 ? Props::Well(forum) : Props::Fountain(forum);
    if (stage >= 9)
        Props::Statue(forum.At({0, 0.72f, 0}).Turned(-30).Scaled(stage < 17 ? 0.8f : 1.4f),
                      stage < 17 ? kMarble : kGold);
    // The carts, stalls, arch and column are set down without claiming ground. Keep them clear of
    // the town's plots, or on the street, when moving them.
    if (stage >= 1) Props::Cart(m.At({41.3f, 0, 6.1f}).Turned(-20).Scaled(0.85f));
    if (stage >= 3) Props::Stall(m.At({33.6f, 0, 1.9f}), kCrimson);
    if (stage >= 5) Props::Stall(m.At({38.9f, 0, 5.6f}).Turned(-50), Color::Hex(0x3a7fb0));
    if (stage >= 13) Buildings::TriumphalArch(m.At({38.4f, 0, 0}).Scaled(0.82f));
    if (stage >= 15) Buildings::VictoryColumn(m.At({33.5f, 0, 3.4f}));
    // RegisterHomeCity sets the flame's height by the same stage 12, 0.62 for the brazier and 0.2
    // for the low pile. Change both together.
    if (stage >= 12) {
        Props::Brazier(m.At(OnGround(kHearth)), 0.6f);
    } else {
        Props::Shot(m.At(OnGround(kHearth)).Scaled({1, 0.35f, 1}));
    }

    const MeshBuilder arena = plots.Take(m, kArena, 2.9f);
    if (stage >= 14) {
        Buildings::Arena(arena, stage < 17 ? 2 : 3);
    } else {
        (stage < 8 ? Props::Wheat : Props::Vines)(arena, {4.2f, 3.8f});
    }
    const MeshBuilder baths = plots.Take(m, kBaths, 1.7f);
    if (stage >= 12) {
        Buildings::Baths(baths, stage < 16 ? Color::Hex(0x5fae9a) : kGold);
    } else {
        Props::Greens(baths, {3, 2.4f});
    }
    if (stage >= 8) {
        // Starts with 4 arches at stage 8 and adds 5 a stage: 9, 14, 19, then 22 from stage 12 on,
        // where the sum of 24 is capped.
        const int arches = std::min(4 + (stage - 8) * 5, 22);
        Buildings::Aqueduct(m.At(OnGround(kAqueduct)), arches);
        // Claims small spots 1.5 apart, one more than there are arches, instead of one broad
        // strip. At 22 arches they run from x 42.4 to 9.4.
        for (int i = 0; i <= arches; ++i) plots.Reserve(kAqueduct - Vec2(i * 1.5f, 0), 0.2f);
    }
}

void BuildCountryside(MeshBuilder plot, Generator& chance) {
    // One draw picks the content, so the gaps between the limits are the odds: 0.22 for a fruit
    // tree, 0.14 for an oak, and so on. From 0.85 up the plot stays empty.
    const float kind = chance.Value();
    if (kind < 0.22f) return Plants::FruitTree(plot, chance);
    if (kind < 0.36f) return Plants::Oak(plot.Scaled(0.8f), chance);
    if (kind < 0.5f) return (kind < 0.44f ? Props::Wheat : Props::Greens)(plot, {2.2f, 1.9f});
    if (kind < 0.6f) return Props::Haystack(plot);
    // Reuses the draw as a heading: 0.6 to 0.72 becomes 1800 to 2160 degrees, exactly one full
    // turn.
    if (kind < 0.72f) return Props::Sheep(plot.Turned(kind * 3000));
    if (kind < 0.85f) Plants::Bush(plot, chance);
}

void BuildCity(MeshBuilder m, int stage) {
    constexpr Buildings::House kHouses[] = {Buildings::Hut, Buildings::Cottage, Buildings::TiledHouse,
                                            Buildings::Tenement, Buildings::Villa};
    constexpr float kStagesPerHouse = 3.1f;
    Plots plots;
    BuildStreets(m, stage);
    LayOutYards(m, plots);
    // The bank and the tower come from other templates, so the city has to keep their ground free
    // itself.
    plots.Reserve({Battlefield::kBank.x, Battlefield::kBank.z}, 1.5f);
    plots.Reserve({Battlefield::kSorcererTower.x, Battlefield::kSorcererTower.z}, 1.1f);
    BuildLandmarks(m, plots, stage);
    // The garrison camps in the catapults' yards until the wall has earned them.
    constexpr int kCatapultStages[] = {2, 7};
    for (int i = 0; i < Battlefield::kCatapults.Count(); ++i) {
        if (stage < kCatapultStages[i])
            Props::Tent(m.At(Battlefield::kCatapults[i]).Turned(-15).Scaled(0.95f), kCrimson);
    }

    // The town grows outwards from the gate, and its oldest plots are rebuilt first.
    ForEachTownPlot(m, plots, [&](MeshBuilder plot, Generator& chance, float distance) {
        // Beyond 13 from the gate a plot lags by 0.35 stages per unit: at distance 33 it is 7
        // stages behind. The random part is the same at every stage, so a plot's age rises by
        // exactly 1 with each and a built plot never turns back into countryside.
        const float age = stage - std::max(0.0f, distance - 13) * 0.35f + chance.Range(-0.3f, 2.4f);
        // Drawn before the age is tested, so a plot keeps its value at every stage and a garden
        // stays a garden.
        const float garden = chance.Value();
        if (age < 0) return BuildCountryside(plot, chance);
        if (garden < 0.16f) {
            if (stage >= 4) PaintPatch(plot.At({0, 0.02f, 0}), Vec2(0), Vec2(1.1f), Turf(Color::Hex(0x7fb046)));
            return garden < 0.06f ? Plants::StonePine(plot.Scaled(0.85f), chance) : Plants::FruitTree(plot, chance);
        }
        const int best = std::min<int>(ToInt(age / kStagesPerHouse), std::size(kHouses) - 1);
        // The upper bound is excluded, so best 3 gives house 3 or 2, and best 4 gives 4, 3 or 2. A
        // grown town thus mixes its better houses but no longer has huts or cottages there.
        kHouses[best >= 3 ? best - chance.Range(0, best - 1) : best](plot, chance);
        if (stage >= 6 && garden > 0.7f) Plants::Cypress(plot.At({1.35f, 0, 1.2f}).Scaled(0.7f), chance);
    });
}

void BuildSorcererTower(Object& root) {
    // The builder turns it by 160 degrees; its door should face the camera.
    constexpr float kToCamera = -160 - 25;
    AddScenery(root, "sorcererTower",
               [](MeshBuilder m) { Buildings::SorcererTower(m.Turned(kToCamera).Scaled(0.9f)); });
    ParticleSettings fumes{.sprite = Sprite::Disc(), .rate = 5, .loop = true, .lifetime{1, 1.8f}, .area = Vec3(0.1f)};
    fumes.speed = {0.3f, 0.55f};
    fumes.size = {0.06f, 0.15f};
    fumes.startColor = Color::Hex(0x7df5d8);
    fumes.endColor = Color::Hex(0xc890ff, 0);
    // Turned by the same angle as the model, so the fumes stay at the same spot of the tower. The
    // offset is not scaled by 0.9 with it.
    root.AddChild("fumes", Euler(0, kToCamera, 0) * Vec3(0.85f, 0.45f, -0.76f)).Add<ParticleEmitter>(fumes);
}

}  // namespace

// Reserves the main street and the two catapult yards. Must run before ForEachTownPlot on the same
// Plots, or houses would stand in them.
void LayOutYards(MeshBuilder m, Plots& plots) {
    for (float x = 33; x < Battlefield::kWallBack; x += 1) plots.Reserve({x, 0}, 1.2f);
    for (const Vec3 yard : Battlefield::kCatapults) {
        // Puts the shot and stores on the side of the yard away from the street.
        const float outward = yard.z > 0 ? 1 : -1;
        const MeshBuilder place = plots.Take(m, {yard.x, yard.z}, 1.7f);
        Props::Shot(place.At({-1.2f, 0, outward * 1.2f}));
        Props::Stores(place.At({1.8f, 0, outward * 1.3f}));
    }
}

void ForEachTownPlot(MeshBuilder m, Plots& plots, const std::function<void(MeshBuilder, Generator&, float)>& build) {
    constexpr int kColumns = 11, kFirstRow = -6, kLastRow = 11;
    const Vec2 first(41.6f, 2.2f);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kFirstRow; row <= kLastRow; ++row) {
            // Each plot has its own chance, so that it stays itself while the town around it changes.
            Generator chance(column * 100 + row + 50);
            // The extra 1.4 below row 0 centres the rows on the street: row 0 lies at z 2.2 and
            // row -1 at 2.2 - 3 - 1.4 = -2.2. Shifts of up to 0.25 leave neighbours at least 2.5
            // apart, more than twice the radius of 1.05.
            const Vec2 center = first + Vec2(-column, row) * Buildings::kPlotSize + chance.InsideUnitCircle() * 0.25f -
                                Vec2(0, row < 0 ? 1.4f : 0);
            // Visibility is tested first, so an unseen plot claims no ground.
            if (!IsEverSeen(center, 72) || !plots.TryTake(center, 1.05f)) continue;
            const float distance = glm::distance(center, Vec2(Battlefield::kGate.x, 0));
            build(m.At(OnGround(center)).Turned(chance.Range(-5.0f, 5.0f)), chance, distance);
        }
    }
}

void RegisterHomeCity() {
    for (int stage = 0; stage < kStages; ++stage) {
        const std::string number = std::to_string(stage);
        Template::Register("Scenarios/Back_Human_" + number, [=](Object& root) {
            // Subtracting kCity brings field coordinates into the root's own, because the builder
            // puts the root at kCity. The hearth below needs the same shift.
            AddScenery(root, "city" + number,
                       [=](MeshBuilder m) { BuildCity(FrontsOnly(m.At(-Battlefield::kCity)), stage); });
            const Vec3 hearth = OnGround(kHearth, stage >= 12 ? 0.62f : 0.2f) - Battlefield::kCity;
            AddFlame(root, hearth, 1.3f);
            AddSmoke(root, hearth + kUp * 0.5f);
        });
    }
    Template::Register("Bank/Bank_", [](Object& root) { AddScenery(root, "bank", Buildings::Bank); });
    Template::Register("SorcererTower/SorcererTower", BuildSorcererTower);
}

}  // namespace vallum
