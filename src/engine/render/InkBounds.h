#pragma once

#include <string_view>

#include "engine/render/Rect.h"

namespace vallum {

/// The box around all that an SVG document paints, strokes included, in the document's own coordinates (y down).
/// Throws when the document is not well formed.
Rect InkBounds(std::string_view svg);

}  // namespace vallum
