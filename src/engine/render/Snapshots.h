#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/QuadBatch.h"

namespace vallum {

/// Pictures made of other pictures, such as a figure's parts in one pose, each drawn once into a texture of its own
/// and then shown as one quad for as long as it goes on being asked for. A crowd then costs a quad a soldier instead
/// of a quad a part, and far fewer blended pixels.
///
/// It keeps a few pages. When they are full, the one filled longest ago is emptied, unless the frame that is being
/// gathered already shows something from it: then nothing new is kept until that frame is drawn. The pages lie one
/// above the other in one tall texture, or in as few as the graphics allow, so that neighbouring figures whose poses
/// are on different pages are still drawn together.
class Snapshots {
public:
    /// One picture of a snapshot. `place` takes the picture's units, from its pivot and y up, to the snapshot's.
    struct Part {
        Sprite sprite;
        Affine place;
    };
    struct Shot {
        Region region;
        /// What the region shows, in the snapshot's units.
        Rect rect;
    };
    /// What tells snapshots apart, in the caller's own numbers. The size that they are made at is added to it.
    struct Key {
        const void* what = nullptr;
        const void* state = nullptr;
        int step = 0;
        float scale = 0;

        bool operator==(const Key&) const = default;
    };

    explicit Snapshots(Atlas& atlas);

    /// The pixels to a unit at which snapshots are made for that many: a few steps to an octave, none smaller.
    static float Scale(float pixelsPerUnit);
    /// The snapshot of that key at that `Scale`; `parts` gives its pictures from back to front when it must be made.
    /// None while it is better drawn part by part: when it was first asked for, and when there is no room for it.
    std::optional<Shot> Take(Key key, float scale, const std::function<List<Part>()>& parts);
    /// Draws the snapshots that were made since the last time, before the quads of the frame that show them.
    void Develop();

private:
    /// A texture that holds `pagesPerBook_` pages.
    struct Book {
        Gl::Texture texture;
        Gl::Framebuffer framebuffer;
    };
    struct Page {
        /// Its book, and the row of that book's pixels at which it begins.
        int book = 0, bottom = 0;
        int fill = 0, shelfY = 0, shelfHeight = 0;
        /// How many quads of the frame that is being gathered show something from it.
        int shown = 0;
        bool blank = true;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Kept {
        Shot shot;
        int page = 0;
    };
    /// A part to be drawn into a page.
    struct Pending {
        int page;
        GLuint texture;
        QuadBatch::Vertex corners[4];
    };

    /// Room for a picture of that many pixels: its bottom left corner.
    std::optional<Vec2> Pack(int wide, int high);
    bool Fits(const Page& page, int wide, int high) const;
    void Empty(int page);

    QuadBatch batch_;
    int pageWidth_ = 0, pageHeight_ = 0;
    int pagesPerBook_ = 1;
    List<Book> books_;
    List<Page> pages_;
    int current_ = 0;
    /// Whether a snapshot found no room in this frame.
    bool crowded_ = false;
    List<Pending> pending_;
    std::unordered_map<Key, Kept, KeyHash> kept_;
    std::unordered_set<Key, KeyHash> asked_;
};

}  // namespace vallum
