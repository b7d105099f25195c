#pragma once

#include "engine/render/Census.h"
#include "engine/render/Material.h"
#include "engine/render/Snapshots.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Object.h"

namespace vallum {

class Camera;
class QuadBatch;
struct Region;

/// A flat sheet in the world: where its origin is, and how far one unit along each of its axes goes.
struct Sheet {
    Vec3 origin{0};
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};

    /// The object's xy plane.
    static Sheet Of(const Object& object) {
        const glm::mat4& matrix = object.Matrix();
        return {Vec3(matrix[3]), Vec3(matrix[0]), Vec3(matrix[1])};
    }
    Vec3 At(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Sheet Scaled(float factor) const { return {origin, x * factor, y * factor}; }
    Sheet operator*(const Affine& inner) const {
        return {At(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
};

/// What a drawable draws with. Later pictures cover earlier ones; all are seen from both sides.
class WorldPainter {
public:
    WorldPainter(QuadBatch& batch, const Camera& camera);

    /// How much of the light behind a picture is kept: at 1 it only adds its own, as fire does.
    float additive = 0;

    const Camera& Viewer() const { return camera_; }
    /// A sheet at that point that faces the camera squarely.
    Sheet Facing(Vec3 origin) const { return {origin, right_, up_}; }
    /// A sheet that stands upright at that point and yet looks just like a facing one, so that a figure is neither
    /// foreshortened nor leans into the wall behind it.
    Sheet Standing(Vec3 origin) const;

    /// The sprite's pivot goes to the sheet's origin, and one unit of the sprite is one of the sheet.
    void Draw(Sprite sprite, const Sheet& sheet, Color tint = {});
    /// Stretches the sprite over that rectangle of the sheet.
    void Draw(Sprite sprite, const Sheet& sheet, const Rect& rect, Color tint = {});
    void DrawText(const ShapedText& text, const Sheet& sheet, Vec2 corner, const TextInk& ink);
    /// Draws the parts that `parts` gives as one picture, kept under that key while it goes on being drawn; `sheet`
    /// takes the parts' units into the world. False when there is no room for it: the caller then draws the parts.
    /// Pixels to a unit of the sheet at which a snapshot on it is made.
    float SnapshotScale(const Sheet& sheet) const;
    bool DrawSnapshot(const Snapshots::Key& key, const Sheet& sheet,
                      const std::function<List<Snapshots::Part>()>& parts, Color tint = {});
    /// A band with soft edges between two points, facing the camera.
    void DrawLine(Vec3 from, Vec3 to, float fromWidth, float toWidth, Color fromColor, Color toColor);
    /// A soft dark patch on level ground at that point.
    void DrawShadow(Vec3 center, float radius, float opacity = 0.35f);
    /// `count` such patches in a row from `center - along` to `center + along`, where they overlap, each at `opacity`
    /// times `fade`.
    void DrawShadows(Vec3 center, Vec3 along, int count, float radius, float opacity, float fade = 1);

private:
    QuadBatch& batch_;
    const Camera& camera_;
    Vec3 eye_, right_, up_, forward_;
    float pixelsAtUnitDistance_;

    float PixelsPerUnit(Vec3 point) const;
    /// How long the axis looks on the screen, in world units as they are seen.
    float SeenLength(Vec3 axis) const;
    void Put(const Region& region, const Sheet& sheet, const Rect& rect, Color tint);
};

/// Anything in the world that is made of sprites. Drawables are hidden by meshes in front of them, and cover each other
/// by sorting order and then by distance. `Draw` only runs for frames that are drawn, so it must change nothing that
/// the rules can see.
class Drawable : public Behaviour, public Census<Drawable> {
public:
    Drawable();

    bool visible = true;
    int sortingOrder = 0;
    /// Counts as this much nearer to the camera among those of the same sorting order.
    float sortingBias = 0;
    /// Nothing of it lies further than this from its object; it is skipped when all that is off the screen.
    /// 0 never skips it.
    float reach = 0;

    virtual void Draw(WorldPainter& painter) = 0;
    /// What it leaves on the ground. All of this is drawn before any `Draw`.
    virtual void DrawOnGround(WorldPainter& /*painter*/) {}

    /// Among equals the later one is on top.
    int Serial() const { return serial_; }

private:
    int serial_;
};

}  // namespace vallum
