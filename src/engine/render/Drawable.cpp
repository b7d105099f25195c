#include "engine/render/Drawable.h"

#include <map>
#include <tuple>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"

namespace vallum {
namespace {

/// Keeps what lies on the ground from flickering through it.
constexpr float kGroundClearance = 0.035f;

int drawablesMade = 0;

Sprite SoftBand() {
    static const Sprite band = Sprite::Define("engine/band", [] {
        return R"(<svg viewBox="0 0 2 8" xmlns="http://www.w3.org/2000/svg"><path d="M0 2h2v4H0z" fill="#fff"/>
                  <path d="M0 1h2v6H0z" fill="#fff" opacity=".5"/></svg>)";
    });
    return band;
}

/// A soft patch is this much wider than the shadow's radius.
constexpr float kPatchSpread = 2.3f;
/// The pixels across a soft patch, which is drawn that blurred at any size.
constexpr float kPatchPixels = 48;
constexpr const char* kPatchShade = R"(<radialGradient id="g"><stop offset=".62" stop-color="#141c24"/>
                                       <stop offset="1" stop-color="#141c24" stop-opacity="0"/></radialGradient>)";

Sprite SoftPatch() {
    static const Sprite patch = Sprite::Define("engine/patch", [] {
        return fmt::format(R"svg(<svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg">{}
                              <circle cx="16" cy="16" r="16" fill="url(#g)"/></svg>)svg",
                           kPatchShade);
    });
    return patch;
}

/// Soft patches in a row, each `spacing` radii from the next and at that opacity, laid over one another: the picture
/// that they leave on the ground, in units of a patch's width.
Sprite SoftPatches(int count, float spacing, float opacity) {
    static std::map<std::tuple<int, float, float>, Sprite> known;
    Sprite& row = known[{count, spacing, opacity}];
    if (!row) {
        row = Sprite::Define(fmt::format("engine/patches/{}/{}/{}", count, spacing, opacity), [=] {
            const float step = spacing / kPatchSpread;
            std::string patches;
            for (int i = 0; i < count; ++i) {
                patches += fmt::format(R"svg(<circle cx="{}" cy=".5" r=".5" fill="url(#g)" opacity="{}"/>)svg",
                                       0.5f + step * i, opacity);
            }
            return fmt::format(R"(<svg viewBox="0 0 {} 1" xmlns="http://www.w3.org/2000/svg">{}{}</svg>)",
                               1 + step * (count - 1), kPatchShade, patches);
        });
    }
    return row;
}

}  // namespace

Drawable::Drawable() : serial_(drawablesMade++) {}

WorldPainter::WorldPainter(QuadBatch& batch, const Camera& camera)
    : batch_(batch),
      camera_(camera),
      eye_(camera.Owner().Position()),
      right_(camera.Owner().Right()),
      up_(camera.Owner().Up()),
      forward_(camera.Owner().Forward()),
      pixelsAtUnitDistance_(camera.PixelsPerUnit(1)) {}

float WorldPainter::PixelsPerUnit(Vec3 point) const {
    if (camera_.orthographic) return pixelsAtUnitDistance_;
    return pixelsAtUnitDistance_ / std::max(glm::dot(point - eye_, forward_), camera_.nearPlane);
}

float WorldPainter::SeenLength(Vec3 axis) const {
    return glm::length(Vec2(glm::dot(axis, right_), glm::dot(axis, up_)));
}

Sheet WorldPainter::Standing(Vec3 origin) const {
    // Slides the facing sheet's upper edge along the line of sight until it is above the lower one.
    const Vec3 sight = camera_.orthographic ? forward_ : Normalized(origin - eye_);
    const Vec3 level = Normalized({forward_.x, 0, forward_.z});
    const float approach = glm::dot(sight, level);
    if (approach < 0.2f) return Facing(origin);
    return {origin, right_, up_ - sight * (glm::dot(up_, level) / approach)};
}

void WorldPainter::Put(const Region& region, const Sheet& sheet, const Rect& rect, Color tint) {
    const PackedColor color = QuadBatch::Premultiplied(tint, additive);
    const Vec3 corner = sheet.At(rect.min), across = sheet.x * rect.Width(), up = sheet.y * rect.Height();
    const Rect& uv = region.uv;
    batch_.Add(region.texture, {{corner, uv.min, color},
                                {corner + up, {uv.min.x, uv.max.y}, color},
                                {corner + up + across, uv.max, color},
                                {corner + across, {uv.max.x, uv.min.y}, color}});
}

void WorldPainter::Draw(Sprite sprite, const Sheet& sheet, Color tint) {
    Draw(sprite, sheet, sprite.Extent(), tint);
}

void WorldPainter::Draw(Sprite sprite, const Sheet& sheet, const Rect& rect, Color tint) {
    const Vec2 size = sprite.Size();
    if (size.x <= 0 || tint.a <= 0) return;
    const float stretch = std::max(SeenLength(sheet.x) * std::abs(rect.Width()) / size.x,
                                   SeenLength(sheet.y) * std::abs(rect.Height()) / size.y);
    Put(batch_.atlas.Near(sprite, stretch * PixelsPerUnit(sheet.origin)), sheet, rect, tint);
}

float WorldPainter::SnapshotScale(const Sheet& sheet) const {
    return Snapshots::Scale(std::max(SeenLength(sheet.x), SeenLength(sheet.y)) * PixelsPerUnit(sheet.origin));
}

bool WorldPainter::DrawSnapshot(const Snapshots::Key& key, const Sheet& sheet,
                                const std::function<List<Snapshots::Part>()>& parts, Color tint) {
    if (tint.a <= 0) return true;
    const auto shot = batch_.Shots().Take(key, SnapshotScale(sheet), parts);
    if (shot) Put(shot->region, sheet, shot->rect, tint);
    return shot.has_value();
}

void WorldPainter::DrawText(const ShapedText& text, const Sheet& sheet, Vec2 corner, const TextInk& ink) {
    const float wanted = glm::length(sheet.y) * PixelsPerUnit(sheet.origin);
    if (!(wanted > 0)) return;
    // In steps, so that zooming does not make new letters in every frame.
    const float pixelsPerUnit = std::exp2(std::ceil(std::log2(wanted) * 2 + 0.3f) / 2);
    batch_.LayText(text, ink, pixelsPerUnit, false, [&](const Region& region, const Rect& rect, Color color) {
        Put(region, sheet, {corner + rect.min, corner + rect.max}, color);
    });
}

void WorldPainter::DrawLine(Vec3 from, Vec3 to, float fromWidth, float toWidth, Color fromColor, Color toColor) {
    const Region band = batch_.atlas.Exact(SoftBand(), SoftBand().Size());
    const Vec3 side = Normalized(glm::cross(to - from, camera_.orthographic ? forward_ : from - eye_));
    // The picture is solid over five eighths of its width; a hair line is drawn wider and fainter.
    const float leastWidth = 1.6f / PixelsPerUnit(from);
    const auto vertex = [&](Vec3 point, float width, Color color, float edge) {
        const float drawn = std::max(width, leastWidth);
        return QuadBatch::Vertex{point + side * drawn * (edge - 0.5f) * 1.6f, band.uv.At({0.5f, edge}),
                                 QuadBatch::Premultiplied(color.WithAlpha(color.a * width / drawn), additive)};
    };
    batch_.Add(band.texture, {vertex(from, fromWidth, fromColor, 0), vertex(from, fromWidth, fromColor, 1),
                              vertex(to, toWidth, toColor, 1), vertex(to, toWidth, toColor, 0)});
}

void WorldPainter::DrawShadow(Vec3 center, float radius, float opacity) {
    const Sheet ground{center + kUp * kGroundClearance, kRight, kForward};
    Put(batch_.atlas.Exact(SoftPatch(), Vec2(kPatchPixels)), ground, Rect::Around(Vec2(0), Vec2(radius * kPatchSpread)),
        Color().WithAlpha(opacity));
}

void WorldPainter::DrawShadows(Vec3 center, Vec3 along, int count, float radius, float opacity, float fade) {
    const float reach = glm::length(along);
    if (count < 2 || !(reach > 0)) return DrawShadow(center, radius, opacity * fade);
    // A row that fades would need a picture for every step of its fading, so it is drawn patch by patch.
    if (fade < 1) {
        for (int i = 0; i < count; ++i)
            DrawShadow(center + along * (2.0f * i / (count - 1) - 1), radius, opacity * fade);
        return;
    }
    // Blending the row once gives what blending each of its patches gives, and costs a quad instead of several.
    const Vec3 x = along / reach;
    const Sheet ground{center + kUp * kGroundClearance, x, glm::cross(kUp, x)};
    // Rounded, so that one shape seen at several sizes is one picture.
    const float spacing = std::round(2 * reach / radius / (count - 1) * 1000) / 1000;
    const Sprite row = SoftPatches(count, spacing, opacity);
    const Vec2 size = Vec2(spacing * radius * (count - 1), 0) + radius * kPatchSpread;
    Put(batch_.atlas.Exact(row, glm::round(size * (kPatchPixels / (radius * kPatchSpread)))), ground,
        Rect::Around(Vec2(0), size), Color());
}

}  // namespace vallum
