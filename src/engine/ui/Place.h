#pragma once

#include "engine/core/Math.h"

namespace vallum {

/// Points of a rectangle, as shares of its width and height. The interface has y up.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a widget lies in its parent, in interface units: the screen is at least 1280 by 720 of them.
/// Its pivot, about which it turns and scales, is its middle unless it is `Pivoted`.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// Of the pivot, from the anchor.
    Vec2 position{0};
    /// Added to the span between the two anchors.
    Vec2 size{0};
    Vec2 pivot{0.5f};

    /// For the child of a layout, or what lies in the middle of its parent.
    static Place Sized(float width, float height) { return {.size{width, height}}; }
    /// Its middle is `offset` away from the parent's middle.
    static Place Centered(Vec2 offset, Vec2 size) { return {.position = offset, .size = size}; }
    /// Its own `anchor` point is `offset` away from the parent's: `At(Anchor::kTopLeft, {20, -20}, {200, 40})`.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, offset + (0.5f - anchor) * size, size};
    }
    /// Its middle is `offset` away from the parent's `anchor` point, like a badge on a corner.
    static Place On(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
    /// The whole parent less a margin, which may be negative.
    static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Place Fill(float left, float top, float right, float bottom) {
        return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, top + bottom)};
    }
    /// A strip as wide as the parent less a side margin, `distance` from its top or its bottom.
    static Place Top(float distance, float height, float margin = 0) {
        return {{0, 1}, {1, 1}, {0, -distance - height / 2}, {-2 * margin, height}};
    }
    static Place Bottom(float distance, float height, float margin = 0) {
        return {{0, 0}, {1, 0}, {0, distance + height / 2}, {-2 * margin, height}};
    }
    /// A strip as high as the parent less a margin, `distance` from its left or its right side.
    static Place Left(float distance, float width, float margin = 0) {
        return {{0, 0}, {0, 1}, {distance + width / 2, 0}, {width, -2 * margin}};
    }
    static Place Right(float distance, float width, float margin = 0) {
        return {{1, 0}, {1, 1}, {-distance - width / 2, 0}, {width, -2 * margin}};
    }

    /// The same rectangle with another pivot.
    Place Pivoted(Vec2 newPivot) const {
        return {anchorMin, anchorMax, position + (newPivot - pivot) * size, size, newPivot};
    }
};

}  // namespace vallum
