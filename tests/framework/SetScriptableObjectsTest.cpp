/*
 * Checks the components that enter shared assets in the registry when their object is built and
 * take them out when it is destroyed. One enters assets by their type, the other by a text key
 * with a choice of whether to remove them. The tests look only at the registry before and after
 * the destruction.
 */
#include "framework/SetScriptableObjects.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "debug/DebugCommanderBehaviour.h"
#include "engine/Loop.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

TEST(SetScriptableObjects, TheConsoleEntersItsCommandHoldersWhileItLives) {
    RegisterDebugContent();
    const Handle<Object> console = Instantiate("Debug/Console");
    const Handle<Object> commander = Object::Find("DebugCommander");
    ASSERT_TRUE(commander);
    // This copy shares ownership of the holders, so their types can still be asked for after the
    // console is destroyed.
    const List<std::shared_ptr<AbstractCommanderHolder>> holders =
        commander->Get<DebugCommanderBehaviour>()->commandHolders;
    const Handle<SetScriptableObjects> entering = commander->Get<SetScriptableObjects>();
    ASSERT_TRUE(entering);
    ASSERT_EQ(entering->objectsToSet.size(), holders.size());
    ASSERT_FALSE(holders.empty());

    QuarnInjector& registry = QuarnInjector::the();
    // The type asked for is that of the holder itself and not of its base, because the registry
    // finds by exact type.
    for (const auto& holder : holders) EXPECT_TRUE(registry.HasInstance(typeid(*holder))) << holder->tabName;

    Destroy(console.Get());
    // Destroy waits for the end of a frame, so the loop must run before the entries are gone.
    Loop::RunFor(0.1f);
    for (const auto& holder : holders) EXPECT_FALSE(registry.HasInstance(typeid(*holder))) << holder->tabName;
}

struct Banner : SharedAsset {};

/// An object built with the records, as a scene holds it.
Object& Entering(List<KeyedScriptableObject> records, bool removeOnDestroy) {
    return *Instantiate({"entering", [&](Object& root) {
                             auto& entering = root.Add<SetScriptableObjectsByKey>();
                             // Both fields are set while the template is building, because the
                             // component's callbacks come only after that and need them filled.
                             entering.objectsToSet = records;
                             entering.removeOnDestroy = removeOnDestroy;
                         }});
}

TEST(SetScriptableObjects, ByKeyEntersEmptySlotsAsNoneAndRemovesOnlyWhenAsked) {
    QuarnInjector& registry = QuarnInjector::the();
    int otherKeyCalls = 0;
    registry.LiveReferenceDelegation("other", [&](Entity*) { ++otherKeyCalls; });

    const auto banner = std::make_shared<Banner>();
    Object& keeping = Entering({{"kept", banner}}, false);
    Object& removing = Entering({{"banner", banner}, {"empty", nullptr}}, true);

    EXPECT_EQ(registry.InjectInstance<Banner>("banner"), banner.get());
    // An empty slot is entered as none: the key is known, but asking for it gives nothing.
    EXPECT_TRUE(registry.HasInstance("empty"));
    EXPECT_FALSE(registry.InjectInstance<Banner>("empty"));

    // Destroyed at once, so no frame is needed before the registry is checked.
    DestroyNow(&keeping);
    DestroyNow(&removing);
    EXPECT_TRUE(registry.HasInstance("kept"));
    EXPECT_FALSE(registry.HasInstance("banner"));
    EXPECT_FALSE(registry.HasInstance("empty"));
    // An asset that still exists is removed together with every live callback of the text table.
    registry.SetObject("other", banner.get());
    EXPECT_EQ(otherKeyCalls, 0);
}

}  // namespace
}  // namespace vallum
