#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/render/Sprite.h"

namespace vallum {

/// What an unlock popup announces. The three keys are translation keys.
struct UnlockGenericData {
    Sprite sprite;
    std::string titleKey;
    std::string nameKey;
    std::string descriptionKey;
    /// Further popups, each shown when the one before it closes.
    std::vector<UnlockGenericData> unlocks;
};

}  // namespace vallum
