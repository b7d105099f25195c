#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace vallum {

/// A colour as the graphics card takes it.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static PackedColor Of(Color color) {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
};

/// A lit model, made by a `MeshBuilder`.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        PackedColor color;
    };
    /// One corner of the band that an ink line is drawn as.
    struct InkVertex {
        Vec3 position;
        Vec3 otherEnd;
        /// Which side of the line (-1 or 1), and the line's width, negative at its second end.
        Vec2 sideAndWidth;
        PackedColor color;
    };
    enum class Layer : std::uint8_t {
        Solid,
        /// Solid, but casts no shadow.
        Ground,
        /// Blended over the ground in the order of building, below everything solid.
        Decal,
        Ink,
    };
    /// Triangles that lie close together and are drawn in the same way.
    struct Part {
        Layer layer;
        Sprite pattern;
        Bounds bounds;
        List<std::uint32_t> indices;
    };

    List<Vertex> vertices;
    List<InkVertex> inkVertices;
    List<Part> parts;
};

}  // namespace vallum
