/*
 * Checks small helpers that stand apart from each other: a pool of copies, time formatting,
 * lifting a canvas to the front, and saved layouts. Pools and layouts are tried on bare objects
 * made on the spot, without loading a scene.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/ui/Canvas.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/LayoutState.h"
#include "framework/QuarnPool.h"
#include "framework/QuarnTimeUtils.h"

namespace vallum {
namespace {

QuarnPool& MakePool(int size) {
    QuarnPool& pool = Object::Create("pool").Add<QuarnPool>();
    pool.poolTemplate = {"copy", [](Object&) {}};
    pool.maxPoolSize = size;
    return pool;
}

TEST(QuarnPool, ReusesCopiesInTheOrderOfTheirReturnAndSkipsDestroyedOnes) {
    QuarnPool& pool = MakePool(3);
    const auto a = pool.GetInstance(), b = pool.GetInstance(), c = pool.GetInstance();
    EXPECT_FALSE(pool.GetInstance());

    DestroyNow(&c->Owner());
    // Hiding a copy is what returns it to the pool. Here b comes back before a, so b is given out
    // first, and the destroyed c is passed over.
    b->Owner().SetActive(false);
    a->Owner().SetActive(false);
    EXPECT_EQ(pool.GetInstance(), b.Get());
    EXPECT_EQ(pool.GetInstance(), a.Get());
    EXPECT_TRUE(a->Owner().Active());
}

TEST(QuarnPool, TakesBackTheOldestCopyWhenFull) {
    QuarnPool& pool = MakePool(2);
    pool.fifoWhenFull = true;
    const auto a = pool.GetInstance(), b = pool.GetInstance();
    Loop::Frame(0.1f);
    // Taking a back makes it the newest, so the next request takes b.
    EXPECT_EQ(pool.GetInstance(), a.Get());
    EXPECT_EQ(pool.GetInstance(), b.Get());
}

TEST(QuarnTimeUtils, FormatsSpans) {
    // Rounds to whole seconds before splitting: 59,999.6 ms becomes 60 seconds, so it shows a full
    // minute.
    EXPECT_EQ(QuarnTimeUtils::GetFormattedMilisecondsAsClock(59'999.6f), "00:01:00");
    // 90,125 seconds are 25 hours, 2 minutes and 5 seconds; the hours run on past 24. The format
    // with days splits 90,061 into one day and 01:01:01.
    EXPECT_EQ(QuarnTimeUtils::GetFormattedSecondsAsClock(90'125), "25:02:05");
    EXPECT_EQ(QuarnTimeUtils::GetFormattedSecondsAsDays(90'061), "01D:01:01:01");
}

TEST(CanvasFrontlineUtil, LiftsOneCanvasAtATime) {
    Canvas& a = Object::Create("a").Add<Canvas>(5);
    Canvas& b = Object::Create("b").Add<Canvas>(7);
    CanvasFrontlineUtil::SendUIInstanceToFront(a.Owner());
    // Lifting b first puts a back to its own order of 5, so only one canvas stands at 1000.
    CanvasFrontlineUtil::SendUIInstanceToFront(b.Owner());
    EXPECT_EQ(std::pair(a.sortingOrder, b.sortingOrder), std::pair(5, 1000));
    CanvasFrontlineUtil::ReturnFrontInstance();
    EXPECT_EQ(b.sortingOrder, 7);
}

TEST(LayoutState, ShowsASavedLayoutAgain) {
    Object& root = Object::Create("root");
    Widget& widget = Widget::Create(root, "widget", Place::Centered({1, 2}, {30, 40}));
    Object& plain = root.AddChild("plain");
    LayoutState& state = root.Add<LayoutState>();
    state.objectsReference = {widget.Owner(), plain};
    // Must be saved before the changes below, as it takes down size, scale and visibility as they
    // are now.
    state.layouts.emplace_back(LayoutObject{"first"}).Save(state.objectsReference);

    widget.SetSizeDelta({5, 5});
    plain.SetLocalScale(Vec3(2));
    plain.SetActive(false);
    // An unknown name leaves everything as it is, so the plain object stays hidden.
    state.Show("unknown");
    EXPECT_FALSE(plain.Active());

    state.Show("first");
    EXPECT_EQ(widget.SizeDelta(), Vec2(30, 40));
    EXPECT_TRUE(plain.Active() && plain.LocalScale() == kOne);
}

}  // namespace
}  // namespace vallum
