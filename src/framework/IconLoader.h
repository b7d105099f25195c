#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace vallum {

/// The scene's catalogue of pictures by text key, found through the registry.
class IconLoader : public Behaviour {
public:
    /// Parallel lists.
    List<std::string> keys;
    List<Sprite> data;

    void OnCreate() override;

    void Add(std::string key, Sprite sprite);
    /// None when no key is exactly equal.
    Sprite GetSprite(std::string_view key) const;
};

}  // namespace vallum
