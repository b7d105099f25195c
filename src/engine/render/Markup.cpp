/*
 * Turns tagged source into plain text plus runs, each a byte offset into that text and the style
 * from there on. Parse keeps a stack of open tags whose top is the current style, and StyleAt
 * searches the runs. Whatever is not accepted as a tag stays in the text as written.
 */
#include "engine/render/Markup.h"

#include <charconv>

#include "engine/core/Math.h"

namespace vallum {
namespace {

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {{"red", Color::Red()},       {"green", Color::Green()},
                                                             {"yellow", Color::Yellow()}, {"white", Color::White()},
                                                             {"black", Color::Black()},   {"grey", Color::Grey()}};
    for (const auto& [name, color] : kNamed) {
        if (value == name) return color;
    }
    std::uint32_t rgb = 0;
    if (value.size() < 7 || value[0] != '#') return {};
    // All six characters must be hex digits: "#12g456" stops early and gives no colour.
    if (std::from_chars(&value[1], &value[1] + 6, rgb, 16).ptr != &value[1] + 6) return {};
    return Color::Hex(rgb);
}

/// Changes the style as an opening tag asks. False when it is no tag of ours.
bool Apply(std::string_view name, std::string_view value, float size, int& links, Markup::Style& style) {
    if (name == "b") return style.bold = true;
    if (name == "i") return style.italic = true;
    if (name == "u") return style.underlined = true;
    if (name == "link") {
        style.link = links++;
        return style.underlined = true;
    }
    if (name == "color") return (style.color = ParseColor(value)).has_value();
    float number = 0;
    if (name != "size" || std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) {
        return false;
    }
    // With a base size of 40, both "20" and "50%" give 0.5. Zero or less refuses the tag.
    const float scale = number / (value.ends_with('%') ? 100 : size);
    style.scale = Clamp(scale, 0.1f, 10);
    return scale > 0;
}

}  // namespace

Markup Markup::Parse(std::string_view source, float size) {
    Markup markup = Plain("");
    // The bottom entry is the unstyled base, which no closing tag may pop.
    List<std::pair<std::string_view, Style>> open{{"", {}}};
    int links = 0;
    const auto take = [&](std::string_view tag) {
        if (tag.starts_with('/')) {
            // Only the innermost tag can be closed: in "<b><i>x</b>" the "</b>" remains text.
            if (open.Count() == 1 || open.back().first != tag.substr(1)) return false;
            open.pop_back();
            return true;
        }
        const std::string_view name = tag.substr(0, tag.find('='));
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        // Apply works on a copy, so a refused tag leaves the current style alone.
        Style style = open.back().second;
        if (!Apply(name, value, size, links, style)) return false;
        open.emplace_back(name, style);
        return true;
    };

    for (std::size_t at = 0; at < source.size(); ++at) {
        const std::size_t end = source[at] == '<' ? source.find('>', at) : source.npos;
        if (end != source.npos && take(source.substr(at + 1, end - at - 1))) {
            // "a<b>b</b>" gives the text "ab", with bold starting at 1 and the base style again at
            // 2.
            markup.runs.push_back({markup.text.size(), open.back().second});
            at = end;
        } else {
            markup.text += source[at];
        }
    }
    return markup;
}

const Markup::Style& Markup::StyleAt(std::size_t byte) const {
    // Needs a run starting at byte 0. Where several runs share a start, the last one wins.
    return std::prev(std::ranges::upper_bound(runs, byte, {}, &Run::start))->style;
}

}  // namespace vallum
