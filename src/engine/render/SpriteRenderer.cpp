/*
 * Places pictures, shadows and texts in the world and hands them to the painter. Each kind takes
 * its plane or position from its object, applies its own size and, if it is a billboard, swaps the
 * object's rotation for one that faces the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/common.hpp>

namespace vallum {

SpriteRenderer::SpriteRenderer(Sprite picture, float width) : sprite(picture) {
    // A picture without width keeps the default, which avoids a division by zero. A width of 2 for
    // a picture 100 units wide gives 0.02.
    if (picture.Size().x > 0) unitSize = width / picture.Size().x;
}

Material& SpriteRenderer::OwnMaterial() {
    if (!material_) material_ = std::make_unique<Material>();
    return *material_;
}

Rect SpriteRenderer::LocalRect() const {
    Vec2 scale = size ? *size / glm::max(sprite.Size(), 1e-6f) : Vec2(unitSize);
    // This mirrors around the pivot, not the centre, and leaves `min.x` greater than `max.x`.
    if (flipX) scale.x = -scale.x;
    const Rect extent = sprite.Extent();
    return {extent.min * scale, extent.max * scale};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Sheet sheet = Sheet::Of(Owner());
    const Rect rect = LocalRect();
    // Adding the absolute axes gives the half extents of an upright box around a tilted picture;
    // it also removes the sign that a flip brings.
    const Vec3 half = (glm::abs(sheet.x * rect.Width()) + glm::abs(sheet.y * rect.Height())) * 0.5f;
    return {sheet.At(rect.Center()) - half, sheet.At(rect.Center()) + half};
}

void SpriteRenderer::Draw(WorldPainter& painter) {
    Sheet sheet = Sheet::Of(Owner());
    if (billboard) {
        sheet = painter.Facing(sheet.origin) * Affine::Place({0, 0}, 0, {glm::length(sheet.x), glm::length(sheet.y)});
    }
    Color tint = color;
    if (material_) {
        tint = tint * material_->color;
        // A fade time of 2, also the value when none is set, leaves the alpha as it is; 0.5 leaves
        // a quarter.
        tint.a *= material_->GetFloat(Material::kFadeTime, 2) / 2;
    }
    painter.additive = additive;
    painter.Draw(sprite, sheet, LocalRect(), tint);
}

void GroundShadow::DrawOnGround(WorldPainter& painter) {
    Vec3 center = Owner().Position();
    center.y = groundHeight.value_or(center.y);
    painter.DrawShadow(center, radius * std::abs(Owner().WorldScale().x), opacity);
}

void TextRenderer::Draw(WorldPainter& painter) {
    constexpr float kShapedSize = 32;
    const auto shaped = ShapeText(text, {.size = kShapedSize, .align = TextAlign::Center});
    Sheet sheet = Sheet::Of(Owner());
    if (billboard) sheet = painter.Facing(sheet.origin).Scaled(glm::length(sheet.y));
    // The text is shaped at 32 whatever its size, and the sheet does the rest: a size of 0.5
    // scales by 1/64. The outline is a share of the size, so 0.1 becomes 3.2 in shaping units.
    painter.DrawText(*shaped, sheet.Scaled(size / kShapedSize), shaped->size * -0.5f,
                     {color, outline * kShapedSize, outlineColor});
}

}  // namespace vallum
