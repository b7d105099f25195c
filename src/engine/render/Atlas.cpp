/*
 * Draws pictures from SVG and letters from fonts, and gives out the regions of the textures that
 * hold them. Small pictures are packed on shelves of shared pages; large ones get textures of
 * their own. A region is returned at once, while its drawing waits as a job in `jobs_`, so `Flush`
 * has to run before anything is drawn with it. Jobs are drawn on other threads, but uploaded by
 * the thread that calls the atlas. `BeginFrame` forgets all pages and regions when there are too
 * many or the page size changes, so regions should be asked for anew in each frame.
 */
#include "engine/render/Atlas.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <future>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "engine/render/Parallel.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteData.h"

namespace vallum {
namespace {

/// How many pages the textures may hold together before it starts afresh.
constexpr int kMostPages = 6;
/// How many pages one texture of the world holds: the parts of all the figures of a crowd then lie in one texture, and
/// the crowd is drawn in few calls.
constexpr int kWorldPagesATexture = 2;
constexpr int kMostExactSizes = 8;
constexpr int kPixelsPerJob = 200'000;
constexpr int kIdleFrames = 240;
constexpr int kFramesBeforePreloads = 45;
/// How many small pictures are drawn at once while a frame is gathered; the rest wait for `Flush`. Large ones always
/// wait, so that no more of them are drawn together, and held in memory, than before.
constexpr int kEarlyJobs = 4;

/// A static, so that the program waits for it before the pictures are destroyed.
std::future<Bitmap>& BackgroundBitmap() {
    static std::future<Bitmap> bitmap;
    return bitmap;
}

/// Returns what went wrong, if anything.
std::string DrawSvg(cairo_t* cairo, const Sprite::Data& sprite) {
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, sprite.size.x, sprite.size.y};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        g_object_unref(handle);
    }
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error ? error->message : "";
    g_clear_error(&error);
    return reason;
}

/// Whole pixels, and no more than the picture is worth.
Vec2 Bounded(const Sprite::Data& sprite, Vec2 pixels) {
    return {Clamp(RoundToInt(pixels.x), 1, sprite.mostPixels), Clamp(RoundToInt(pixels.y), 1, sprite.mostPixels)};
}

/// Whether a picture of that size gets a texture of its own, whatever the size of the pages.
bool IsLarge(int width, int height) {
    return width * height > kPixelsPerJob;
}

}  // namespace

Atlas::Atlas() = default;

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    ++frame_;
    const int pageWidth = Screen::Height() > 1000 ? 4096 : 2048;
    if (pagesMade_ > kMostPages || pageWidth != pageWidth_) {
        pageWidth_ = pageWidth;
        pageHeight_ = pageWidth / 2;
        // This must come before the backlog is cleared, since it uploads to the last job there and
        // removes it.
        FinishBackgroundJob();
        backlog_.clear();
        drawing_.clear();
        jobs_.clear();
        // These regions name textures that are dropped just below.
        for (Sprite::Data* sprite : std::exchange(sprites_, {})) sprite->regions.clear();
        pages_.clear();
        pagesMade_ = 0;
        books_ = {};
        ownTextures_.clear();
        letters_.clear();
    }
    if (frame_ % kIdleFrames == 0) DropIdleTextures();
    // `AdvancePreloads` swaps the whole of `jobs_` into the backlog, so it may only run when no
    // other job waits there.
    if (frame_ > kFramesBeforePreloads && jobs_.empty()) AdvancePreloads();
}

// Keeps the rule that `drawing_[i]` is the drawing of `jobs_[i]`, with the jobs not yet started
// behind them; `Flush` matches them by that. The thread gets a copy of the job, so the list may
// grow meanwhile.
void Atlas::StartDrawing() {
    // A rimmed picture is small and drawn whole; a large one is queued in bands, which wait for the flush.
    while (drawing_.Count() < std::min(jobs_.Count(), kEarlyJobs) && jobs_[drawing_.Count()].rimmed) {
        drawing_.push_back(std::async(std::launch::async, &Job::Draw, jobs_[drawing_.Count()]));
    }
}

void Atlas::DropIdleTextures() {
    for (Sprite::Data* sprite : sprites_) {
        std::erase_if(sprite->regions, [&](const Region& region) {
            const bool kept = sprite->preloadScale > 0 && &region == &sprite->regions.front();
            // The texture is erased only once the tests before it hold. For a region on a shared
            // page nothing is erased, so the region stays. As this runs every 240 frames, an
            // unused texture goes 241 to 480 frames after its last use.
            return !kept && frame_ - region.lastUse > kIdleFrames && ownTextures_.erase(region.texture);
        });
    }
}

// No picture is made larger than `mostPixels`, so the lower bound stops there too. Otherwise a
// picture at its limit would never fit a larger wish and would be made again and again.
Region* Atlas::Fitting(Sprite::Data& sprite, Vec2 least, Vec2 most) {
    const Vec2 cap(sprite.mostPixels);
    const Rect sizes{glm::min(least - 0.5f, cap), most + 1.0f};
    for (Region& region : sprite.regions) {
        if (sizes.Contains(region.pixels)) return &region;
    }
    return nullptr;
}

Region Atlas::Use(Region& region) {
    // The region is wanted while its preload is unfinished. The band under way is uploaded now and
    // the others go to `Flush`, so that the picture is whole in this very frame.
    if (!backlog_.empty() && backlog_.back().place.texture == region.texture) {
        FinishBackgroundJob();
        for (const Job& job : std::exchange(backlog_, {})) jobs_.push_back(job);
    }
    region.lastUse = frame_;
    return region;
}

Region Atlas::Exact(Sprite sprite, Vec2 pixels) {
    if (sprite.Size().x <= 0) return {};
    Sprite::Data& data = *sprite.data_;
    pixels = Bounded(data, pixels);
    for (Region& region : data.regions) {
        if (region.pixels == pixels) return Use(region);
    }
    const bool costly = pixels.x * pixels.y > kPixelsPerJob;
    if (costly || data.regions.Count() >= kMostExactSizes) {
        // A costly picture, or one that has eight sizes already, makes do with a size close by: a
        // wish for 500 by 500 pixels takes one of about 425 to 800 a side.
        if (Region* region = Fitting(data, pixels * 0.85f, pixels * 1.6f)) return Use(*region);
    }
    const Region added = Add(data, pixels);
    StartDrawing();
    return added;
}

Region Atlas::Near(Sprite sprite, float scale) {
    const Vec2 pixels = sprite.Size() * scale;
    // Written as a negation, so that a scale that is not a number is turned away too.
    if (!(pixels.x > 0 && pixels.y > 0)) return {};
    Sprite::Data& data = *sprite.data_;
    // Small pictures stay crisper between pixels when they are made somewhat too large.
    const float surplus = pixels.x * pixels.y < 200 * 200 ? 1.4f : 1;
    // For a wish of 100 by 100 pixels the picture is made at 140, and one of about 109 to 185 a
    // side will serve.
    if (Region* region = Fitting(data, pixels * surplus * 0.78f, pixels * 1.85f)) return Use(*region);
    const Region added = Add(data, Bounded(data, pixels * surplus));
    StartDrawing();
    return added;
}

Region Atlas::White() {
    return Exact(Sprite::White(), Vec2(2));
}

Region Atlas::Add(Sprite::Data& sprite, Vec2 pixels) {
    const int width = ToInt(pixels.x), height = ToInt(pixels.y);
    // `BeginFrame` and `DropIdleTextures` find the regions through this list.
    if (!sprites_.Contains(&sprite)) sprites_.push_back(&sprite);
    if (IsLarge(width, height) || std::max(width, height) > pageHeight_ - 16) {
        Gl::Texture texture = Gl::MakeTexture(GL_RGBA8, width, height);
        const GLuint id = texture;
        ownTextures_.emplace(id, std::move(texture));
        auto& ahead = DrawnAhead();
        const auto drawn = std::ranges::find_if(ahead, [&](const Ahead& candidate) {
            return candidate.jobs[0].sprite == &sprite && candidate.jobs[0].place.width == width &&
                   candidate.jobs[0].place.height == height;
        });
        if (drawn != ahead.end()) {
            // Its bands join those already under way, which `Flush` takes first.
            for (Job& job : drawn->jobs) job.place.texture = id;
            // The bands go in right behind the jobs under way, and before their drawings are
            // added, because the place is counted from `drawing_`. At the end of the list they
            // would be matched with the wrong drawings.
            jobs_.insert(jobs_.begin() + drawing_.Count(), drawn->jobs.begin(), drawn->jobs.end());
            for (auto& bitmap : drawn->drawing) drawing_.push_back(std::move(bitmap));
            ahead.erase(drawn);
        } else {
            Queue(sprite, {id, 0, 0, width, height}, false, true);
        }
        // The v coordinates run from 1 to 0, since the rows of a bitmap go from the top down.
        return Use(sprite.regions.emplace_back(Region{id, {{0, 1}, {1, 0}}, pixels}));
    }
    const Place place = Pack(width, height);
    Queue(sprite, place, true);
    return Use(sprite.regions.emplace_back(RegionOf(place)));
}

// Finds room for a picture with a rim of one pixel on each side, and returns the place inside the
// rim.
Atlas::Place Atlas::Pack(int width, int height) {
    const int wide = width + 2, high = height + 2;
    auto& [shelves, fill] = books_[static_cast<int>(book)];
    // A shelf may be somewhat too high, but not by much. A picture 40 high needs 42 and takes a
    // shelf of up to 66; if there is none, a new one of 48 is made.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.used + wide <= pageWidth_ && candidate.height >= high && candidate.height <= high * 1.4f + 8;
    });
    const int pages = book == Book::World ? kWorldPagesATexture : 1;
    if (shelf == shelves.end()) {
        const int shelfHeight = (high + 7) / 8 * 8;
        const bool full = shelves.empty() || fill + shelfHeight > pageHeight_ * pages;
        if (full) {
            pages_.push_back(Gl::MakeTexture(GL_RGBA8, pageWidth_, pageHeight_ * pages));
            // A texture of the world counts as the two pages that it holds, so that the limit in
            // `BeginFrame` measures memory and not textures.
            pagesMade_ += pages;
            fill = 0;
        }
        // New shelves go on the end, so the last one lies on the newest page of its book. Older
        // pages are still filled through the shelves they have.
        const GLuint page = full ? pages_.back() : shelves.back().texture;
        shelf = shelves.insert(shelves.end(), {page, fill, shelfHeight, 0});
        fill += shelfHeight;
    }
    shelf->used += wide;
    return {shelf->texture, shelf->used - wide + 1, shelf->y + 1, width, height, pageHeight_ * pages};
}

Region Atlas::RegionOf(const Place& place) const {
    const Vec2 page(pageWidth_, place.textureHeight);
    return {place.texture,
            {Vec2(place.x, place.y + place.height) / page, Vec2(place.x + place.width, place.y) / page},
            {place.width, place.height}};
}

void Atlas::Queue(Sprite::Data& sprite, const Place& place, bool rimmed, bool inColumns) {
    const List<Job> bands = Bands(sprite, place, rimmed, inColumns);
    jobs_.insert(jobs_.end(), bands.begin(), bands.end());
}

List<Atlas::Job> Atlas::Bands(Sprite::Data& sprite, const Place& place, bool rimmed, bool inColumns) {
    const int bands = rimmed ? 1 : Clamp(place.width * place.height / kPixelsPerJob, 1, 6);
    const int length = inColumns ? place.width : place.height;
    // Rounded up, so that the bands cover it all: a height of 1003 in five bands makes four of 201
    // and a last one of 199.
    const int step = (length + bands - 1) / bands;
    List<Job> jobs;
    for (int start = 0; start < length; start += step) {
        const int band = std::min(step, length - start);
        jobs.push_back(inColumns ? Job{&sprite, place, start, 0, band, place.height, rimmed}
                                 : Job{&sprite, place, 0, start, place.width, band, rimmed});
    }
    return jobs;
}

List<Atlas::Ahead>& Atlas::DrawnAhead() {
    // A static, like the background bitmap, so that the program waits for the drawing before it ends.
    static List<Ahead> drawn;
    return drawn;
}

void Atlas::DrawAhead(Sprite sprite, Vec2 pixels) {
    // Without a window no frame would ever ask for it.
    if (!Window::IsOpen() || sprite.Size().x <= 0) return;
    Sprite::Data& data = *sprite.data_;
    pixels = Bounded(data, pixels);
    const int width = ToInt(pixels.x), height = ToInt(pixels.y);
    // A small picture is drawn soon enough anyway, and where it goes depends on the pages.
    if (!IsLarge(width, height)) return;
    // The texture is 0 for now. Drawing needs only the size of the place, and `Add` fills in the
    // texture before the upload.
    Ahead& ahead = DrawnAhead().emplace_back(Ahead{Bands(data, {0, 0, 0, width, height}, false, true), {}});
    for (const Job& job : ahead.jobs) ahead.drawing.push_back(std::async(std::launch::async, &Job::Draw, job));
}

GLuint Atlas::Pattern(Sprite sprite) {
    if (sprite.Size().x <= 0) return 0;
    Sprite::Data& data = *sprite.data_;
    if (data.patternTexture) return data.patternTexture;

    // A side of 100 on a screen 1440 high is doubled and rounded up to 256. The division is whole,
    // so a height of 1080 still counts once.
    const unsigned side = std::bit_ceil<unsigned>(ToInt(data.size.x * std::max(1, Screen::Height() / 720)));
    const int pixels = static_cast<int>(std::min(side, 2048u));
    // `bit_width` gives the number of levels down to a single pixel: nine for a side of 256.
    // `Flush` fills the smaller ones.
    data.patternTexture =
        patterns_.emplace_back(Gl::MakeTexture(GL_RGBA8, pixels, pixels, GL_LINEAR, std::bit_width<unsigned>(pixels)));
    // These calls act on the bound texture, so they rely on the new one still being bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    Queue(data, {data.patternTexture, 0, 0, pixels, pixels}, false);
    freshPatterns_.push_back(data.patternTexture);
    return data.patternTexture;
}

const Atlas::Letter& Atlas::Glyph(int font, unsigned index, float scale, float outline) {
    // The limits make the values fit the key: 12 bits for the scale, 8 for the outline, then 12
    // for the font and 32 for the index. A scale of 1.5 is 384 steps. The font's number must stay
    // below 4096.
    const std::uint64_t scaleSteps = Clamp(RoundToInt(scale * 256), 1, 4095);
    const std::uint64_t outlineSteps = Clamp(RoundToInt(outline * 4), 0, 255);
    const auto [entry, isNew] =
        letters_.try_emplace(scaleSteps << 52 | outlineSteps << 44 | static_cast<std::uint64_t>(font) << 32 | index);
    Letter& letter = entry->second;
    if (!isNew) return letter;

    // Draws with the rounded values, so that the letter does not depend on which of the wishes
    // with this key came first.
    scale = scaleSteps / 256.0f;
    outline = outlineSteps / 4.0f;
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(FontByNumber(font), &glyph, 1, &ink);
    // A letter without ink, such as a space, stays in the table as an empty entry and is not
    // measured again.
    if (ink.width <= 0) return letter;

    const float margin = outline + 1;
    const int left = FloorToInt(ink.x_bearing * scale - margin), top = FloorToInt(ink.y_bearing * scale - margin);
    const int width = std::min(CeilToInt((ink.x_bearing + ink.width) * scale + margin) - left, pageWidth_ - 8);
    const int height = std::min(CeilToInt((ink.y_bearing + ink.height) * scale + margin) - top, pageHeight_ - 16);
    Bitmap bitmap(width, height, true);
    bitmap.Draw([&](cairo_t* cairo) {
        cairo_set_scaled_font(cairo, FontByNumber(font));
        cairo_translate(cairo, -left, -top);
        cairo_scale(cairo, scale, scale);
        cairo_glyph_path(cairo, &glyph, 1);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill_preserve(cairo);
        // Half of a stroke lies inside the shape, hence twice the outline. The pen is scaled too,
        // so it is divided out: an outline of 3 at scale 0.5 takes a width of 12.
        cairo_set_line_width(cairo, 2 * outline / scale);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    });
    const Place place = Pack(width, height);
    bitmap.Upload(place.texture, place.x, place.y);
    // Cairo counts downwards and the letter's box upwards: a top of -20 and a height of 24 give a
    // box from -4 to 20.
    return letter = {RegionOf(place), {{left, -top - height}, {left + width, -top}}};
}

// Draws the whole picture, shifted so that only this band falls on the bitmap. It runs on other
// threads and so must not call OpenGL.
Bitmap Atlas::Job::Draw() const {
    Bitmap bitmap(width, height, rimmed);
    bitmap.Draw([&](cairo_t* cairo) {
        cairo_translate(cairo, -left, -top);
        cairo_scale(cairo, place.width / sprite->size.x, place.height / sprite->size.y);
        bitmap.error = DrawSvg(cairo, *sprite);
    });
    return bitmap;
}

void Atlas::Job::Upload(const Bitmap& bitmap) const {
    bitmap.Upload(place.texture, place.x + left, place.y + top);
    if (!bitmap.error.empty()) Log::Error("Cannot draw the picture {}: {}", sprite->path, bitmap.error);
}

void Atlas::AdvancePreloads() {
    std::future<Bitmap>& underWay = BackgroundBitmap();
    if (underWay.valid() && underWay.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FinishBackgroundJob();
    for (Sprite::Data* sprite : Sprite::Data::preloads) {
        // One picture is preloaded at a time; the others wait until the backlog is empty.
        if (!backlog_.empty() || !sprite->regions.empty() || sprite->Loaded().size.x <= 0) continue;
        Add(*sprite, Bounded(*sprite, sprite->size * sprite->preloadScale));
        // Takes the new bands away from `Flush`, which would otherwise draw them all in this
        // frame.
        backlog_.swap(jobs_);
    }
    // The last band is drawn first and stays in the backlog until it is uploaded, so nothing may
    // be added behind it meanwhile.
    if (!underWay.valid() && !backlog_.empty()) underWay = std::async(std::launch::async, &Job::Draw, backlog_.back());
}

void Atlas::FinishBackgroundJob() {
    // With a band still being drawn, `get` below waits for it.
    if (!BackgroundBitmap().valid()) return;
    backlog_.back().Upload(BackgroundBitmap().get());
    backlog_.pop_back();
    ReturnFreedMemory();
}

void Atlas::Flush() {
    const List<Job> jobs = std::exchange(jobs_, {});
    List<std::future<Bitmap>> started = std::exchange(drawing_, {});
    List<Bitmap> bitmaps(jobs.size());
    const int first = started.Count();
    // The jobs not yet started are drawn first, while those under way go on; only then are their
    // results awaited.
    InParallel(jobs.Count() - first, [&](int i) { bitmaps[first + i] = jobs[first + i].Draw(); });
    for (int i = 0; i < first; ++i) bitmaps[i] = started[i].get();
    for (int i = 0; i < jobs.Count(); ++i) jobs[i].Upload(bitmaps[i]);
    // The smaller levels are made here: a software renderer makes them far more slowly.
    for (const GLuint pattern : std::exchange(freshPatterns_, {})) {
        Bitmap level;
        // The bands are joined in the order in which they were queued, which `Bands` makes from
        // one end of the picture to the other.
        for (int i = 0; i < jobs.Count(); ++i) {
            if (jobs[i].place.texture == pattern) level.Extend(bitmaps[i]);
        }
        // Each level is made from the one before, so a side of 256 takes eight steps down to a
        // single pixel.
        for (int step = 1; level.Width() > 1 || level.Height() > 1; ++step) {
            level = level.Halved();
            level.Upload(pattern, 0, 0, step);
        }
    }
    bitmaps.clear();
    // A picture drawn ahead that its frame did not ask for at that size is of no more use.
    DrawnAhead().clear();
    if (std::ranges::count(jobs, false, &Job::rimmed) > 0) ReturnFreedMemory();
}

}  // namespace vallum
