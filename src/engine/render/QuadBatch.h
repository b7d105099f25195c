#pragma once

#include <memory>
#include <optional>

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/Text.h"

namespace vallum {

class Snapshots;

/// Collects textured quads and draws them in as few calls as their textures allow. Once it knows where they are seen,
/// a quad may join an earlier call with its texture, ahead of quads that cover none of its pixels: the picture stays
/// the same, and a crowd of figures from a few textures costs a few calls instead of one for each change of texture.
class QuadBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
    };
    /// How the quads from here on are drawn.
    struct State {
        bool greyed = false;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    explicit QuadBatch(Atlas& pictures);
    ~QuadBatch();

    static PackedColor Premultiplied(Color color, float additive = 0) {
        const float alpha = Clamp01(color.a);
        return PackedColor::Of({color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - additive)});
    }

    Atlas& atlas;
    State state;

    /// Where the quads that are added from here on are seen, so that they may be drawn out of order where they cover
    /// different pixels. Until then, and again after `Submit`, they are drawn in order.
    void SeeThrough(const glm::mat4& toClipSpace, Vec2 screenPixels);
    /// The corners in order around the quad.
    void Add(GLuint texture, const Vertex (&corners)[4]);
    /// Pictures made of pictures, drawn before the quads that show them.
    Snapshots& Shots();
    /// Draws and forgets all that was added.
    void Submit(const glm::mat4& toClipSpace);

    /// Calls `put(region, rect, color)` for the shadows, the outlines and then the letters of a text. `pixelsPerUnit`
    /// is the size that they are made for; `snap` puts each baseline on a whole pixel.
    void LayText(const ShapedText& text, const TextInk& ink, float pixelsPerUnit, bool snap,
                 const std::function<void(const Region&, const Rect&, Color)>& put);

private:
    struct Run {
        GLuint texture;
        State state;
        int quads = 0;
        /// The pixels that its quads may cover, from the middle of the screen.
        Rect covers;
    };

    Rect Covered(const Vertex (&corners)[4]) const;
    /// The earlier run with that texture and the current state that a quad which covers `box` may join, if any.
    int EarlierRun(GLuint texture, const Rect& box) const;

    Gl::Program plain_, grey_;
    Gl::VertexArray layout_;
    Gl::Buffer vertexBuffer_, indexBuffer_;
    int indexedQuads_ = 0;
    /// In the order in which they were added, and the run that each quad belongs to.
    List<Vertex> vertices_, ordered_;
    List<int> runOf_;
    List<Run> runs_;
    std::optional<glm::mat4> toPixels_;
    bool reordered_ = false;
    std::unique_ptr<Snapshots> snapshots_;
};

}  // namespace vallum
