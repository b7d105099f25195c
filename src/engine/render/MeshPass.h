#pragma once

#include <future>
#include <map>
#include <optional>

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"

namespace vallum {

class Camera;

/// Draws all meshes of a frame.
///
/// Scenery is drawn only when it or the camera changes. In the frames after that it is drawn a few times more, each
/// time shifted by a part of a pixel, and the average is kept: edges and shadows become smooth, and from then on the
/// scenery costs one copy. Its shadow map lasts until the scenery or the sun changes.
class MeshPass {
public:
    explicit MeshPass(Atlas& atlas);

    /// Starts building, on other threads, the models that running renderers lack, so that the rest of the frame can
    /// be gathered meanwhile. `Gather` waits for them.
    void StartBuilding();
    /// Collects the meshes that the camera sees and the lights. It draws nothing, so a renderer that draws on the
    /// processor can go on filling the pixels of the frame before meanwhile.
    void Gather(const Camera& camera);
    /// Replaces all that is in the target, depth too, with the scenery that was gathered: all that stands still.
    void DrawStill(const Gl::Target& target);
    /// Draws what moves over the scenery that was drawn last, into the target that is bound.
    void DrawMoving();
    /// Whether more frames of the same view would look no better.
    bool IsSettled() const;

private:
    /// A mesh on the graphics card.
    struct Model {
        struct Part {
            Mesh::Layer layer;
            GLuint pattern;
            Bounds bounds;
            int firstIndex, indexCount;
        };

        Model(std::string meshName, const Mesh& mesh, Atlas& atlas);

        std::string name;
        Gl::VertexArray faces, ink;
        Gl::Buffer vertices, inkVertices, indices;
        List<Part> parts;
        std::int64_t lastUse = 0;
    };
    struct Item {
        const Model* model;
        glm::mat4 matrix;
        Color tint;
        Vec2 patternShift;

        bool operator==(const Item&) const = default;
    };
    struct Lighting {
        Vec3 toKey{0, 1, 0}, key{0}, toFill{0, 1, 0}, fill{0}, ambient{0};

        bool operator==(const Lighting&) const = default;
    };
    struct View {
        glm::mat4 toClipSpace{1};
        Vec3 eye{0};
        Vec2 pixels{0};
        Color background;
        /// Of the shadows, in texture coordinates.
        Vec2 shadowShift{0};
    };

    static Lighting GatherLights();
    void BuildMissingModels();
    void GatherItems(List<Item>& scenery, List<Item>& moving);
    void DrawShadowMap();
    void DrawScenery(const View& view);
    void Refine(const Gl::Target& target);
    /// Puts the kept scenery, depth too, into the target. It is drawn rather than copied, so that a renderer that draws
    /// on the processor shares the work among its threads. Where the target already holds the kept depth, only the
    /// squares that the meshes which move have drawn into since get theirs back.
    void Restore(const Gl::Target& target);
    /// Marks the squares of the target whose depth the meshes that move may change.
    void NoteMovedDepth(const List<Item>& items, const View& view);
    /// Puts the kept depth back into the squares of the target that are marked.
    void RestoreMovedDepth(const Gl::Target& target);
    /// With `layerByLayer`, each layer goes to the rasterizer as soon as it is sent: a renderer that draws on the
    /// processor then fills the pixels of one layer on its other threads while this one prepares the triangles of the
    /// next. That pays for the scenery only: each batch ends with all those threads waiting for the slowest of them.
    void DrawItems(const List<Item>& items, const View& view, bool layerByLayer);
    void DrawLayer(const List<Item>& items, const View& view, Mesh::Layer layer);
    /// Sets what all items seen in that view share.
    void Share(const View& view) const;
    void Prepare(const Gl::Program& program, const Item& item) const;

    Atlas& atlas_;
    Gl::Program plain_, patterned_, ink_, depthOnly_, copy_, restore_, restoreColor_, restoreDepth_;
    Gl::VertexArray noVertices_;
    std::map<std::string, Model> models_;
    std::map<std::string, std::future<Mesh>> building_;
    std::int64_t frame_ = 0;

    List<Item> gathered_, scenery_, moving_;
    Lighting gatheredLighting_, lighting_;
    View gatheredView_, view_;
    /// Whether the scenery has been drawn at all.
    bool drawn_ = false;
    Gl::Texture shadowMap_;
    Gl::Framebuffer shadowFramebuffer_;
    glm::mat4 toShadowMap_{0};
    std::optional<Gl::Target> average_;
    int samples_ = 0;
    /// The target whose depth is the kept scenery's but in the squares marked in `movedDepth_`, row by row.
    GLuint depthKeptIn_ = 0;
    glm::ivec2 squares_{0};
    List<bool> movedDepth_;
};

}  // namespace vallum
