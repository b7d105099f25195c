#pragma once

#include "engine/scene/Object.h"
#include "framework/SharedAsset.h"

namespace vallum {

/// Enters a scene's shared assets in the registry, each under its own class. Empty slots are skipped.
class SetScriptableObjects : public Behaviour {
public:
    List<std::shared_ptr<SharedAsset>> objectsToSet;
    bool removeOnDestroy = true;

    void OnCreate() override;
    void OnDestroy() override;
};

struct KeyedScriptableObject {
    std::string key;
    std::shared_ptr<SharedAsset> scriptableObject;
};

/// The same under text keys. An empty slot is entered as none.
class SetScriptableObjectsByKey : public Behaviour {
public:
    List<KeyedScriptableObject> objectsToSet;
    bool removeOnDestroy = true;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace vallum
