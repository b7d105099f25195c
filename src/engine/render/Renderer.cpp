#include "engine/render/Renderer.h"

#include <cairo.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"

namespace vallum {
namespace {

std::function<void(Painter&)> drawOverlay;

/// All that drawing keeps between frames.
class Pipeline {
public:
    static Pipeline& Get() {
        if (!Window::IsOpen()) Window::Open(Window::Mode::Hidden);
        // Never destroyed: the context takes its objects with it.
        static union Keeper {
            Keeper() : pipeline() {}
            ~Keeper() {}
            Pipeline pipeline;
        } keeper;
        return keeper.pipeline;
    }

    void Draw(bool settled) {
        if (!frame_ || frame_->width != Screen::Width() || frame_->height != Screen::Height()) {
            frame_.emplace(Screen::Width(), Screen::Height());
        }
        Animator::PoseAll();
        atlas_.BeginFrame();
        atlas_.book = Atlas::Book::World;
        if (const Camera* camera = Camera::Main()) {
            do {
                meshes_.DrawStill(*camera, *frame_);
            } while (settled && !meshes_.IsSettled());
            // A renderer that draws on the processor fills the pixels of each step on its other threads while this one
            // prepares the next: the scenery while the sprites are gathered, the new snapshots while what moves is
            // drawn, so that the sprites need not wait long for their snapshots, and the sprites while the interface
            // is gathered.
            glFlush();
            GatherSprites(*camera);
            batch_.Prepare();
            meshes_.DrawMoving();
            glFlush();
            batch_.Submit(camera->ViewProjection());
            glFlush();
        } else {
            frame_->Bind();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }

        glDisable(GL_DEPTH_TEST);
        atlas_.book = Atlas::Book::Interface;
        const glm::mat4 toPixels = glm::ortho<float>(0, frame_->width, 0, frame_->height);
        batch_.SeeThrough(toPixels, Screen::Size());
        Painter painter(batch_);
        if (drawOverlay) Guarded([&] { drawOverlay(painter); });
        batch_.Submit(toPixels);
    }

    const Gl::Target& Frame() const { return *frame_; }

private:
    struct Entry {
        int order;
        float nearness;
        int serial;
        Drawable* drawable;

        auto operator<=>(const Entry&) const = default;
    };

    void GatherSprites(const Camera& camera) {
        const glm::mat4 toClipSpace = camera.ViewProjection();
        const Vec3 forward = camera.Owner().Forward();
        const Vec2 clipPerUnit = 2 * camera.PixelsPerUnit(1) / Screen::Size();
        entries_.clear();
        Drawable::ForEachRunning([&](Drawable& drawable) {
            if (!drawable.visible) return;
            const Vec3 position = drawable.Owner().Position();
            const glm::vec4 seen = toClipSpace * glm::vec4(position, 1);
            const Vec2 limit = seen.w + clipPerUnit * drawable.reach * 1.1f;
            if (drawable.reach > 0 && (std::abs(seen.x) > limit.x || std::abs(seen.y) > limit.y)) return;
            const float nearness = drawable.sortingBias - glm::dot(position, forward);
            if (std::isfinite(nearness))
                entries_.push_back({drawable.sortingOrder, nearness, drawable.Serial(), &drawable});
        });
        std::sort(entries_.begin(), entries_.end());

        batch_.SeeThrough(toClipSpace, Screen::Size());
        WorldPainter painter(batch_, camera);
        for (const auto stage : {&Drawable::DrawOnGround, &Drawable::Draw}) {
            for (const Entry& entry : entries_) {
                painter.additive = 0;
                Guarded([&] { (entry.drawable->*stage)(painter); });
            }
        }
    }

    Atlas atlas_;
    QuadBatch batch_{atlas_};
    MeshPass meshes_{atlas_};
    std::optional<Gl::Target> frame_;
    List<Entry> entries_;
};

}  // namespace

void Picture::Save(const std::filesystem::path& file) const {
    List<std::uint32_t> pixels;
    pixels.reserve(bytes.size() / 4);
    for (int i = 0; i < bytes.Count(); i += 4) pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot write {}: {}", file.string(), cairo_status_to_string(status));
}

namespace Renderer {

void SetOverlay(std::function<void(Painter&)> overlay) {
    drawOverlay = std::move(overlay);
}

void DrawFrame() {
    Pipeline& pipeline = Pipeline::Get();
    pipeline.Draw(false);
    if (!Window::IsHidden()) pipeline.Frame().CopyTo(0, GL_COLOR_BUFFER_BIT);
}

void Finish() {
    if (Window::IsOpen()) glFinish();
}

Picture Capture() {
    Pipeline& pipeline = Pipeline::Get();
    pipeline.Draw(true);
    Picture picture{pipeline.Frame().width, pipeline.Frame().height};
    const int stride = picture.width * 4;
    picture.bytes.resize(static_cast<std::size_t>(stride) * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    const auto row = [&](int y) { return picture.bytes.begin() + y * stride; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

}  // namespace Renderer
}  // namespace vallum
