#pragma once

#include "engine/render/Atlas.h"

namespace vallum {

/// All that is known about one picture. It lives as long as the program.
struct Sprite::Data {
    std::string path;
    /// Gives the SVG text; empty once that has been read.
    std::function<std::string()> source;
    std::string svg;
    Vec2 size{0};
    Vec2 pivot{0};
    Border border;
    /// A picture without detail gains nothing from more pixels than this along a side.
    int mostPixels = 4096;

    /// The sizes at which the atlas holds it.
    List<Region> regions;
    unsigned patternTexture = 0;
    float preloadScale = 0;

    Data& Loaded();
    /// Those that have asked to be preloaded.
    static inline List<Data*> preloads;
};

}  // namespace vallum
