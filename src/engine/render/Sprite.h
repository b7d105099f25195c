#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/render/Rect.h"

namespace vallum {

/// The rim of a stretchable picture that keeps its size.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture, named by its path: `Sprite("icons/coin")` is `assets/art/icons/coin.svg`. It is as cheap as a pointer,
/// and is only turned into pixels when it is drawn, at the size that it then has on the screen.
///
/// The root element may carry `data-pivot="x y"` (in the file's own coordinates; the centre otherwise) and
/// `data-border="all"`, `"sides ends"` or `"left top right bottom"`.
class Sprite {
public:
    /// None.
    Sprite() = default;
    /// An empty path is none. A missing file logs an error, once, and draws nothing.
    explicit Sprite(std::string_view path);

    /// A composed picture. `svg` runs on the main thread when the picture or its size is first needed.
    /// A name that is already known keeps its picture.
    static Sprite Define(std::string_view name, std::function<std::string()> svg);
    static bool Exists(std::string_view path);
    /// A plain white square, 100 units wide.
    static Sprite White();
    /// A white disc, 100 units wide, and the same fading out towards its rim.
    static Sprite Disc();
    static Sprite Glow();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    /// The size of the view box; zero for none.
    Vec2 Size() const;
    /// In the same units, from the bottom left corner, y up.
    Vec2 Pivot() const;
    Border Borders() const;
    /// The picture's rectangle with its pivot at the origin.
    Rect Extent() const { return {-Pivot(), Size() - Pivot()}; }
    const std::string& Svg() const;
    /// For a picture that takes long to draw: has it drawn in the background, at that many pixels to its unit, and
    /// kept.
    void Preload(float scale) const;

    struct Data;

private:
    friend class Atlas;
    Data* data_ = nullptr;
};

}  // namespace vallum
