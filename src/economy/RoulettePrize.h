#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace vallum {

/// One prize of the wheel: its looks by type, and its values and weight from the balance.
struct RoulettePrize {
    Sprite sprite;
    PrizeType type = PrizeType::RESPIN;
    /// A jackpot's are gems, videos' worth of gold and experience points.
    List<int> values;
    bool dontShowValue = false;
    float weight = 1;

    // How its cell departs from its regular place on the wheel.
    float angleOffset = 0;
    Vec3 positionDelta{1};
    Vec3 angleDelta{0};
    Vec3 scaleDelta{1};

    /// The popup's template, under "UI/Roulette/".
    std::string popupPrefabName;
    std::string descriptionKey;
    Sprite popupSprite;

    int value() const { return values[0]; }
    /// What the three places of a jackpot pay.
    int JackpotAmount(int place) const;
};

}  // namespace vallum
