/*
 * Turns fills, sprites and text into textured quads for the batch. Sprite calls first snap their
 * rectangle to whole pixels, then ask the atlas for a picture of the size it will have on screen,
 * and mostly end in `Put`, which transforms the corners and premultiplies the colour. Clip and
 * greyed live in the batch's state: the clip stays until it is replaced or cleared, while greyed
 * is copied there again with each piece drawn.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include "engine/render/QuadBatch.h"

namespace vallum {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

// Compares only the axes, not the offset: a canvas that merely slides still counts as resting.
bool IsResting(const Affine& transform, float detail) {
    constexpr float kTolerance = 1e-3f;
    return glm::length(transform.x - Vec2(detail, 0)) < kTolerance &&
           glm::length(transform.y - Vec2(0, detail)) < kTolerance;
}

// Holds only for a resting transform, as one scale, `transform.x.x`, turns pixels back into units
// on both axes. At 2 pixels a unit, 5.2 lies at pixel 10.4, goes to 10 and comes back as 5.0.
// Adding 0.501 keeps a position a hair below one half from flipping down.
Vec2 SnappedPoint(const Affine& transform, Vec2 point) {
    const Vec2 pixel = transform * point;
    return point + (glm::floor(pixel + 0.501f) - pixel) / transform.x.x;
}

}  // namespace

// Replaces the clip before it rather than narrowing it, and `transform` does not apply.
void Painter::SetClip(const Rect& pixels) {
    batch_.state.clip = pixels;
}

void Painter::ClearClip() {
    batch_.state.clip.reset();
}

float Painter::PixelsPerUnit() const {
    const float scale = std::max(glm::length(transform.x), glm::length(transform.y)) / detail;
    // Coarse steps let an animation reuse pictures: scales from 0.55 to 1.35 share those made for
    // `detail`, and 1.5 and 2.1 both take twice that.
    return scale > 1.35f ? detail * std::ceil(scale - 0.2f) : scale < 0.55f ? detail / 2 : detail;
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!IsResting(transform, detail)) return rect;
    const Vec2 corner = SnappedPoint(transform, rect.min);
    // At least one pixel remains, so that thin lines do not vanish.
    return {corner, corner + glm::max(glm::roundEven(rect.Size() * detail), 1.0f) / detail};
}

// `rect` is where the piece itself goes, already cut to size; `part` only picks the matching share
// of the region.
void Painter::Put(const Region& region, const Rect& rect, const Rect& part, Color tint) {
    if (tint.a <= 0) return;
    const PackedColor color = QuadBatch::Premultiplied(tint);
    const Rect uv{region.uv.At(part.min), region.uv.At(part.max)};
    const auto corner = [&](Vec2 at) { return QuadBatch::Vertex{{transform * rect.At(at), 0}, uv.At(at), color}; };
    batch_.state.greyed = greyed;
    batch_.Add(region.texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Painter::Fill(const Rect& rect, Color color) {
    if (!rect.IsEmpty()) Put(batch_.atlas.White(), rect, kWhole, color);
}

void Painter::Draw(Sprite sprite, const Rect& rect, Color tint) {
    DrawPart(sprite, rect, kWhole, tint);
}

void Painter::DrawPart(Sprite sprite, const Rect& rect, const Rect& part, Color tint) {
    if (rect.IsEmpty() || part.IsEmpty() || tint.a <= 0) return;
    // The whole is snapped and requested before it is cut, so a growing part neither shifts the
    // picture nor asks for another size.
    const Rect whole = Snapped(rect);
    Put(batch_.atlas.Exact(sprite, whole.Size() * PixelsPerUnit()), {whole.At(part.min), whole.At(part.max)}, part,
        tint);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Color tint, float borderScale, const Rect& part) {
    const Border border = sprite.Borders();
    if (border == Border()) return DrawPart(sprite, rect, part, tint);
    if (rect.IsEmpty() || tint.a <= 0) return;

    const Rect whole = Snapped(rect);
    const Vec2 low(border.left, border.bottom), high(border.right, border.top), size = sprite.Size();
    // How many times the borders fit: 10 and 10 in a width of 15 give 0.75, which then caps the
    // scale. The lower limit avoids dividing by zero on an axis without borders.
    const Vec2 room = whole.Size() / glm::max(low + high, 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Region region = batch_.atlas.Exact(sprite, size * scale * PixelsPerUnit());
    if (!region.texture) return;

    // The cuts lie between pixels of the picture, so that the corners are copied pixel for pixel.
    const Vec2 lowShare = glm::floor(low / size * region.pixels) / region.pixels;
    const Vec2 highShare = glm::floor(high / size * region.pixels) / region.pixels;
    const Vec2 made = region.pixels / PixelsPerUnit();
    // A picture within a pixel of the wanted size is drawn at its real size, so that texels and
    // pixels match; otherwise the wanted size holds.
    const Vec2 drawn = glm::length(made - size * scale) * PixelsPerUnit() < 1 ? made : size * scale;
    const Vec2 cuts[] = {whole.min, whole.min + lowShare * drawn, whole.max - highShare * drawn, whole.max};
    const Vec2 shares[] = {Vec2(0), lowShare, 1.0f - highShare, Vec2(1)};
    const Rect shown{whole.At(part.min), whole.At(part.max)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            const Rect kept = cell.Intersection(shown);
            // Must precede the divisions, since a side without a border makes a cell of no size.
            // With borders of 10, a 0.3 part of a bar 100 wide keeps the left cell, a quarter of
            // the middle and nothing of the right.
            if (kept.IsEmpty()) continue;
            Put(region, kept,
                {source.At((kept.min - cell.min) / cell.Size()), source.At((kept.max - cell.min) / cell.Size())}, tint);
        }
    }
}

void Painter::DrawRadial(Sprite sprite, const Rect& rect, float amount, bool clockwise, Color tint) {
    if (rect.IsEmpty()) return;
    const Rect whole = Snapped(rect);
    const Region region = batch_.atlas.Exact(sprite, whole.Size() * PixelsPerUnit());
    const auto vertex = [&](Vec2 at) {
        return QuadBatch::Vertex{{transform * whole.At(at), 0}, region.uv.At(at), QuadBatch::Premultiplied(tint)};
    };
    // Dividing by the longer component pushes the ray out to the rectangle's edge: an eighth of a
    // turn clockwise gives (1, 1), the top right corner.
    const auto onRim = [&](float turn) {
        const Vec2 ray(std::sin(turn * 2 * kPi) * (clockwise ? 1 : -1), std::cos(turn * 2 * kPi));
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    batch_.state.greyed = greyed;
    amount = Clamp01(amount);
    // Each quad spans up to a quarter turn, its middle rim point on a corner of the rectangle,
    // which would otherwise be cut off. An amount of 0.3 gives one full quad and one from 0.25 to
    // 0.3 whose last two points coincide.
    for (float quarter = 0; quarter < amount; quarter += 0.25f) {
        batch_.Add(region.texture, {vertex(Vec2(0.5f)), onRim(quarter), onRim(std::min(quarter + 0.125f, amount)),
                                    onRim(std::min(quarter + 0.25f, amount))});
    }
}

void Painter::DrawText(const ShapedText& text, Vec2 corner, const TextInk& ink) {
    if (ink.color.a <= 0) return;
    const bool resting = IsResting(transform, detail);
    // Only the text's corner is snapped here; the letters keep their places relative to it.
    if (resting) corner = SnappedPoint(transform, corner);
    batch_.LayText(text, ink, PixelsPerUnit(), true, [&](const Region& region, const Rect& rect, Color color) {
        Put(region, {corner + rect.min, corner + rect.max}, kWhole, color);
    });
}

}  // namespace vallum
