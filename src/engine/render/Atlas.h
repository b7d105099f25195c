#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"

namespace vallum {

class Bitmap;

/// Where a picture's pixels lie.
struct Region {
    GLuint texture = 0;
    /// Texture coordinates of the picture's bottom left and top right.
    Rect uv;
    Vec2 pixels{0};
    std::int64_t lastUse = 0;
};

/// Turns pictures and letters into pixels, each at the sizes that are asked for, and packs them into a few textures.
/// A region is handed out at once; the pictures are then drawn together, on several threads, by `Flush`.
class Atlas {
public:
    struct Letter {
        Region region;
        /// In pixels from the pen.
        Rect rect;
    };

    /// The world and the interface fill textures of their own, so that each is drawn in few calls.
    enum class Book { World, Interface };
    /// Where new pictures go.
    Book book = Book::World;

    Atlas();
    ~Atlas();

    /// When it has grown too full it starts afresh.
    void BeginFrame();
    void Flush();

    /// The picture at just that size, unless it is asked for in ever new sizes. No texture where there is no picture.
    Region Exact(Sprite sprite, Vec2 pixels);
    /// The picture at a size that looks good at `scale` pixels to its unit, also when it is turned.
    Region Near(Sprite sprite, float scale);
    /// A region that is all white.
    Region White();
    /// A white glyph, widened by `outline` pixels all round.
    const Letter& Glyph(int font, unsigned index, float scale, float outline);
    /// The picture as a square texture of its own that repeats.
    GLuint Pattern(Sprite sprite);

    /// Starts drawing a large picture at that size on other threads, before the renderer is set up: the first frame
    /// that shows it then waits less. The first atlas that asks for it at just that size takes the drawing over.
    /// Nothing happens while no window is open.
    static void DrawAhead(Sprite sprite, Vec2 pixels);

private:
    struct Place {
        GLuint texture;
        int x, y, width, height;
        /// Of the texture, where it is a page.
        int textureHeight = 0;
    };
    struct Shelf {
        GLuint texture;
        int y, height, used;
    };
    struct Shelves {
        List<Shelf> list;
        /// The rows of the last page that are taken.
        int fill = 0;
    };
    /// A band of a picture that waits to be drawn.
    struct Job {
        Bitmap Draw() const;
        void Upload(const Bitmap& bitmap) const;

        Sprite::Data* sprite;
        Place place;
        /// The band, in pixels of the place from its first row and column.
        int left, top, width, height;
        /// Whether the edge pixels are repeated around it, against the neighbours in the texture.
        bool rimmed;
    };
    /// The bands of a picture that `DrawAhead` started, with no texture yet.
    struct Ahead {
        List<Job> jobs;
        List<std::future<Bitmap>> drawing;
    };

    static Region* Fitting(Sprite::Data& sprite, Vec2 least, Vec2 most);
    Region Use(Region& region);
    Region Add(Sprite::Data& sprite, Vec2 pixels);
    Place Pack(int width, int height);
    Region RegionOf(const Place& place) const;
    /// A large picture is drawn in bands, on several threads. Those of a pattern are rows, which stack into its
    /// smaller levels. Those of other pictures are columns: each band is drawn from the whole picture, and the detail
    /// of a landscape gathers towards its ground, so that rows would leave most of it to one thread.
    void Queue(Sprite::Data& sprite, const Place& place, bool rimmed, bool inColumns = false);
    static List<Job> Bands(Sprite::Data& sprite, const Place& place, bool rimmed, bool inColumns);
    static List<Ahead>& DrawnAhead();
    /// Has the small pictures that were queued drawn at once, a few at a time, while the frame goes on being gathered:
    /// by `Flush` most of them are done.
    void StartDrawing();
    void DropIdleTextures();
    void AdvancePreloads();
    void FinishBackgroundJob();

    std::int64_t frame_ = 0;
    int pageWidth_ = 0, pageHeight_ = 0;
    List<Gl::Texture> pages_;
    /// How many pages they hold.
    int pagesMade_ = 0;
    Array<Shelves, 2> books_;
    /// Pictures that are too big to share a texture.
    std::map<GLuint, Gl::Texture> ownTextures_;
    List<Gl::Texture> patterns_;
    List<GLuint> freshPatterns_;
    List<Sprite::Data*> sprites_;
    std::unordered_map<std::uint64_t, Letter> letters_;
    List<Job> jobs_;
    /// The drawing of the first of `jobs_`, under way.
    List<std::future<Bitmap>> drawing_;
    /// What is drawn in the background, one job at a time; the last one is under way.
    List<Job> backlog_;
};

}  // namespace vallum
