/*
 * Loads the map and checks what its cities draw: how many marks each carries, and whether a medal
 * or a town covers the name of another city. Two helpers turn a name and a picture into rectangles
 * in the same plane, so that they can be intersected. The layout test collects the names first,
 * then the area each medal sweeps, then the towns at three stages, and gathers every overlap in
 * one list. A failure therefore reports all of them together.
 */
#include <gtest/gtest.h>

#include "data/PlayerPrefsController.h"
#include "engine/Loop.h"
#include "engine/render/InkBounds.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Format.h"
#include "framework/QuarnInjector.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

int MarksOn(const CityIcon& city) {
    return static_cast<int>(std::ranges::count(city.Owner().Children(), "mark", &Object::name));
}

// Looks at direct children only and returns null when none has the name. Callers that dereference
// the result rely on the child being there.
Object* ChildNamed(const Object& parent, std::string_view name) {
    const auto children = parent.Children();
    const auto child = std::ranges::find(children, name, &Object::name);
    return child == children.end() ? nullptr : *child;
}

/// The line of the city's name, in the map's plane.
Rect NameBox(const CityIcon& city) {
    const Object& letters = *ChildNamed(city.Owner(), "letters");
    const TextRenderer& text = *letters.Get<TextRenderer>();
    constexpr float kShapedSize = 32;
    // The text is measured at one fixed size and scaled afterwards. Text of size 4 at world scale
    // 1 is measured at 32 and multiplied by 0.125. Only the x scale is used, so the scale must be
    // uniform.
    const Vec2 size = MeasureText(text.text, {.size = kShapedSize, .align = TextAlign::Center}) *
                      (text.size / kShapedSize * letters.WorldScale().x);
    return Rect::Around(Vec2(letters.Position()), size);
}

/// What the picture paints, without the clear margin of its drawing.
Rect InkBox(const SpriteRenderer& picture) {
    const Rect ink = InkBounds(picture.sprite.Svg());
    const Vec2 size = picture.sprite.Size(), pivot = picture.sprite.Pivot(), at(picture.Owner().Position());
    const float scale = picture.unitSize * picture.Owner().WorldScale().x;
    // The ink is measured downwards from the top of the drawing, while the map's y points up, so
    // top and bottom change places. With a height of 100, a pivot of 50 and ink from 10 to 40, the
    // box runs from 100 - 40 - 50 = 10 up to 100 - 10 - 50 = 40, before scaling.
    return {at + Vec2(ink.min.x - pivot.x, size.y - ink.max.y - pivot.y) * scale,
            at + Vec2(ink.max.x - pivot.x, size.y - ink.min.y - pivot.y) * scale};
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty first box is replaced and not merged, or its corners would stretch the result.
    return a.IsEmpty() ? b : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

using CityMarks = WholeGame;

TEST_F(CityMarks, ACityShowsOneMarkHoweverOftenItIsRedrawnAndNoneOnceConquered) {
    StartFrom("fresh");
    Scenes::Load("MapScene");
    Loop::RunFor(1);
    const Handle<MapController> map = Inject<MapController>();
    CityIcon& bank = *map->citiesArray[2];
    ASSERT_TRUE(bank.isVisible());
    for (int redraw = 0; redraw < 3; ++redraw) {
        // The middle redraw passes true and the others false, so both ways of updating are
        // covered.
        map->UpdateMapStatus(redraw == 1);
        bank.SetStatus();
        Loop::RunFor(0.1f);
        EXPECT_EQ(MarksOn(bank), 1) << redraw;
    }

    Progress::CitiesConquered[2] = true;
    map->UpdateMapStatus(false);
    bank.SetStatus();
    Loop::RunFor(0.1f);
    EXPECT_EQ(MarksOn(bank), 0);
}

// Every city shown at once, as an enemy with its bobbing medal, as a young colony and as a full-grown one.
TEST_F(CityMarks, NoMedalOrTownLiesOnTheNameOfAnotherCity) {
    StartFrom("fresh");
    Scenes::Load("MapScene");
    Loop::RunFor(1);
    const List<Handle<CityIcon>>& cities = Inject<MapController>()->citiesArray;
    ASSERT_EQ(cities.Count(), 100);
    List<Rect> names;
    for (CityIcon* city : cities) {
        city->SetVisible(true);
        names.push_back(NameBox(*city));
    }

    List<std::string> covered;
    const auto check = [&](const CityIcon& city, const char* what, const Rect& box) {
        for (const CityIcon* other : cities) {
            // The names were added in list order but are looked up by cityIndex, so each city's
            // index must equal its place in the list. A city may cover its own name.
            if (other != &city && !box.Intersection(names[other->cityIndex]).IsEmpty()) {
                covered.push_back(FormatText("{0}'s {1} covers {2}", city.cityName, what, other->cityName));
            }
        }
    };

    // A medal bobs up and down once in two seconds.
    List<Rect> medals(cities.Count());
    // Twenty steps of 0.1 seconds cover one full bob, and the union of the boxes is all the space
    // the medal passes through.
    for (int moment = 0; moment < 20; ++moment) {
        for (const CityIcon* city : cities) {
            if (Object* mark = ChildNamed(city->Owner(), "mark")) {
                const Bounds bounds = ChildNamed(*mark, "medal")->Get<SpriteRenderer>()->WorldBounds();
                medals[city->cityIndex] = Union(medals[city->cityIndex], {Vec2(bounds.min), Vec2(bounds.max)});
            }
        }
        Loop::RunFor(0.1f);
    }
    int withMedals = 0;
    for (const CityIcon* city : cities) {
        if (medals[city->cityIndex].IsEmpty()) continue;
        ++withMedals;
        check(*city, "medal", medals[city->cityIndex]);
    }
    // Without this, a map on which no medal was found would pass the overlap check unnoticed.
    EXPECT_GT(withMedals, 10);

    for (const int level : {-1, 0, CityIcon::kTopLevel}) {
        for (CityIcon* city : cities) {
            // Level -1 stands for an enemy city: not conquered, with its stored level held at 0.
            // Both the stored progress and the icon's own flag are set before the redraw.
            Progress::CitiesConquered[city->cityIndex] = city->isConquered = level >= 0;
            Progress::CitiesLevel[city->cityIndex] = std::max(level, 0);
            city->SetStatus();
            check(*city, "town", InkBox(*city->bannerRenderer));
        }
    }
    // Comparing with an empty list, instead of counting, makes a failure print the sentences.
    EXPECT_EQ(covered, List<std::string>{});
}

}  // namespace
}  // namespace vallum
