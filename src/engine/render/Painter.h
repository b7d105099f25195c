#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace vallum {

class QuadBatch;
struct Region;

/// Draws the interface, back to front. Coordinates are the caller's own; `transform` takes them to screen pixels
/// (origin at the bottom left, y up). A none sprite draws nothing.
class Painter {
public:
    explicit Painter(QuadBatch& batch) : batch_(batch) {}

    Affine transform;
    /// Pixels to a unit when nothing is being scaled by an animation: the canvas's scale. Pictures and letters are
    /// made for this, so that a window which pops up is not made anew in every frame.
    float detail = 1;
    /// Takes the colour out of what is drawn.
    bool greyed = false;

    /// Only what lies within this rectangle of screen pixels is drawn.
    void SetClip(const Rect& pixels);
    void ClearClip();

    void Fill(const Rect& rect, Color color);
    /// Stretched over the rectangle.
    void Draw(Sprite sprite, const Rect& rect, Color tint = {});
    /// The sprite's border keeps its size (times `borderScale`; less where the rectangle is too small for it).
    /// Only `part` of the result, in fractions of the rectangle, is drawn: `{{0, 0}, {0.3f, 1}}` for a bar.
    void DrawSliced(Sprite sprite, const Rect& rect, Color tint = {}, float borderScale = 1,
                    const Rect& part = {{0, 0}, {1, 1}});
    /// As `Draw`, but only that part, in fractions of the rectangle.
    void DrawPart(Sprite sprite, const Rect& rect, const Rect& part, Color tint = {});
    /// As `Draw`, but only a slice that starts at twelve o'clock and covers `amount` (0 to 1) of the full turn.
    void DrawRadial(Sprite sprite, const Rect& rect, float amount, bool clockwise = true, Color tint = {});
    /// `corner` is where the bottom left of the text's box goes.
    void DrawText(const ShapedText& text, Vec2 corner, const TextInk& ink);

private:
    float PixelsPerUnit() const;
    /// Moves a rectangle onto whole pixels while nothing turns or scales it.
    Rect Snapped(const Rect& rect) const;
    void Put(const Region& region, const Rect& rect, const Rect& part, Color tint);

    QuadBatch& batch_;
};

}  // namespace vallum
