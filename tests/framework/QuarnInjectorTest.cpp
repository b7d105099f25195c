/*
 * Checks how the shared registry stores instances by type or by text key and tells waiting
 * callbacks about them. Callbacks come in two sorts: one-shot ones, used up by the first call, and
 * live ones, called again at each change. The fixture collects their calls in one string, so a
 * single comparison covers which ran, in what order and with what.
 */
#include "framework/QuarnInjector.h"

#include <gtest/gtest.h>

namespace vallum {
namespace {

struct Provider : Behaviour {};
struct SpecialProvider : Provider {};

struct QuarnInjectorTest : testing::Test {
    QuarnInjector& registry = QuarnInjector::the();
    std::string calls;

    // The callback adds the name and then + for an instance or - for none.
    DelegatedInjection Note(std::string name) {
        return [this, name](Entity* instance) { calls += name + (instance ? "+ " : "- "); };
    }
};

TEST_F(QuarnInjectorTest, FindsByExactTypeAndForgetsWhatIsDestroyed) {
    auto& special = Object::Create("provider").Add<SpecialProvider>();
    registry.SetObject<SpecialProvider>(&special);
    EXPECT_EQ(Inject<SpecialProvider>(), &special);
    EXPECT_FALSE(Inject<Provider>());

    DestroyNow(&special);
    Handle<SpecialProvider> found;
    // The entry outlives the object: the lookup succeeds but hands out an empty handle.
    EXPECT_TRUE(registry.TryInjectInstance(found));
    EXPECT_FALSE(found);

    Provider plain;
    registry.SetObject("key", &plain);
    EXPECT_FALSE(registry.HasInstance("Key"));
    // The key exists but holds a plain Provider, so asking for the derived type is an error and
    // not an empty result.
    EXPECT_THROW(registry.InjectInstance<SpecialProvider>("key"), Error);
}

TEST_F(QuarnInjectorTest, OneShotCallbacksRunOnceAndBeforeLiveOnes) {
    Provider provider;
    const DelegatedInjection removed = Note("removed");
    registry.LiveReferenceDelegation<Provider>(Note("live"));
    registry.TryOrDelegateInjection<Provider>(removed);
    registry.TryOrDelegateInjection<Provider>(Note("once"));
    registry.RemoveDelegatedInjection<Provider>(removed);

    registry.SetObject<Provider>(&provider);
    registry.SetObject<Provider>(nullptr);
    // An entry set to none still counts as an entry, so this runs at once and does not wait.
    registry.TryOrDelegateInjection<Provider>(Note("now"));
    EXPECT_EQ(calls, "once+ live+ live- now- ");
}

TEST_F(QuarnInjectorTest, AClearingRemovalDropsEveryLiveQueueOfItsTable) {
    Provider provider;
    registry.TryOrDelegateInjection("a", Note("f"));
    registry.LiveReferenceDelegation("a", Note("g"));
    registry.LiveReferenceDelegation("b", Note("h"));
    registry.LiveReferenceDelegation<Provider>(Note("typed"));

    // Tells both callbacks of "a" that the instance is gone, then drops the live queues of all
    // text keys. So "h" stays silent below, while the table by type keeps its callback.
    registry.RemoveObject("a", true);
    registry.SetObject("b", &provider);
    registry.SetObject<Provider>(&provider);
    EXPECT_EQ(calls, "f- g- typed+ ");
}

TEST_F(QuarnInjectorTest, ChangingTheRunningQueueIsAnErrorUnlessNothingFollows) {
    bool added = false;
    registry.LiveReferenceDelegation("a", [&](Entity*) {
        // Adds only on its first call. It is then the last in the queue, so the addition is
        // allowed, but it is first called by the next SetObject.
        if (!std::exchange(added, true)) registry.LiveReferenceDelegation("a", Note("late"));
    });
    registry.SetObject("a", nullptr);
    EXPECT_EQ(calls, "");
    registry.SetObject("a", nullptr);
    EXPECT_EQ(calls, "late- ");

    registry.LiveReferenceDelegation("b", [&](Entity*) { registry.RemoveAllLiveDelegation("c"); });
    registry.LiveReferenceDelegation("b", [&](Entity*) { registry.LiveReferenceDelegation("b", Note("late")); });
    // With this one still to come, the addition before it makes SetObject throw, and neither this
    // nor the new callback runs.
    registry.LiveReferenceDelegation("b", Note("never"));
    EXPECT_THROW(registry.SetObject("b", nullptr), Error);
    EXPECT_EQ(calls, "late- ");
}

}  // namespace
}  // namespace vallum
