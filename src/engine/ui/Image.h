#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vallum {

/// A picture in a widget's rectangle; without a sprite, a plain colour. A sprite with a border (a frame, a button, a
/// bar) is always stretched, and its rim keeps its shape.
class Image : public Graphic {
public:
    enum class Fit {
        /// As large as fits with its proportions kept.
        Contain,
        /// Covers the rectangle with its proportions kept, reaching over it where it must.
        Cover,
        Stretch,
        /// Repeated along the width.
        Tiled,
    };
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Sprite picture = {}, Fit howToFit = Fit::Contain) : sprite(picture), fit(howToFit) {}

    Sprite sprite;
    Fit fit;
    Fill fill = Fill::Horizontal;
    /// The share that is drawn; it counts as 0 to 1 whatever is stored.
    float fillAmount = 1;

    void Paint(Painter& painter, const Rect& area, Color tint) const override;

    /// The size of a picture that is fitted into an area as `Contain` or `Cover` fit it, in the area's units.
    static Vec2 FittedSize(Vec2 picture, Vec2 area, Fit fit);
};

}  // namespace vallum
