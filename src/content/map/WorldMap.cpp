/*
 * Reads cities.json and builds the world map from it: the land, a CityIcon for each row, the
 * roads, the fog and the glints. The cities are all created before they are joined, because the
 * table names neighbours by their position. Roads and Fog keep the list of handles and look at
 * each city's state whenever they draw, so a conquest or a discovery shows without a rebuild.
 * Depth comes from the Layer values and not from positions.
 */
#include <nlohmann/json.hpp>

#include "content/figures/Figures.h"
#include "content/map/MapParts.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/Decorations.h"
#include "map/CityIcon.h"

namespace vallum {
namespace {

using Json = nlohmann::json;
using Cities = List<Handle<CityIcon>>;

// The values serve as sorting orders, from back to front. Fog hides roads, but towns, plates,
// letters and marks lie over it, so a new layer must go in at its right depth.
enum Layer { kLand, kGlints, kRoads, kFog, kTowns, kPlates, kLetters, kMarks };

constexpr float kTownWidth = 0.95f, kCapitalWidth = 1.3f;
/// From the middle of a town's picture to the ground that it stands on.
const Vec3 kGround{0, -0.22f, 0};

/// Dotted roads that lead out of every city that can be seen; those of the empire are golden.
class Roads : public Drawable {
public:
    explicit Roads(Cities cities) : cities_(std::move(cities)) { sortingOrder = kRoads; }

    void Draw(WorldPainter& painter) override {
        constexpr float kSpacing = 0.12f, kDot = 0.075f;
        for (const CityIcon* from : cities_) {
            for (const CityIcon* to : from->citiesConnected) {
                // The index test draws a road that both cities list only once, from the lower
                // index. A road that only the higher one lists is not drawn. Both ends must be
                // visible.
                if (from->cityIndex > to->cityIndex || !from->isVisible() || !to->isVisible()) continue;
                const Vec3 start = from->Owner().Position() + kGround, end = to->Owner().Position() + kGround;
                const Color color = from->isConquered && to->isConquered ? Kit::kGold : Color::White();
                // Rounding to whole steps spaces the dots evenly: a distance of 1.2 gives 10 steps
                // and dots 1 to 9, none on the towns themselves. Below 0.18 there is at most one
                // step, so no dot is drawn and nothing is divided by zero.
                const float dots = std::round(Distance(start, end) / kSpacing);
                for (float dot = 1; dot < dots; ++dot) {
                    const Vec3 point = Lerp(start, end, dot / dots);
                    if (IsUnderName(point - start) || IsUnderName(point - end)) continue;
                    painter.Draw(dot_, {point}, Rect::Around(Vec2(0), Vec2(kDot)), color);
                }
            }
        }
    }

private:
    static bool IsUnderName(Vec3 fromTown) {
        // Measured from the ground point, which is 0.22 below the town's middle. From that middle
        // the box runs from -0.17 down to -0.60, which takes in the plate at -0.3 and a town's
        // name at -0.48.
        return std::abs(fromTown.x) < 0.4f && fromTown.y < 0.05f && fromTown.y > -0.38f;
    }

    Cities cities_;
    Sprite dot_{"map/road_dot"};
};

/// A drifting cloud over every city that is not yet discovered.
class Fog : public Drawable {
public:
    explicit Fog(Cities cities) : cities_(std::move(cities)) { sortingOrder = kFog; }

    void Draw(WorldPainter& painter) override {
        for (const CityIcon* city : cities_) {
            if (city->isVisible()) continue;
            const int index = city->cityIndex;
            // The index shifts the phase, so that neighbouring clouds do not sway in step. One
            // sway takes 2 * pi / 0.4, about 16 seconds, and unscaled time keeps it going when
            // game time is slowed or stopped.
            const float drift = 0.09f * static_cast<float>(std::sin(Time::UnscaledNow() * 0.4 + index * 1.7));
            // Each cloud is 0.85 to 1.15 times the base size. This depends on the index alone, so
            // a cloud keeps its size from frame to frame.
            const Vec2 size = Vec2(1.3f, 0.65f) * (1 + 0.15f * std::sin(index * 2.3f));
            // The three pictures take turns by index: cities 0, 3 and 6 share the first one.
            painter.Draw(clouds_[index % clouds_.Count()], {city->Owner().Position()}, Rect::Around({drift, 0}, size),
                         Color::White().WithAlpha(0.9f));
        }
    }

private:
    Cities cities_;
    Array<Sprite, 3> clouds_{Sprite("map/fog1"), Sprite("map/fog2"), Sprite("map/fog3")};
};

SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite sprite, Vec2 position, float width, Layer layer) {
    // The position is relative to the parent, and depth is left at 0 because the layer sorts the
    // pictures.
    auto& picture = parent.AddChild(std::move(name), {position, 0}).Add<SpriteRenderer>(sprite, width);
    picture.sortingOrder = layer;
    return picture;
}

TextRenderer& AddLetters(Object& parent, std::string text, Vec2 position, float size) {
    auto& letters = parent.AddChild("letters", {position, 0}).Add<TextRenderer>();
    letters.text = std::move(text);
    letters.size = size;
    letters.color = Kit::kCream;
    letters.sortingOrder = kLetters;
    letters.reach = 1;
    return letters;
}

/// A medal that shows what the conquest of a city brings.
Template Mark(Kit::Hue hue, Sprite picture, float width = 0.36f) {
    // Captures by value, because the template is built after Mark has returned and its arguments
    // are gone.
    return {"mark", [=](Object& root) {
                const Vec2 position(0, -0.14f);
                AddPicture(root, "medal", Kit::RoundSprite(hue), position, width, kMarks);
                AddPicture(root, "picture", picture, position + Vec2(0, 0.015f), width * 0.74f, kMarks);
            }};
}

void AddLooks(CityIcon& city, int size) {
    Object& root = city.Owner();
    // One picture for each people in the order of kPeoples, so the list can be indexed by faction:
    // a Gaul city of size 2 gets map/city_gaul_2. The capital gets the same picture in every
    // place, so any faction finds it there.
    for (const char* people : kPeoples) {
        city.spriteIcon.emplace_back(city.isMainCity ? "map/capital" : FormatText("map/city_{0}_{1}", people, size));
    }
    // Begins with the first picture, whatever the city's faction is.
    city.bannerRenderer =
        AddPicture(root, "banner", city.spriteIcon[0], Vec2(0), city.isMainCity ? kCapitalWidth : kTownWidth, kTowns);
    city.labelRenderer = AddPicture(root, "label", Sprite("map/label"), {0, -0.3f}, 0.29f, kPlates);
    city.labelText = AddLetters(city.labelRenderer->Owner(), "", Vec2(0), 0.14f);

    city.spriteUpgrade = {Sprite("map/level_off"), Sprite("map/level_on")};
    for (int level = 0; level <= CityIcon::kTopLevel; ++level) {
        // Centres the row on the town: with a top level of 2 the marks stand at -0.11, 0 and 0.11.
        const Vec2 position(0.11f * (level - CityIcon::kTopLevel / 2), -0.33f);
        city.rendererUpgrade[level] = AddPicture(root, "level", city.spriteUpgrade[0], position, 0.145f, kPlates);
    }
    if (city.isMainCity) {
        // The capital's picture is 1.3 wide against 0.95, so its name is larger and hangs lower to
        // stay clear of it.
        AddLetters(root, city.cityName, {0, -0.62f}, 0.25f).color = Kit::kGold;
    } else {
        AddLetters(root, city.cityName, {0, -0.48f}, 0.15f);
    }

    city.prefabCharacterIcon = {Template(), Mark(Kit::Hue::Red, Sprite("icons/kind_mercenary")),
                                Mark(Kit::Hue::Blue, Sprite("icons/roulette")),
                                Mark(Kit::Hue::Green, Sprite("icons/bank"), 0.45f)};
    // The array sets the number of heroes, so a longer one needs a portrait for each further
    // number.
    for (int hero = 0; hero < city.heroIcon.Count(); ++hero) {
        city.heroIcon[hero] = Mark(Kit::Hue::Purple, FigurePortrait("hero/" + ToText(hero)));
    }
}

CityIcon& AddCity(Object& map, int index, const Json& row) {
    const Vec3 position(row.at("x").get<float>(), row.at("y").get<float>(), 0);
    Object& root = Kit::WorldCanvas(map, "city" + ToText(index), position, 1);
    Widget::Put(root, Place::Centered(position, Vec2(1)));

    auto& city = root.Add<CityIcon>();
    // Must be set before AddLooks, which chooses the picture, its width and the lettering by it.
    city.isMainCity = index == 0;
    // Every key read here must be present in each row and have a fitting type; otherwise the JSON
    // library throws and the map is not built.
    row.at("name").get_to(city.cityName);
    row.at("faction").get_to(city.cityFaction);
    row.at("terrain").get_to(city.cityTerrain);
    row.at("strength").get_to(city.cityStrength);
    row.at("character").get_to(city.cityCharacter);
    row.at("characterIndex").get_to(city.cityCharacterIndex);
    // The size becomes part of the picture's name, so there must be a sprite of that size for
    // every people.
    AddLooks(city, row.at("size"));
    return city;
}

/// Where the sun glints on open water, and how fast each one comes and goes.
struct Glint {
    Vec2 position;
    float pace;
};
// No two paces are equal, so the glints do not come and go in step.
constexpr Glint kGlintSpots[] = {
    {{-10.0f, 6.0f}, 1.1f},  {{9.8f, 1.2f}, 0.7f},    {{-1.4f, -0.2f}, 1.6f}, {{5.4f, -4.2f}, 0.9f},
    {{0.6f, -4.8f}, 1.3f},   {{-4.2f, -5.4f}, 0.8f},  {{13.6f, -5.6f}, 1.2f}, {{10.6f, -8.4f}, 0.6f},
    {{-13.6f, -9.0f}, 1.5f}, {{4.6f, -0.2f}, 1.0f},   {{6.2f, -8.4f}, 1.4f},  {{13.4f, -0.6f}, 0.75f},
    {{9.4f, -3.2f}, 1.15f},  {{-12.0f, 3.0f}, 0.95f},
};
constexpr float kGlintWidth = 0.16f;

void BuildGlints(Object& root) {
    for (const Glint& glint : kGlintSpots) {
        SpriteRenderer& picture =
            AddPicture(root, "glint", Sprite("icons/sparkle"), glint.position, kGlintWidth, kGlints);
        picture.Owner().Add<FakeFadeBehaviour>().velocityModifier = glint.pace;
    }
}

}  // namespace

void RegisterWorldMapTemplates() {
    // The name must match the resourcePath that BuildWorldMap sets.
    Template::Register("Map/Glints", BuildGlints);
}

Cities BuildWorldMap() {
    Object& map = Object::Create("map");
    map.Add<SpriteRenderer>().sprite = Sprite("map/world");

    const Json table = Json::parse(Application::ReadAsset("cities.json"));
    Cities cities;
    // The count before the push is the new city's index. The order of the rows thus decides which
    // city is the capital, and moving a row changes the meaning of all the road numbers.
    for (const Json& row : table) cities.push_back(AddCity(map, cities.Count(), row));
    // A second pass, because a road may lead to a city further down the table that did not exist
    // during the first. Neighbours are not checked and must be from 0 to one less than the number
    // of rows.
    for (int i = 0; i < cities.Count(); ++i) {
        for (const int neighbour : table[i].at("roads")) cities[i]->citiesConnected.push_back(cities[neighbour]);
    }
    // Roads and Fog each keep their own copy of the list, so it must be complete by now; a city
    // added later would get neither.
    map.Add<Roads>(cities);
    map.Add<Fog>(cities);
    map.AddChild("glints").Add<InstantiateResource>().resourcePath = "Map/Glints";
    return cities;
}

}  // namespace vallum
