#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/List.h"
#include "engine/render/Rect.h"

namespace vallum {

/// The colour, as "#rrggbb", of each material that the pieces name in their `class`.
using Palette = std::map<std::string, std::string>;

/// Pieces from the sheets in `assets/art/figures/`, from back to front, that move as one and share one outline.
struct Part {
    List<std::string> pieces;
    const Palette* palette = nullptr;
    /// On the far side of the body, and so a little darker.
    bool far = false;
};

/// An SVG document put together from parts. A shape of class "cloth" is filled with the palette's cloth and given a lit
/// and a shaded side; "cloth-flat" is a plain patch of that colour, and "cloth-line" a stroke.
class Drawing {
public:
    /// Throws for a piece or a material that does not exist.
    void Add(const Part& part, const Affine& place = {});

    /// What lies in that box (y down), with the pivot at the origin.
    std::string Svg(const Rect& box) const;
    /// All of it, with no empty margin.
    std::string Svg() const;

private:
    std::string Paint(const std::string& style, const Part& part);
    std::string Document(const std::string& rootAttributes) const;

    std::set<std::string> gradients_;
    std::string shapes_;
};

}  // namespace vallum
