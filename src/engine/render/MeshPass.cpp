/*
 * Draws the scenery and, over it, the meshes that move, and keeps the picture of the scenery for
 * as long as world and view stay the same. `Gather` collects items, lights and view, `DrawStill`
 * compares them with what it drew last, and `DrawMoving` adds the moving items, so they have to
 * run in that order. At rest, `Refine` averages shifted samples of the scenery in `average_`.
 * `Restore` then copies the average back, which also wipes out the moving items of the frame
 * before; the marks in `movedDepth_` tell it where their depth has to be replaced.
 */
#include "engine/render/MeshPass.h"

#include <fmt/format.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShaders.h"
#include "engine/render/Parallel.h"

namespace vallum {
namespace {

using Layer = Mesh::Layer;

constexpr int kShadowMapWidth = 2560;
constexpr int kShadowMapHeight = 2048;
// Texture units. The shadow map is bound to its unit once, in the constructor, and is not bound
// again here, so nothing else may use that unit.
constexpr int kShadowUnit = 1;
constexpr int kKeptDepthUnit = 2;
/// How far the shadows are shifted between samples, in pixels of the shadow map.
constexpr float kShadowSoftness = 3;
// Counted in calls of `Gather`: a model that no renderer has used for longer is dropped. At 60
// frames a second that is a minute.
constexpr int kIdleFrames = 3600;
/// The side of the squares in which the depth that the meshes which move change is put back, in pixels.
constexpr int kMovedSquare = 32;
/// Within a pixel. The first one is the frame as it looks while the camera moves.
const Vec2 kSampleShifts[] = {{0, 0},         {0.31f, 0.06f},  {-0.19f, -0.31f}, {-0.31f, 0.31f},
                              {0.19f, 0.44f}, {0.44f, -0.38f}, {-0.44f, -0.06f}, {0.06f, -0.19f}};
constexpr int kSamples = std::size(kSampleShifts);

// The bits of the number pick the far side on x, y and z: corner 5 is (max, min, max).
Vec3 CornerOf(const Bounds& box, int corner) {
    return box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
}

/// The squares of `kMovedSquare` pixels, from the first to one past the last, within which a box can be drawn on a
/// target of that size: all of them when the box reaches behind the eye.
std::pair<glm::ivec2, glm::ivec2> SquaresOf(const Bounds& box, const glm::mat4& toClipSpace, Vec2 pixels) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 seen = toClipSpace * glm::vec4(CornerOf(box, corner), 1);
        // Dividing by a w near or below zero would throw the corner to the wrong side of the
        // picture.
        if (seen.w < 1e-4f) return {glm::ivec2(0), glm::ceil(pixels / float(kMovedSquare))};
        const Vec2 at = (Vec2(seen) / seen.w * 0.5f + 0.5f) * pixels;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // A pixel is drawn when its centre lies within; one more on each side leaves room for rounding.
    low = glm::clamp(low - 1.0f, Vec2(0), pixels);
    // A box seen from pixel 40.2 to 70 is widened to 39.2 and 71. Divided by 32, that gives the
    // squares from 1 up to but not including 3.
    high = glm::clamp(high + 1.0f, Vec2(0), pixels);
    return {glm::floor(low / float(kMovedSquare)), glm::ceil(high / float(kMovedSquare))};
}

bool IsInView(const Bounds& box, const glm::mat4& toClipSpace) {
    // The planes come from the rows of the matrix: a point is right of the left edge if w + x >=
    // 0. As the matrix includes the item's own, they lie in the model's space and the box needs no
    // transforming. Near and far are not tested, and a box just off a corner of the screen may
    // still pass, which costs time but loses nothing.
    const glm::mat4 rows = glm::transpose(toClipSpace);
    for (const glm::vec4 plane : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
        const float reach = glm::dot(glm::abs(Vec3(plane)), box.Size() * 0.5f);
        if (glm::dot(plane, glm::vec4(box.Center(), 1)) + reach < 0) return false;
    }
    return true;
}

/// A glide that ends ever more slowly counts as rest once it moves the picture by a small part of a pixel.
bool LooksTheSame(const glm::mat4& a, const glm::mat4& b) {
    // The first three columns are multiplied by positions in the world, where a small difference
    // grows with the distance, so their limit is much tighter than that of the last.
    for (int column = 0; column < 4; ++column) {
        if (glm::length(a[column] - b[column]) > (column == 3 ? 8e-3f : 1e-5f)) return false;
    }
    return true;
}

template <class T>
void Upload(GLenum kind, GLuint buffer, const List<T>& items) {
    // Leaves the buffer bound, which the attribute calls after an upload rely on.
    glBindBuffer(kind, buffer);
    glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

MeshPass::Model::Model(std::string meshName, const Mesh& mesh, Atlas& atlas) : name(std::move(meshName)) {
    List<std::uint32_t> allIndices;
    for (const Mesh::Part& part : mesh.parts) {
        // The start is noted before the part's indices are added, so each part knows its stretch
        // of the one shared index buffer. Neighbouring parts touch there, which lets `DrawLayer`
        // merge them.
        parts.push_back(
            {part.layer, atlas.Pattern(part.pattern), part.bounds, allIndices.Count(), part.indices.Count()});
        allIndices.insert(allIndices.end(), part.indices.begin(), part.indices.end());
    }

    using Vertex = Mesh::Vertex;
    // The vertex array comes first, because it records the index buffer and the attributes that
    // are bound after it.
    glBindVertexArray(faces);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, allIndices);
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    using InkVertex = Mesh::InkVertex;
    glBindVertexArray(ink);
    // Faces and ink share the index buffer, but each vertex array has to be told of it. The
    // indices of ink parts count within `inkVertices`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Upload(GL_ARRAY_BUFFER, inkVertices, mesh.inkVertices);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(InkVertex), offsetof(InkVertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(InkVertex), offsetof(InkVertex, otherEnd));
    Gl::Attribute(2, 2, GL_FLOAT, sizeof(InkVertex), offsetof(InkVertex, sideAndWidth));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(InkVertex), offsetof(InkVertex, color));
}

MeshPass::MeshPass(Atlas& atlas)
    : atlas_(atlas),
      plain_(MeshShaders::kFaceVertex, MeshShaders::kFaceFragment),
      patterned_(MeshShaders::kFaceVertex, std::string("#define PATTERNED") + MeshShaders::kFaceFragment),
      ink_(MeshShaders::kInkVertex, MeshShaders::kInkFragment),
      depthOnly_(MeshShaders::kDepthVertex, MeshShaders::kDepthFragment),
      copy_(MeshShaders::kCopyVertex, MeshShaders::kCopyFragment),
      restore_(MeshShaders::kCopyVertex,
               std::string("#define COLORS\n#define DEPTH\n") + MeshShaders::kRestoreFragment),
      restoreColor_(MeshShaders::kCopyVertex, std::string("#define COLORS\n") + MeshShaders::kRestoreFragment),
      restoreDepth_(fmt::format("#define AREAS {}\n{}", MeshShaders::kMaxAreas, MeshShaders::kAreasVertex),
                    std::string("#define DEPTH\n") + MeshShaders::kRestoreFragment) {
    // The texture is made while its own unit is active, so that it stays bound there.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    shadowMap_ = Gl::MakeTexture(GL_DEPTH_COMPONENT16, kShadowMapWidth, kShadowMapHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // Matches the clockwise corners of `MeshBuilder`. This and the depth test below are set only
    // once, so whoever changes them has to put them back, as `Restore` does.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
}

MeshPass::Lighting MeshPass::GatherLights() {
    const auto shine = [](Color color, float intensity) { return Vec3(color.r, color.g, color.b) * intensity; };
    List<const Light*> lights;
    Light::ForEachRunning([&](const Light& light) { lights.push_back(&light); });
    // The strongest light becomes the key and the next one the fill; further lights have no
    // effect.
    std::ranges::sort(lights, std::greater(), &Light::intensity);

    // Without any light the full ambient shows everything in its plain colours.
    Lighting lighting{.ambient = lights.empty() ? kOne : shine(Light::ambient, 1)};
    if (lights.HasIndex(0)) {
        lighting.toKey = -lights[0]->Owner().Forward();
        lighting.key = shine(lights[0]->color, lights[0]->intensity);
    }
    if (lights.HasIndex(1)) {
        lighting.toFill = -lights[1]->Owner().Forward();
        lighting.fill = shine(lights[1]->color, lights[1]->intensity);
    }
    return lighting;
}

void MeshPass::StartBuilding() {
    MeshRenderer::ForEachRunning([&](const MeshRenderer& renderer) {
        // Renderers of the same name share one model, built by the first of them. Checking
        // `building_` too lets this run again while builds are under way.
        if (models_.contains(renderer.Name()) || building_.contains(renderer.Name())) return;
        building_.emplace(renderer.Name(), std::async(std::launch::async, renderer.MeshBuild()));
    });
}

void MeshPass::BuildMissingModels() {
    StartBuilding();
    if (building_.empty()) return;
    for (auto& [name, building] : building_) {
        Mesh mesh;
        // Waits for the build. The graphics calls are in the constructor of `Model`, so they
        // happen on this thread and not on the one that built the mesh. A mesh that is left empty
        // still gets a model, since `GatherItems` looks up the name without a check.
        Guarded([&] { mesh = building.get(); });
        models_.try_emplace(name, name, mesh, atlas_);
    }
    building_.clear();
    ReturnFreedMemory();
}

void MeshPass::GatherItems(List<Item>& scenery, List<Item>& moving) {
    BuildMissingModels();
    MeshRenderer::ForEachRunning([&](const MeshRenderer& renderer) {
        const auto found = models_.find(renderer.Name());
        // A hidden model counts as used, or it would be dropped and built again.
        found->second.lastUse = frame_;
        if (!renderer.visible) return;

        Item item{&found->second, renderer.Owner().Matrix(), renderer.color, Vec2(0)};
        if (!renderer.sharedMaterials.empty() && renderer.sharedMaterials[0]) {
            item.tint = item.tint * renderer.sharedMaterials[0]->color;
            // Whole repeats of the pattern make no difference, so 2.25 and 0.25 both become 0.25
            // and count as the same item.
            item.patternShift = glm::fract(renderer.sharedMaterials[0]->TextureOffset());
        }
        (renderer.scenery ? scenery : moving).push_back(item);
    });
    // The census changes its order whenever something is destroyed.
    std::ranges::sort(scenery, {}, [](const Item& item) {
        // The name gives the order of blending. The place then settles the order of items with the
        // same name, so that unchanged scenery gives an equal list in `DrawStill`.
        return std::tuple(std::string_view(item.model->name), item.matrix[3].x, item.matrix[3].y, item.matrix[3].z);
    });
    // Items point into `models_`, so this has to follow the loop that marks the models in use with
    // the current frame.
    std::erase_if(models_, [&](const auto& entry) { return frame_ - entry.second.lastUse > kIdleFrames; });
}

bool MeshPass::IsSettled() const {
    return scenery_.empty() || samples_ >= kSamples;
}

void MeshPass::Gather(const Camera& camera) {
    ++frame_;
    gathered_.clear();
    moving_.clear();
    GatherItems(gathered_, moving_);
    gatheredLighting_ = GatherLights();
    // The size stays open until `DrawStill`, which knows the target.
    gatheredView_ = {camera.ViewProjection(), camera.Owner().Position(), Vec2(0), camera.background};
}

void MeshPass::DrawStill(const Gl::Target& target) {
    // New models may have asked the atlas for patterns during `Gather`, so this comes before any
    // drawing.
    atlas_.Flush();
    View view = gatheredView_;
    view.pixels = {target.width, target.height};

    glEnable(GL_DEPTH_TEST);
    // The exchange stands first so that it runs whatever the comparisons say. The first call thus
    // counts as a new world and fills the shadow map.
    const bool sameWorld = std::exchange(drawn_, true) && gathered_ == scenery_ && gatheredLighting_ == lighting_;
    if (!sameWorld) {
        scenery_ = gathered_;
        lighting_ = gatheredLighting_;
        // The shadow map depends on scenery and light but not on the view, so a camera that moves
        // does not redraw it.
        DrawShadowMap();
    }
    // Has to follow the shadow map, which binds a framebuffer and viewport of its own.
    target.Bind();
    // `view_` is the view last drawn, not that of the last frame. A slow drift therefore adds up
    // until it passes the limit and causes a redraw.
    if (!sameWorld || scenery_.empty() || view.pixels != view_.pixels || view.background != view_.background ||
        !LooksTheSame(view.toClipSpace, view_.toClipSpace)) {
        view_ = view;
        samples_ = 0;
        DrawScenery(view);
    } else {
        // After a redraw `samples_` is 0, so `Refine` runs at least once and fills `average_`
        // before `Restore` reads it.
        if (!IsSettled()) Refine(target);
        Restore(target);
    }
}

void MeshPass::DrawMoving() {
    glEnable(GL_DEPTH_TEST);
    // Uses the view that the scenery was drawn with, even if the camera has since drifted within
    // the limit, so that both fit together.
    DrawItems(moving_, view_, false);
    NoteMovedDepth(moving_, view_);
}

void MeshPass::DrawScenery(const View& view) {
    // The clear and the new depths overwrite what `Restore` had put into the target, so its next
    // call has to copy the whole depth.
    depthKeptIn_ = 0;
    Clear(view.background);
    DrawItems(scenery_, view, true);
}

void MeshPass::Refine(const Gl::Target& target) {
    View shifted = view_;
    // The clip space is 2 wide, so a shift of 0.31 pixels on a target 1000 wide is 0.00062.
    // Multiplying from the left scales the shift by w, which the division takes out again. `view_`
    // itself stays unshifted.
    shifted.toClipSpace =
        glm::translate(glm::mat4(1), Vec3(kSampleShifts[samples_] * 2.0f / view_.pixels, 0)) * view_.toClipSpace;
    shifted.shadowShift = kSampleShifts[samples_] * kShadowSoftness / Vec2(kShadowMapWidth, kShadowMapHeight);
    DrawScenery(shifted);

    // The first sample is not shifted and is copied with its depth, which moving items are later
    // tested against. The others add only colour.
    if (samples_++ == 0) {
        if (!average_ || average_->width != target.width || average_->height != target.height) {
            average_.emplace(target.width, target.height);
        }
        target.CopyTo(average_->framebuffer, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    average_->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // `samples_` already counts the new sample. The third gets a weight of 1/3 and the mean of the
    // first two keeps 2/3, so all samples weigh the same.
    glBlendColor(0, 0, 0, 1.0f / samples_);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    copy_.Use();
    glBindTexture(GL_TEXTURE_2D, target.color);
    glBindVertexArray(noVertices_);
    // The vertex shader makes one triangle over the whole target without any buffer, but a vertex
    // array must still be bound.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The target is drawn into next and must not be bound for reading as well.
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_DEPTH_TEST);
}

void MeshPass::Restore(const Gl::Target& target) {
    target.Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Depth is written only while the test is enabled, so the test is made to pass everywhere
    // instead of being turned off.
    glDepthFunc(GL_ALWAYS);
    glActiveTexture(GL_TEXTURE0 + kKeptDepthUnit);
    glBindTexture(GL_TEXTURE_2D, average_->depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, average_->color);
    glBindVertexArray(noVertices_);
    const glm::ivec2 squares = glm::ceil(Vec2(target.width, target.height) / float(kMovedSquare));
    // This target still holds the kept depth, except in the marked squares. The colour is copied
    // as a whole, with the test off so that the depth stays untouched, and then just those squares
    // are mended.
    if (depthKeptIn_ == target.framebuffer && squares == squares_) {
        glDisable(GL_DEPTH_TEST);
        restoreColor_.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_DEPTH_TEST);
        RestoreMovedDepth(target);
    } else {
        restore_.Use();
        restore_.Set("depth", kKeptDepthUnit);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        depthKeptIn_ = target.framebuffer;
        squares_ = squares;
    }
    // The depth is whole again, so the marks start afresh for the items that `DrawMoving` is about
    // to add.
    movedDepth_.assign(squares_.x * squares_.y, false);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + kKeptDepthUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
}

void MeshPass::NoteMovedDepth(const List<Item>& items, const View& view) {
    // `Restore` gives the marks their size; without this check an index could run past them.
    if (movedDepth_.Count() != squares_.x * squares_.y) return;
    for (const Item& item : items) {
        const glm::mat4 toClipSpace = view.toClipSpace * item.matrix;
        for (const Model::Part& part : item.model->parts) {
            // Only what is solid is drawn into the depth.
            if (part.layer >= Layer::Decal || !IsInView(part.bounds, toClipSpace)) continue;
            const auto [first, end] = SquaresOf(part.bounds, toClipSpace, view.pixels);
            for (int y = first.y; y < std::min(end.y, squares_.y); ++y) {
                for (int x = first.x; x < std::min(end.x, squares_.x); ++x) movedDepth_[y * squares_.x + x] = true;
            }
        }
    }
}

void MeshPass::RestoreMovedDepth(const Gl::Target& target) {
    // The marked squares of a row make runs, and a run that goes on where one of the row below ended grows upwards.
    List<glm::vec4> areas;
    // Indices of the areas that end at the lower edge of the current row. An area that finds no
    // run of exactly its width drops out and grows no further.
    List<int> open, stillOpen;
    for (int y = 0; y < squares_.y; ++y) {
        stillOpen.clear();
        for (int x = 0; x < squares_.x;) {
            if (!movedDepth_[y * squares_.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < squares_.x && movedDepth_[y * squares_.x + x]) ++x;
            const auto below = std::ranges::find_if(open, [&](int area) {
                return areas[area].x == start * kMovedSquare && areas[area].z == x * kMovedSquare;
            });
            // With squares 2 and 3 marked in rows 0 and 1, row 0 opens (64, 0, 128, 32) and row 1
            // stretches it to (64, 0, 128, 64).
            if (below != open.end()) {
                areas[*below].w += kMovedSquare;
                stillOpen.push_back(*below);
            } else {
                stillOpen.push_back(areas.Count());
                areas.emplace_back(start * kMovedSquare, y * kMovedSquare, x * kMovedSquare, (y + 1) * kMovedSquare);
            }
        }
        std::swap(open, stillOpen);
    }
    if (areas.empty()) return;

    // Only depth is to be written. The depth test that always passes and the bound depth texture
    // come from `Restore`.
    glColorMask(false, false, false, false);
    restoreDepth_.Use();
    restoreDepth_.Set("depth", kKeptDepthUnit);
    restoreDepth_.Set("pixels", Vec2(target.width, target.height));
    // The shader takes a limited number of areas at a time, and draws each as two triangles.
    for (int first = 0; first < areas.Count(); first += MeshShaders::kMaxAreas) {
        const int count = std::min(areas.Count() - first, MeshShaders::kMaxAreas);
        restoreDepth_.Set("areas", std::span(areas).subspan(first, count));
        glDrawArrays(GL_TRIANGLES, 0, count * 6);
    }
    glColorMask(true, true, true, true);
}

void MeshPass::DrawShadowMap() {
    constexpr float kMargin = 0.5f;
    // Room for the shadows of the last things to reach the ground.
    constexpr float kDepthMargin = 40;
    // Turns the world so that the key light shines along +z.
    const glm::mat4 toSun = glm::mat4_cast(Inverse(LookRotation(-lighting_.toKey)));
    // Starts inside out, so that the first point sets both ends.
    Bounds seen{Vec3(1e6f), Vec3(-1e6f)};
    for (const Item& item : scenery_) {
        for (const Model::Part& part : item.model->parts) {
            for (int corner = 0; part.layer == Layer::Solid && corner < 8; ++corner) {
                const Vec3 point = toSun * item.matrix * glm::vec4(CornerOf(part.bounds, corner), 1);
                seen = {glm::min(seen.min, point - kMargin), glm::max(seen.max, point + kMargin)};
            }
        }
    }
    const glm::mat4 toClipSpace =
        glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z, seen.max.z + kDepthMargin) * toSun;
    // Moves clip space, from -1 to 1, to the 0 to 1 of a texture: halved first, then shifted by a
    // half.
    toShadowMap_ = glm::scale(glm::translate(glm::mat4(1), Vec3(0.5f)), Vec3(0.5f)) * toClipSpace;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapWidth, kShadowMapHeight);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth back a little, or lit faces would cast specks of shadow on
    // themselves.
    glPolygonOffset(1.5f, 4);
    depthOnly_.Use();
    for (const Item& item : scenery_) {
        depthOnly_.Set("toClipSpace", toClipSpace * item.matrix);
        glBindVertexArray(item.model->faces);
        int count = 0;
        // One call from index 0 covers all solid parts, because they come first in the buffer.
        for (const Model::Part& part : item.model->parts) count += part.layer == Layer::Solid ? part.indexCount : 0;
        Gl::DrawTriangles(0, count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawItems(const List<Item>& items, const View& view, bool layerByLayer) {
    if (items.empty()) return;
    // Sets what all items have in common before any is drawn; `Prepare` adds what differs.
    Share(view);
    const auto layerDone = [&] {
        // Hands the work so far to the graphics card without waiting for it.
        if (layerByLayer) glFlush();
    };
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    DrawLayer(items, view, Layer::Solid);
    layerDone();
    DrawLayer(items, view, Layer::Ground);
    layerDone();

    Gl::BlendPremultiplied();
    glDisable(GL_CULL_FACE);
    // Decals and ink are tested against the depth but leave none of their own. The mask has to be
    // turned on again at the end, or the next clear would not reach the depth.
    glDepthMask(false);
    DrawLayer(items, view, Layer::Decal);
    layerDone();
    DrawLayer(items, view, Layer::Ink);
    glDepthMask(true);
}

void MeshPass::DrawLayer(const List<Item>& items, const View& view, Layer layer) {
    GLuint pattern = 0;
    for (int i = 0; i < items.Count(); ++i) {
        // What is blended goes in the order of the names. What is opaque goes the other way, so that the ground, which
        // is named first, is not drawn where it is covered.
        const Item& item = items[layer < Layer::Decal ? items.Count() - 1 - i : i];
        const glm::mat4 toClipSpace = view.toClipSpace * item.matrix;
        // Begins empty for each item, so that the first run calls `Prepare` even when the program
        // is the one the last item used.
        const Gl::Program* inUse = nullptr;
        // Parts that follow each other in the buffer are drawn in one call.
        Model::Part run{};
        const auto drawRun = [&] {
            if (run.indexCount == 0) return;
            const Gl::Program& program = layer == Layer::Ink ? ink_ : run.pattern ? patterned_ : plain_;
            if (std::exchange(inUse, &program) != &program) Prepare(program, item);
            if (run.pattern && std::exchange(pattern, run.pattern) != run.pattern) {
                glBindTexture(GL_TEXTURE_2D, pattern);
            }
            Gl::DrawTriangles(run.firstIndex, run.indexCount);
        };
        for (const Model::Part& part : item.model->parts) {
            if (part.layer != layer || !IsInView(part.bounds, toClipSpace)) continue;
            // A part that is out of view breaks the run. With parts at 0, 300 and 450, hiding the
            // middle one gives two calls, while all three in view with one pattern give one.
            if (run.indexCount > 0 && part.pattern == run.pattern &&
                part.firstIndex == run.firstIndex + run.indexCount) {
                run.indexCount += part.indexCount;
            } else {
                drawRun();
                run = part;
            }
        }
        drawRun();
    }
}

void MeshPass::Share(const View& view) const {
    // Uniforms belong to a program, so each is made current and gets its own copy.
    for (const Gl::Program* program : {&plain_, &patterned_, &ink_}) {
        program->Use();
        program->Set("toClipSpace", view.toClipSpace);
        if (program == &ink_) {
            program->Set("eye", view.eye);
            program->Set("pixels", view.pixels);
            continue;
        }
        program->Set("shadowMap", kShadowUnit);
        // Taken from the last shadow map, so moving items receive the shadows of the scenery
        // although they cast none.
        program->Set("toShadowMap", toShadowMap_);
        program->Set("shadowShift", view.shadowShift);
        program->Set("toKey", lighting_.toKey);
        program->Set("key", lighting_.key);
        program->Set("toFill", lighting_.toFill);
        program->Set("fill", lighting_.fill);
        program->Set("ambient", lighting_.ambient);
    }
}

void MeshPass::Prepare(const Gl::Program& program, const Item& item) const {
    program.Use();
    program.Set("toWorld", item.matrix);
    program.Set("tint", item.tint);
    // Ink has its own vertex layout and no pattern to shift.
    if (&program == &ink_) return glBindVertexArray(item.model->ink);
    glBindVertexArray(item.model->faces);
    program.Set("patternShift", item.patternShift);
}

}  // namespace vallum
