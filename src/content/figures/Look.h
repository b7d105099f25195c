#pragma once

#include <string_view>

#include "content/figures/Drawing.h"
#include "engine/render/Figure.h"

namespace vallum {

/// One entry of `assets/figures.json`, with all that it inherits: a rig from `assets/rigs.json`, moved by some of the
/// clip sets there and dressed in pieces and colours.
struct Look {
    /// A figure that is drawn with this one, such as one of a ram's crew.
    struct Companion {
        const Look* look = nullptr;
        Vec2 at{0};
        bool behind = false;
    };

    /// Read when it is first asked for. An unknown id throws.
    static const Look& Of(std::string_view id);
    /// Without the entries that are only there to be inherited from.
    static List<std::string> Ids();

    Rig rig;
    Palette palette;
    /// For each bone, the parts that it can show.
    List<List<Part>> parts;
    List<Companion> companions;
    /// Stands under a rider in pictures. In battle the horse is a figure of its own.
    const Look* mount = nullptr;

    float scale = 1;
    float runSpeed = 0;
    float sortingBias = 0;
    Vec2 shadow{0};
    /// What pictures show of it, y down.
    Rect portraitBox, pictureBox;

    /// Adds the figure, with its mount and companions, as it is at that point of a clip.
    void Draw(Drawing& drawing, std::string_view clip, float progress, const Affine& place = {}) const;
};

}  // namespace vallum
