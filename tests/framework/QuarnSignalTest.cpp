/*
 * Checks how long subscriptions last, how they are matched for removal, and what happens when
 * callbacks change or destroy things during a dispatch. Listeners append a letter or number for
 * each call, so one string shows both who was called and in what order.
 */
#include "framework/QuarnSignal.h"

#include <gtest/gtest.h>

#include "engine/scene/Object.h"

namespace vallum {
namespace {

struct Listener : Behaviour {
    std::string heard;

    void A() { heard += "A"; }
    void B() { heard += "B"; }
    void Number(int value) { heard += std::to_string(value); }
};

TEST(QuarnSignal, SubscriptionsLastForTheirCount) {
    Listener listener;
    QuarnTypedSignal<int> signal;
    signal.AddCallback({&listener, &Listener::A});
    signal.AddCountedCallback({&listener, &Listener::Number}, 2);
    signal.AddCountedCallback({&listener, &Listener::A}, 0);
    signal.AddSingleCallback({&listener, &Listener::B});

    // Gives "A7B", then "A0" since a dispatch without a value passes 0, then "A" as the count of
    // two is used up. The count of zero never calls, and after the removal nothing is left.
    signal.Dispatch(7);
    signal.Dispatch();
    signal.Dispatch(9);
    signal.RemoveCallback({&listener, &Listener::A});
    signal.Dispatch(9);
    EXPECT_EQ(listener.heard, "A7BA0A");
}

TEST(QuarnSignal, RemovesTheFirstMatchOrAll) {
    Listener listener, other;
    QuarnSignal signal;
    for (int i = 0; i < 3; ++i) signal.AddCallback({&listener, &Listener::A});
    // A match needs the same object as well as the same method, so this removes nothing.
    signal.RemoveCallback({&other, &Listener::A});
    signal.RemoveCallback({&listener, &Listener::A});
    signal.Dispatch();
    EXPECT_EQ(listener.heard, "AA");

    signal.RemoveCallback({&listener, &Listener::A}, true);
    EXPECT_FALSE(signal.HasCallback({&listener, &Listener::A}));
}

TEST(QuarnSignal, OnlyWhatTheLastCallbackAddsWaitsForTheNextDispatch) {
    Listener listener;
    QuarnSignal signal;
    signal.AddSingleCallback([&] {
        signal.AddSingleCallback([&] {
            listener.A();
            signal.AddCallback({&listener, &Listener::B});
        });
    });
    // Because this follows the outer callback, the one added there still runs in the same
    // dispatch. That one is then last, so the B it adds waits for the next.
    signal.AddSingleCallback([] {});

    signal.Dispatch();
    EXPECT_EQ(listener.heard, "A");
    signal.Dispatch();
    EXPECT_EQ(listener.heard, "AB");
}

TEST(QuarnSignal, SurvivesDestructionDuringADispatch) {
    Listener survivor;
    Listener& doomed = Object::Create("doomed").Add<Listener>();
    auto signal = std::make_unique<QuarnSignal>();
    signal->AddCallback([&] { DestroyNow(&doomed); });
    // Bound to the doomed object, so it is skipped once that is gone, although its code touches
    // only the survivor.
    signal->AddCallback({&doomed, [&] { survivor.B(); }});
    signal->AddCallback({&survivor, &Listener::A});
    // Destroys the signal in the middle of its own dispatch, which must then stop without calling
    // the last callback.
    signal->AddCallback([&] { signal.reset(); });
    signal->AddCallback({&survivor, &Listener::B});

    signal->Dispatch();
    EXPECT_EQ(survivor.heard, "A");
}

}  // namespace
}  // namespace vallum
