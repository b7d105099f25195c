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

    /// Gathers a frame while the pixels of the one before are filled, shows that one, and hands the new one over.
    void Draw(bool settled) {
        Gather();
        Show();
        Submit(settled);
        pending_ = true;
    }

    /// Puts the frame that was handed over last into the window, once its pixels are done.
    void Show() {
        if (!std::exchange(pending_, false)) return;
        if (Window::IsHidden()) return glFinish();
        frame_->CopyTo(0, GL_COLOR_BUFFER_BIT);
        Window::Present();
    }

    /// Reads the frame that was handed over last, which is then never shown.
    Picture Read() {
        pending_ = false;
        Picture picture{frame_->width, frame_->height};
        const int stride = picture.width * 4;
        picture.bytes.resize(static_cast<std::size_t>(stride) * picture.height);
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
        const auto row = [&](int y) { return picture.bytes.begin() + y * stride; };
        for (int y = 0; y < picture.height / 2; ++y) {
            std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
        }
        return picture;
    }

private:
    /// Collects all that the frame shows, which is the processor's work alone: a renderer that draws on the processor
    /// meanwhile goes on filling the pixels of the frame before.
    void Gather() {
        camera_ = Camera::Main();
        // A new scene's models are built while its sprites are gathered.
        if (camera_) meshes_.StartBuilding();
        Animator::PoseAll();
        atlas_.BeginFrame();
        if (camera_) {
            atlas_.book = Atlas::Book::World;
            GatherSprites(*camera_);
            meshes_.Gather(*camera_);
        }
        atlas_.book = Atlas::Book::Interface;
        toPixels_ = glm::ortho<float>(0, Screen::Width(), 0, Screen::Height());
        interface_.SeeThrough(toPixels_, Screen::Size());
        Painter painter(interface_);
        if (drawOverlay) Guarded([&] { drawOverlay(painter); });
    }

    /// Hands what was gathered to the graphics card.
    void Submit(bool settled) {
        if (!frame_ || frame_->width != Screen::Width() || frame_->height != Screen::Height()) {
            frame_.emplace(Screen::Width(), Screen::Height());
        }
        if (camera_) {
            atlas_.book = Atlas::Book::World;
            do {
                meshes_.DrawStill(*frame_);
            } while (settled && !meshes_.IsSettled());
            // A renderer that draws on the processor fills the pixels of each step on its other threads while this one
            // prepares the next: the scenery while the new snapshots are drawn into their pages, those while what
            // moves is handed over, and the sprites while the interface is.
            glFlush();
            world_.Prepare();
            meshes_.DrawMoving();
            glFlush();
            world_.Submit(camera_->ViewProjection());
            glFlush();
        } else {
            frame_->Bind();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_DEPTH_TEST);
        atlas_.book = Atlas::Book::Interface;
        interface_.Submit(toPixels_);
        glFlush();
    }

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

        world_.SeeThrough(toClipSpace, Screen::Size());
        WorldPainter painter(world_, camera);
        for (const auto stage : {&Drawable::DrawOnGround, &Drawable::Draw}) {
            for (const Entry& entry : entries_) {
                painter.additive = 0;
                Guarded([&] { (entry.drawable->*stage)(painter); });
            }
        }
    }

    Atlas atlas_;
    QuadBatch world_{atlas_}, interface_{atlas_};
    MeshPass meshes_{atlas_};
    std::optional<Gl::Target> frame_;
    List<Entry> entries_;
    const Camera* camera_ = nullptr;
    glm::mat4 toPixels_{1};
    /// Whether the frame in `frame_` has been handed over but not yet shown.
    bool pending_ = false;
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
    Pipeline::Get().Draw(false);
}

void Show() {
    Pipeline::Get().Show();
}

void Finish() {
    if (Window::IsOpen()) glFinish();
}

Picture Capture() {
    Pipeline& pipeline = Pipeline::Get();
    pipeline.Draw(true);
    return pipeline.Read();
}

}  // namespace Renderer
}  // namespace vallum
