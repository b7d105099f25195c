#include "framework/QuarnInjector.h"

#include <gtest/gtest.h>

namespace vallum {
namespace {

struct Provider : Behaviour {};
struct SpecialProvider : Provider {};

struct QuarnInjectorTest : testing::Test {
    QuarnInjector& registry = QuarnInjector::the();
    std::string calls;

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
    EXPECT_TRUE(registry.TryInjectInstance(found));
    EXPECT_FALSE(found);

    Provider plain;
    registry.SetObject("key", &plain);
    EXPECT_FALSE(registry.HasInstance("Key"));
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
    registry.TryOrDelegateInjection<Provider>(Note("now"));
    EXPECT_EQ(calls, "once+ live+ live- now- ");
}

TEST_F(QuarnInjectorTest, AClearingRemovalDropsEveryLiveQueueOfItsTable) {
    Provider provider;
    registry.TryOrDelegateInjection("a", Note("f"));
    registry.LiveReferenceDelegation("a", Note("g"));
    registry.LiveReferenceDelegation("b", Note("h"));
    registry.LiveReferenceDelegation<Provider>(Note("typed"));

    registry.RemoveObject("a", true);
    registry.SetObject("b", &provider);
    registry.SetObject<Provider>(&provider);
    EXPECT_EQ(calls, "f- g- typed+ ");
}

TEST_F(QuarnInjectorTest, ChangingTheRunningQueueIsAnError) {
    registry.LiveReferenceDelegation("a", [&](Entity*) { registry.LiveReferenceDelegation("a", Note("late")); });
    EXPECT_THROW(registry.SetObject("a", nullptr), Error);
}

}  // namespace
}  // namespace vallum
