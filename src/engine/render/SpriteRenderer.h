#pragma once

#include <memory>
#include <optional>

#include "engine/render/Drawable.h"

namespace vallum {

/// Shows one picture in the world, in its object's xy plane, with the picture's pivot at the object.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    /// `width` is in world units; the height follows from the picture.
    SpriteRenderer(Sprite picture, float width);

    Sprite sprite;
    Color color;
    /// World units to one unit of the picture.
    float unitSize = 0.01f;
    /// When set, the picture is stretched to this size instead.
    std::optional<Vec2> size;
    bool flipX = false;
    /// Faces the camera whatever the object's rotation.
    bool billboard = false;
    float additive = 0;

    Material& OwnMaterial();
    /// The box around the picture in the world.
    Bounds WorldBounds() const;

    void Draw(WorldPainter& painter) override;

private:
    Rect LocalRect() const;

    std::unique_ptr<Material> material_;
};

/// A soft round shadow on the ground below its object.
class GroundShadow : public Drawable {
public:
    explicit GroundShadow(float shadowRadius = 0.4f) : radius(shadowRadius) {}

    float radius;
    float opacity = 0.35f;
    /// The height of the ground; without it the object itself stands on the ground.
    std::optional<float> groundHeight;

    void Draw(WorldPainter&) override {}
    void DrawOnGround(WorldPainter& painter) override;
};

/// A text in the world, centred on its object in the xy plane.
class TextRenderer : public Drawable {
public:
    std::string text;
    /// The height of the letters in world units.
    float size = 0.5f;
    Color color;
    /// As a share of the size.
    float outline = 0.1f;
    Color outlineColor = TextInk().outlineColor;
    bool billboard = false;

    void Draw(WorldPainter& painter) override;
};

}  // namespace vallum
