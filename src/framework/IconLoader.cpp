/*
 * Enters itself in the registry by type, then serves pictures by linear search.
 */
#include "framework/IconLoader.h"

#include "framework/QuarnInjector.h"

namespace vallum {

void IconLoader::OnCreate() {
    QuarnInjector::the().SetObject<IconLoader>(this);
}

void IconLoader::Add(std::string key, Sprite sprite) {
    keys.push_back(std::move(key));
    data.push_back(sprite);
}

Sprite IconLoader::GetSprite(std::string_view key) const {
    const auto match = std::ranges::find(keys, key);
    // The key's index is also the picture's, and the first of equal keys wins.
    return match == keys.end() ? Sprite() : data[match - keys.begin()];
}

}  // namespace vallum
