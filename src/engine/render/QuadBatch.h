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
    /// Makes what the quads added so far show: the pixels of their pictures and their new snapshots. `Submit` does it
    /// too.
    void Prepare();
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
    };
    /// The last run of a texture in a state.
    struct Latest {
        GLuint texture;
        State state;
        int run;
    };
    /// The pixels that a quad may cover, from the middle of the screen.
    Rect Covered(const Vertex (&corners)[4]) const;
    /// Calls `visit` with the index in `lastRunIn_` of each square of the screen that `box` touches.
    template <typename Visit>
    void ForEachCell(const Rect& box, Visit&& visit) const;
    /// Where the last run of that texture in the current state is in `latestRuns_`, if it has one.
    int LatestOf(GLuint texture) const;
    /// The run with that texture and the current state that a quad which covers `box` may join, if any: the last one,
    /// where no run after it drew.
    int RunToJoin(GLuint texture, const Rect& box) const;

    Gl::VertexArray layout_;
    Gl::Buffer vertexBuffer_, indexBuffer_;
    int indexedQuads_ = 0;
    /// In the order in which they were added, and the run that each quad belongs to.
    List<Vertex> vertices_, ordered_;
    List<int> runOf_;
    List<Run> runs_;
    List<Latest> latestRuns_;
    std::optional<glm::mat4> toPixels_;
    Vec2 screenPixels_{0};
    /// For each square of the screen, row by row, the last run that may have drawn into it.
    List<int> lastRunIn_;
    int columns_ = 1;
    /// The last run with a quad that may cover anything: none before it may be joined.
    int barrier_ = -1;
    bool reordered_ = false;
    std::unique_ptr<Snapshots> snapshots_;
};

}  // namespace vallum
