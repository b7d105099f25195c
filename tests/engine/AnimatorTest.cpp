/*
 * Drives an animator through a small graph of four states and counts the "Blow" events it sends.
 * Trigger sets a trigger and advances one frame, so each call moves the clock as well.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vallum {
namespace {

struct AnimatorTest : testing::Test {
    Animator& animator = Object::Create("figure").Add<Animator>(AnimationGraph{{
        {.name = "Idle", .seconds = 100, .loops = true, .offsetParameter = "Offset", .patient = true},
        {.name = "Attack", .seconds = 0.5f, .loops = true, .events = {{0.5f, "Blow"}}},
        {.name = "Throw", .events = {{0.5f, "Blow"}}, .next = "Idle"},
        {.name = "Die", .terminal = true},
    }});
    int blows = 0;

    void SetUp() override {
        animator.On("Blow", [this] { ++blows; });
    }
    void Trigger(std::string_view name, float seconds) {
        animator.SetTrigger(name);
        Loop::Frame(seconds);
    }
};

TEST_F(AnimatorTest, EventsKeepTheirRateAtAnyTimeScaleAndUnderRepeatedTriggers) {
    for (const float scale : {0.0f, 1.0f, 20.0f}) {
        blows = 0;
        Time::SetScale(scale);
        for (int frame = 0; frame < 20; ++frame) Trigger("Attack", 0.1f);
        // Twenty frames of 0.1 second are 2 seconds, or four attacks of 0.5 second at scale 1. At
        // scale 20 a single frame spans four attacks, and none of their 80 blows may be lost.
        EXPECT_EQ(blows, ToInt(4 * scale));
    }
}

TEST_F(AnimatorTest, AThrowCanBeCalledOffUntilItsReleaseAndThenFollowsThrough) {
    animator.SetFloat("Offset", 0.25f);
    Trigger("Throw", 0.3f);
    Trigger("Idle", 0.3f);
    EXPECT_EQ(blows, 0);
    // Idle begins at its offset of 0.25; 0.3 of its 100 seconds adds only 0.003.
    EXPECT_NEAR(animator.Progress(), 0.25f, 0.01f);

    Trigger("Throw", 0.3f);
    // A repeated trigger does not restart the throw, so its blow falls in this frame and the Idle
    // trigger after it has to wait for the end.
    Trigger("Throw", 0.3f);
    Trigger("Idle", 0.3f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(animator.State().name, "Throw");
    Loop::Frame(0.2f);
    EXPECT_EQ(animator.State().name, "Idle");

    Trigger("Die", 0.1f);
    Trigger("Attack", 0.1f);
    EXPECT_EQ(animator.State().name, "Die");
}

}  // namespace
}  // namespace vallum
