/*
 * Paints a picture by the first case that applies: nothing, a plain colour, tiles, a bordered
 * frame, or a fitted sprite drawn whole or in part.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace vallum {
namespace {

void PaintTiles(Painter& painter, Sprite sprite, const Rect& area, Color tint) {
    // Rounds to whole tiles and stretches them to fill the width. An area of 100 by 20 with a
    // sprite of 30 by 10 gives 1.67, so 2 tiles, each 50 wide.
    const int count = std::max(RoundToInt(area.Width() / area.Height() * sprite.Size().y / sprite.Size().x), 1);
    const float share = 1.0f / count;
    for (int i = 0; i < count; ++i)
        painter.Draw(sprite, {area.At({i * share, 0}), area.At({(i + 1) * share, 1})}, tint);
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& area, Color tint) const {
    const float amount = Clamp01(fillAmount);
    if (amount == 0) return;
    const Rect part{Vec2(0), fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1)};
    if (!sprite) return painter.Fill({area.min, area.At(part.max)}, tint);
    // The sizes are divisors from here on.
    if (sprite.Size().x <= 0 || sprite.Size().y <= 0) return;
    if (fit == Fit::Tiled) return PaintTiles(painter, sprite, area, tint);

    const Vec2 scale = area.Size() / sprite.Size();
    if (const Border border = sprite.Borders(); border != Border()) {
        // A border at the sides only is a pair of end caps, which grow with the height.
        const float borderScale = border.top == 0 ? scale.y : std::min({scale.x, scale.y, 1.0f});
        // A full rim shrinks in a small area but is not enlarged: a sprite of 100 by 100 in 300 by
        // 50 gives min(3, 0.5, 1) = 0.5.
        return painter.DrawSliced(sprite, area, tint, borderScale, part);
    }

    const Rect rect =
        fit == Fit::Stretch ? area : Rect::Around(area.Center(), FittedSize(sprite.Size(), area.Size(), fit));
    if (amount == 1) {
        painter.Draw(sprite, rect, tint);
    } else if (fill == Fill::Radial) {
        painter.DrawRadial(sprite, rect, amount, true, tint);
    } else {
        painter.DrawPart(sprite, rect, part, tint);
    }
}

Vec2 Image::FittedSize(Vec2 picture, Vec2 area, Fit fit) {
    // A picture of 200 by 100 in an area of 100 by 100 has the scales 0.5 and 1: Contain gives 100
    // by 50, Cover 200 by 100.
    const Vec2 scale = area / picture;
    return picture * (fit == Fit::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
}

}  // namespace vallum
