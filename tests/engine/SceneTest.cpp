/*
 * Drives the engine's loop by hand to check the order and timing of object callbacks, scene loads,
 * poses, clocks, tweens and touches. Callbacks, timers and routines append words to one shared
 * log, and the tests compare that log with the exact text expected after the frames they ran. A
 * comparison of the whole log needs it empty beforehand, so words from the setup are taken out
 * first where they would get in the way. Checks made between two frames tell what a call does at
 * once from what waits for the loop.
 */
#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ScenePool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

std::string events;

// Reads the log and empties it in one step, so that the next comparison sees only what was noted
// since.
std::string TakeEvents() {
    return std::exchange(events, "");
}

struct Witness : Behaviour {
    // Runs inside OnFrame, after the frame is noted, so whatever it destroys or throws falls in
    // the middle of the frame's callbacks. Left empty, it does nothing.
    std::function<void()> eachFrame;

    void Note(const char* what) { events += Owner().name + "." + what + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        Note("frame");
        if (eachFrame) eachFrame();
    }
};

void Frame() {
    Loop::Frame(0.1f);
}

// Places of each size are whole cache lines, never shared while in use, and given again once freed; what is too
// large for the pool still comes whole and aligned.
TEST(Scene, ThePoolAlignsSeparatesAndReusesPlaces) {
    struct Small : InScenePool {
        char bytes[40];
    };
    struct alignas(64) Lined : InScenePool {
        char bytes[130];
    };
    struct Large : InScenePool {
        char bytes[5000];
    };
    const auto line = [](const void* place) { return reinterpret_cast<std::uintptr_t>(place) % 64; };

    auto small = std::make_unique<Small>(), otherSmall = std::make_unique<Small>();
    auto lined = std::make_unique<Lined>();
    const auto large = std::make_unique<Large>();
    for (const void* place : {(void*)small.get(), (void*)otherSmall.get(), (void*)lined.get(), (void*)large.get()}) {
        EXPECT_EQ(line(place), 0u);
    }
    // The two places may lie in either order in memory, so one must end at or before the start of
    // the other.
    const auto* const smallEnd = reinterpret_cast<const char*>(small.get()) + sizeof(Small);
    EXPECT_TRUE(smallEnd <= reinterpret_cast<const char*>(otherSmall.get()) ||
                reinterpret_cast<const char*>(otherSmall.get()) + sizeof(Small) <=
                    reinterpret_cast<const char*>(small.get()));

    // Only the address is kept, to compare with the next place given; it must be taken before the
    // reset clears the pointer.
    const void* freed = lined.get();
    lined.reset();
    if (InScenePool::Pooled()) {
        EXPECT_EQ(std::make_unique<Lined>().get(), freed);
    }
}

TEST(Scene, CallbacksComeInOrderAndHiddenObjectsWaitToStart) {
    const auto root = Instantiate({"a", [](Object& a) {
                                       a.Add<Witness>();
                                       Object& b = a.AddChild("b");
                                       b.Add<Witness>();
                                       b.SetActive(false);
                                       // No callback comes while the template is still building,
                                       // even though the behaviours are already added.
                                       EXPECT_EQ(events, "");
                                   }});
    EXPECT_EQ(TakeEvents(), "a.create b.create a.enable ");
    Frame();
    EXPECT_EQ(TakeEvents(), "a.start a.frame a.after ");

    root->Child("b")->SetActive(true);
    // Destroy takes effect only at the end of the frame. So b, enabled at once, still starts
    // before the frame callbacks, both objects get their whole frame, and then they go, parent
    // first.
    Destroy(root);
    Frame();
    EXPECT_EQ(TakeEvents(),
              "b.enable b.start a.frame b.frame a.after b.after a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(root);
}

TEST(Scene, DestructionDuringACallbackCostsOnlyThatCallback) {
    const Handle<Witness> a = Object::Create("a").Add<Witness>();
    const Handle<Witness> b = Object::Create("b").Add<Witness>();
    Object::Create("c").Add<Witness>();
    // The delay is zero, yet the word is missing from the tail expected below, because b is
    // destroyed in the same frame.
    b->CallAfter(0, [] { events += "late "; });
    a->eachFrame = [&] {
        DestroyNow(&b->Owner());
        DestroyNow(&a->Owner());
        // The handle no longer finds b, so no word is noted and this becomes the one exception
        // counted below. The loop carries on with c.
        b->Note("dead");
    };
    TakeEvents();
    Frame();
    EXPECT_THAT(events, testing::EndsWith("a.frame b.disable b.destroy a.disable a.destroy c.frame c.after "));
    EXPECT_EQ(Log::ExceptionCount(), 1);
}

TEST(Scene, AHeldLoadWaitsAndKeptObjectsSurvive) {
    Scenes::Register("Next", [] { Object::Create("new"); });
    const Handle<Object> old = Object::Create("old");
    Object::Create("kept").KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Next");
    // While activation is held back, progress stops at 0.9 and the old scene stays whole, however
    // long the loop runs.
    load->allowActivation = false;
    Loop::RunFor(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone && !old && Object::Find("new") && Object::Find("kept"));
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(Euler(0, 180, 0));
    parent.SetLocalScale(Vec3(2));
    Object& child = Object::Create("child");
    child.SetPosition({1, 2, 3});

    child.SetParent(&parent);
    // The child stands at (-4, 2, 3) from the parent. Undoing the half turn about the upright
    // gives (4, 2, -3), and halving for the scale gives (2, 1, -1.5).
    EXPECT_LT(Distance(child.LocalPosition(), {2, 1, -1.5f}), 1e-4f);
    parent.SetPosition({6, 0, 0});
    EXPECT_LT(Distance(child.Position(), {2, 2, 3}), 1e-4f);
}

// Poses are worked out when read, and a move marks stale only what was read since; whatever was read or not, each
// read after a move finds where the object stands now.
TEST(Scene, EveryReadAfterAMoveFindsTheNewPose) {
    Object& root = Object::Create("root");
    Object& a = root.AddChild("a", kRight);
    Object& a1 = a.AddChild("a1", kRight);
    Object& b = root.AddChild("b", kForward);
    // Nothing here is turned or scaled, so a world position is simply the sum of the local
    // positions up to the root. This reads no world pose and so cannot refresh a stale one by
    // accident.
    const auto expected = [](const Object& object) {
        Vec3 sum{0};
        for (Handle<const Object> at = &object; at; at = at->Parent()) sum += at->LocalPosition();
        return sum;
    };
    // The order of the steps matters: each starts from whatever the reads and moves before it left
    // fresh or stale.
    const struct {
        Object* moved;
        List<Object*> read;
    } steps[] = {
        {&root, {&a1}},      // a grandchild, through its stale parent
        {&root, {&b}},       // a child beside one that was read
        {&a, {&a1}},         // below a move in the middle
        {&root, {&root}},    // the top alone
        {&root, {&a1, &b}},  // all below the top, which was read alone
        {&a1, {&a}},         // the parent of what moved
        {&root, {&a1}},      // what moved, read only after its parent moved too
    };
    for (const auto& [moved, read] : steps) {
        moved->SetLocalPosition(moved->LocalPosition() + kUp);
        for (const Object* object : read) EXPECT_EQ(object->Position(), expected(*object)) << object->name;
    }

    // One that was read leaves, for another parent and then for good.
    a1.SetParent(&b, false);
    // The old parent moves first and must no longer carry a1 along; then the new parent moves and
    // must.
    a.SetLocalPosition(a.LocalPosition() + kUp);
    EXPECT_EQ(a1.Position(), expected(a1));
    b.SetLocalPosition(b.LocalPosition() + kUp);
    EXPECT_EQ(a1.Position(), expected(a1));
    Destroy(&a1);
    Object& b1 = b.AddChild("b1", kRight);
    EXPECT_EQ(b1.Position(), expected(b1));
    b.SetLocalPosition(b.LocalPosition() + kUp);
    EXPECT_EQ(b1.Position(), expected(b1));
}

struct Sleeper : Behaviour {
    Routine Nap(const char* word) {
        // Counts real time, so the nap ends even while the game clock stands still; the scaled
        // wait after it does not.
        co_await UnscaledSeconds(0.5f);
        events += word;
    }
    Routine Sleep() {
        co_await Nap("unscaled ");
        co_await Seconds(0.2f);
        events += "scaled ";
        co_await Until{[] { return Time::Now() > 5; }};
        events += "never ";
    }
};

TEST(Scene, AStoppedGameClockHoldsOnlyWhatIsScaled) {
    Sleeper& sleeper = Object::Create("sleeper").Add<Sleeper>();
    Object& scaled = Object::Create("scaled");
    Object& unscaled = Object::Create("unscaled");
    Time::SetScale(0);
    sleeper.StartRoutine(sleeper.Sleep());
    sleeper.CallAfter(0.5f, [] { events += "call "; });
    Tweens::Move(scaled, kUp, 0.5f);
    // OutBack shoots past its goal before settling, so the exact comparison below also shows that
    // the tween ends on the goal itself.
    Tweens::Move(unscaled, kUp, 0.5f).With(Ease::OutBack).Unscaled();

    Loop::RunFor(2);
    EXPECT_EQ(TakeEvents(), "unscaled ");
    EXPECT_EQ(scaled.Position(), kZero);
    EXPECT_EQ(unscaled.Position(), kUp);

    Time::SetScale(2);
    // At scale 2 these 0.3 seconds are 0.6 on the game clock: enough for the routine's 0.2, then
    // for the call and the tween at 0.5.
    Loop::RunFor(0.3f);
    EXPECT_EQ(TakeEvents(), "scaled call ");
    EXPECT_EQ(scaled.Position(), kUp);

    Destroy(&sleeper);
    // Together with the 2.3 seconds already run this takes the clock past 5, so the last word
    // would be noted if the routine outlived its component.
    Loop::RunFor(5);
    EXPECT_EQ(events, "");
}

TEST(Tween, PingPongComesBackAndCancellingSkipsTheEnd) {
    Object& object = Object::Create("object");
    Tweens::Scale(object, Vec3(3), 0.2f).PingPong(1).Then([] { events += "back "; });
    Loop::RunFor(0.2f);
    // The peak comes after 0.2 seconds and the way back takes as long again, so the next 0.3
    // seconds cover the rest.
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
    Loop::RunFor(0.3f);
    EXPECT_EQ(object.LocalScale(), kOne);

    Tweens::Delay(object, 0.1f, [] { events += "cancelled "; });
    // Cancelling by object drops the delay too, and its callback is not run early in its place.
    Tweens::Cancel(object);
    Loop::RunFor(1);
    EXPECT_EQ(events, "back ");
}

TEST(Input, ATapWithinOneFrameIsSeenToBeginAndToEnd) {
    // Both are fed before any frame runs. The end is held back for a second frame, which also
    // carries the movement from 10 to 12, and only the third frame drops the touch.
    Input::FeedTouchDown(0, {10, 10});
    Input::FeedTouchUp(0, {12, 10});
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace vallum
