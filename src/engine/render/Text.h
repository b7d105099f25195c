#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/render/Rect.h"

namespace vallum {

enum class TextAlign { Left, Center, Right };

/// What decides where the letters of a text go. Lengths are in the caller's units.
struct TextFormat {
    float size = 24;
    /// Lines break to stay within this; 0 breaks only at line feeds.
    float wrapWidth = 0;
    /// How the lines stand towards each other.
    TextAlign align = TextAlign::Left;
    bool bold = true;
    /// Reads `<b>`, `<i>`, `<u>`, `<color=#rrggbb>`, `<size=120%>` and `<link>` or `<link=id>`, each with its closing
    /// tag. Anything else in angle brackets is plain text.
    bool rich = true;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

/// How the letters are inked.
struct TextInk {
    Color color = Color::White();
    /// How far the outline stands out from the letters; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x2e1d14);
    /// Draws the outline once more, this much lower.
    float shadow = 0;
};

/// A text in any script, broken into lines and placed letter by letter. It needs no window.
/// Its box is as wide as its longest line; the origin is the box's bottom left corner, y up.
struct ShapedText {
    struct Glyph {
        /// One of the fonts that the shaper has met.
        int font;
        unsigned index;
        Vec2 position;
        /// Replaces the ink's.
        std::optional<Color> color;
    };
    struct Underline {
        Rect rect;
        std::optional<Color> color;
    };
    struct Span {
        Rect rect;
        int link;
    };

    Vec2 size{0};
    /// From the size at which the fonts are kept to this text's.
    float fontScale = 1;
    int lines = 0;
    /// A word was too long for the wrap width and had to be cut.
    bool brokeWord = false;
    List<Glyph> glyphs;
    List<Underline> underlines;
    List<Span> links;

    /// The number of the link at that point of the box, counted from 0, or -1.
    int LinkAt(Vec2 point) const;
};

/// Recent results are remembered; keep the pointer for as long as the text stays the same.
std::shared_ptr<const ShapedText> ShapeText(std::string_view text, const TextFormat& format);
inline Vec2 MeasureText(std::string_view text, const TextFormat& format) {
    return ShapeText(text, format)->size;
}

}  // namespace vallum
