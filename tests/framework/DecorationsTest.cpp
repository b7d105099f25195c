/*
 * Runs the whole game and measures its moving decorations while they are on show. Turning is
 * measured by comparing an object's local rotation before and after a stretch of game time, and
 * the glints by sampling a value of their materials. A scene must be loaded, and the decoration on
 * show, before it can be looked up by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/Decorations.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

/// How far the object turns about that axis while the game runs for a while, in degrees.
float TurnAbout(const Object& object, Vec3 axis, float seconds) {
    // The direction followed must stand square to the axis, or it would sweep a smaller angle than
    // the object turns. Up serves for any axis that is itself square to up.
    const Vec3 across = axis == kUp ? kRight : kUp;
    const Vec3 before = object.LocalRotation() * across;
    Loop::RunFor(seconds);
    const Vec3 after = object.LocalRotation() * across;
    // Rounding can push the product just past 1, where acos gives NaN. The result lies between 0
    // and 180 without a direction: a turn of 270 degrees would read as 90.
    return glm::degrees(std::acos(Clamp(glm::dot(before, after), -1, 1)));
}

/// The first of that name below the shown object `parent`.
Object& Below(const std::string& parent, std::string_view name) {
    // Searches level by level, starting with the parent itself, so the match nearest the top wins.
    List<Object*> waiting{Object::Find(parent).Get()};
    while (!waiting.empty()) {
        Object* object = waiting.front();
        waiting.erase(waiting.begin());
        if (object->name == name) return *object;
        for (Object* child : object->Children()) waiting.push_back(child);
    }
    throw Error("There is no {} below {}", name, parent);
}

using Decorations = WholeGame;

TEST_F(Decorations, WhileSigningInRaysTurnOnceInFourSeconds) {
    // A sign-in that never finishes keeps the cloud on show long enough to measure.
    Settings::SetString("faults.signIn", "hang");
    Scenes::Load("SplashScene");
    RunUntil([] { return bool(Object::Find("objectCloudLoad")); }, 2);
    EXPECT_NEAR(TurnAbout(Below("Splash", "rays"), kForward, 1), 90, 2);
}

TEST_F(Decorations, TheLoadingBarsCoinTurnsAboutItsUpright) {
    Scenes::Load("SplashScene");
    RunUntil([] { return bool(Object::Find("imageLoadingSplashScreen")); }, 5);
    const Object& coin = Below("Splash", "coin");
    // Half a second at 100 degrees a second.
    EXPECT_NEAR(TurnAbout(coin, kUp, 0.5f), 50, 2);
    EXPECT_NEAR(EulerAngles(coin.LocalRotation()).z, 0, 0.01f);
}

TEST_F(Decorations, TheMapsWaterGlintsComeFromATemplateAndComeAndGoEachAtItsPace) {
    StartFrom("fresh");
    Scenes::Load("MapScene");
    Loop::RunFor(1);
    const Handle<Object> holder = Object::Find("glints");
    ASSERT_TRUE(holder && holder->Get<InstantiateResource>());
    const List<Handle<SpriteRenderer>> glints = holder->GetAllBelow<SpriteRenderer>();
    ASSERT_GE(glints.Count(), 10);

    const auto fades = [&] {
        List<float> fades;
        // The default of -1 lies outside the valid range, so a glint whose material lacks the
        // value fails the check that the least is at least 0.
        for (SpriteRenderer* glint : glints) fades.push_back(glint->OwnMaterial().GetFloat(Material::kFadeTime, -1));
        return fades;
    };
    // Each starts at the far end of the range from 0 to 2, so the first sample replaces it.
    float least = 2, most = 0;
    for (int moment = 0; moment < 40; ++moment) {
        const List<float> now = fades();
        least = std::min(least, *std::ranges::min_element(now));
        most = std::max(most, *std::ranges::max_element(now));
        Loop::RunFor(0.25f);
    }
    EXPECT_GE(least, 0);
    EXPECT_LT(least, 0.2f);
    EXPECT_GT(most, 1.8f);
    EXPECT_LE(most, 2);
    const List<float> now = fades();
    // Both come from a single moment, so a difference means that the glints are at different
    // points of their fade.
    EXPECT_NE(*std::ranges::min_element(now), *std::ranges::max_element(now)) << "they glint out of step";
}

}  // namespace
}  // namespace vallum
