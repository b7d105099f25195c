#pragma once

#include <cairo.h>

namespace vallum {

/// The font that a shaped glyph names. For the atlas.
cairo_scaled_font_t* FontByNumber(int font);

}  // namespace vallum
