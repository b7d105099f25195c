#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/List.h"

namespace vallum {

/// A text with its tags taken out, and how each stretch of it looks.
struct Markup {
    struct Style {
        bool bold = false;
        bool italic = false;
        bool underlined = false;
        float scale = 1;
        std::optional<Color> color;
        int link = -1;
    };
    /// Lasts until the next one starts.
    struct Run {
        std::size_t start;
        Style style;
    };

    static Markup Plain(std::string_view text) { return {std::string(text), {{0, {}}}}; }
    /// `size` is what an absolute `<size=…>` is compared with.
    static Markup Parse(std::string_view source, float size);

    const Style& StyleAt(std::size_t byte) const;

    std::string text;
    List<Run> runs;
};

}  // namespace vallum
