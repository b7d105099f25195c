/*
 * Puts assets into the injector's registry on creation and, if removeOnDestroy is set, takes them
 * out on destruction. Both passes derive the same key from the same list, so the list must not
 * change in between.
 */
#include "framework/SetScriptableObjects.h"

#include "framework/QuarnInjector.h"

namespace vallum {

void SetScriptableObjects::OnCreate() {
    for (const auto& asset : objectsToSet) {
        if (asset) QuarnInjector::the().SetObject(typeid(*asset), asset.get());
    }
}

void SetScriptableObjects::OnDestroy() {
    if (!removeOnDestroy) return;
    for (const auto& asset : objectsToSet) {
        if (asset) QuarnInjector::the().RemoveObject(typeid(*asset), true);
    }
}

void SetScriptableObjectsByKey::OnCreate() {
    // The registry gets a bare pointer; the list keeps its share of ownership.
    for (const auto& [key, asset] : objectsToSet) QuarnInjector::the().SetObject(key, asset.get());
}

void SetScriptableObjectsByKey::OnDestroy() {
    if (!removeOnDestroy) return;
    for (const auto& [key, asset] : objectsToSet) QuarnInjector::the().RemoveObject(key, asset != nullptr);
}

}  // namespace vallum
