/*
 * Lays out text with Pango and turns it into glyphs, underlines and link areas with positions in
 * the caller's units, y up from the bottom left corner. A request first looks in a cache keyed by
 * format and text; on a miss the text is parsed into styled runs, set into one shared layout at a
 * fixed size, measured line by line and then placed. Glyphs name their font by a number that
 * `FontByNumber` turns back into a Cairo font.
 */
#include "engine/render/Text.h"

#include <pango/pangocairo.h>

#include <unordered_map>
#include <utility>

#include "engine/render/Fonts.h"
#include "engine/render/Markup.h"
#include "engine/text/Translation.h"

namespace vallum {
namespace {

constexpr const char* kFamilies = "Linux Libertine O,Noto Serif,Noto Sans";
/// Every text is shaped at this size and then scaled, so that it breaks alike at any resolution.
constexpr float kShapingSize = 64;
// In multiples of the size. Scripts with tall marks get the larger line.
constexpr float kLeastLineHeight = 1.15f;
constexpr float kMostLineHeight = 1.3f;
// Puts the baseline this far below the middle of a line, so that capitals look centred in it.
constexpr float kHalfCapitalHeight = 0.31f;
// The limit of one generation of the cache; with the older one, up to twice as many are held.
constexpr std::size_t kRememberedTexts = 1500;

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

// All requests share one context and one layout and take no lock, so only one thread at a time may
// shape text.
class Shaper {
public:
    static Shaper& Get() {
        static Shaper shaper;
        return shaper;
    }

    std::shared_ptr<const ShapedText> Find(std::string_view text, const TextFormat& format) {
        FollowLanguage();
        // These bytes have a fixed length, so they cannot run into the text that follows them in
        // the key. The last number packs three settings: an alignment of 1 with bold and without
        // rich gives 4 + 2 + 0 = 6.
        const float numbers[] = {
            format.size, format.wrapWidth, format.lineSpacing,
            static_cast<float>(static_cast<int>(format.align) * 4 + format.bold * 2 + format.rich)};
        std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
        key += text;
        if (const auto found = recent_.find(key); found != recent_.end()) return found->second;

        // A text found in the older generation moves to the recent one, so what is in steady use
        // survives.
        const auto found = older_.find(key);
        auto shaped = found != older_.end() ? found->second : std::make_shared<const ShapedText>(Shape(text, format));
        // The full generation becomes the older one, and what was not asked for since the last
        // change is dropped. `shaped` already holds its own share by now, so losing the old map
        // does not harm it.
        if (recent_.size() >= kRememberedTexts) older_ = std::exchange(recent_, {});
        return recent_[std::move(key)] = shaped;
    }

    /// It picks among the regional forms of the characters that Chinese, Japanese and Korean share.
    void FollowLanguage() {
        if (language_ == Translation::Language()) return;
        language_ = Translation::Language();
        pango_context_set_language(context_, pango_language_from_string(language_.c_str()));
        // Cached glyphs may have the forms of the former language. `fonts_` is kept, because texts
        // still held elsewhere refer to it by number.
        recent_.clear();
        older_.clear();
    }

    cairo_scaled_font_t* Font(int number) const {
        return pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(fonts_[number]));
    }

private:
    Shaper() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit the glyphs to whole pixels at the shaping size, and the
        // spacing would be uneven once scaled to another.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, false);

        layout_ = pango_layout_new(context_);
        // A word is broken only when it does not fit on a line of its own; `brokeWord` then
        // reports it.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, kFamilies);
        // An absolute size is in device units, so the screen's resolution does not change it.
        pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_, font);
        pango_font_description_free(font);
    }

    int NumberOf(PangoFont* font) {
        const auto found = std::ranges::find(fonts_, font);
        if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
        // The reference keeps the font alive, so its address cannot pass to another font. Nothing
        // is removed from the list, so a number stays valid.
        fonts_.push_back(g_object_ref(font));
        return fonts_.Count() - 1;
    }

    // Fills the shared layout, replacing the text and attributes of the previous request. The wrap
    // width is converted to the shaping size: 100 at a text size of 32 becomes 200 units, and -1
    // turns wrapping off.
    void Prepare(const Markup& markup, const TextFormat& format, float scale) {
        PangoAttrList* attributes = pango_attr_list_new();
        for (int i = 0; i < markup.runs.Count(); ++i) {
            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = markup.runs[i].start;
                // Offsets count bytes. The last run sets no end, and an attribute without one
                // reaches to the end of the text.
                if (markup.runs.HasIndex(i + 1)) attribute->end_index = markup.runs[i + 1].start;
                pango_attr_list_insert(attributes, attribute);
            };
            const Markup::Style& style = markup.runs[i].style;
            if (format.bold || style.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            if (style.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
            if (style.scale != 1) add(pango_attr_scale_new(style.scale));
        }
        pango_layout_set_attributes(layout_, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_text(layout_, markup.text.data(), static_cast<int>(markup.text.size()));
        // A little slack, so that a text fits the very width that was measured for it.
        pango_layout_set_width(layout_,
                               format.wrapWidth > 0 ? CeilToInt(format.wrapWidth / scale * PANGO_SCALE + 16) : -1);
    }

    /// Adds one line's glyphs from `pen`, the left end of its baseline.
    void PlaceLine(const PangoLayoutLine& line, const Markup& markup, Vec2 pen, ShapedText& shaped) {
        const float scale = shaped.fontScale, size = scale * kShapingSize;
        for (const GSList* link = line.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            if (!run.item->analysis.font) continue;
            const int font = NumberOf(run.item->analysis.font);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
                // A cluster's offset counts from the start of its item, so the sum is the byte in
                // the whole text that the glyph came from.
                const Markup::Style& style = markup.StyleAt(run.item->offset + run.glyphs->log_clusters[i]);
                // Pango's y points down, this one up.
                const Vec2 offset(FromPango(glyph.geometry.x_offset), -FromPango(glyph.geometry.y_offset));
                const float advance = FromPango(glyph.geometry.width) * scale;
                const auto band = [&](float low, float high) {
                    return Rect{pen + Vec2(0, low * size), pen + Vec2(advance, high * size)};
                };
                // Empty glyphs and characters that no font has draw nothing, but still move the
                // pen, and can be underlined or linked.
                if (glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                    shaped.glyphs.push_back({font, glyph.glyph, pen + offset * scale, style.color});
                }
                if (style.underlined) shaped.underlines.push_back({band(-0.17f, -0.11f), style.color});
                if (style.link >= 0) shaped.links.push_back({band(-0.3f, 0.9f), style.link});
                // This comes last because the glyph and its bands start at the pen's old place.
                pen.x += advance;
            }
        }
    }

    bool EndsInsideWord(const PangoLayoutLine& line, const std::string& text) const {
        int count = 0;
        const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout_, &count);
        // Pango's break table goes by characters, its lines by bytes, so the line's end is counted
        // again in characters. The line ends inside a word if the next character neither allows a
        // break before it nor is white space.
        const long next = g_utf8_strlen(text.data(), line.start_index + line.length);
        return line.length > 0 && next < count - 1 && !breaks[next].is_line_break && !breaks[next].is_white;
    }

    ShapedText Shape(std::string_view source, const TextFormat& format) {
        ShapedText shaped;
        // Written this way round, the test also turns away a size that is not a number.
        if (source.empty() || !(format.size > 0)) return shaped;
        // Pango needs valid UTF-8, so broken bytes are replaced first.
        const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(source.data(), source.size()), g_free);
        const Markup markup = format.rich ? Markup::Parse(valid.get(), format.size) : Markup::Plain(valid.get());
        const float scale = shaped.fontScale = format.size / kShapingSize;
        Prepare(markup, format, scale);

        struct Line {
            const PangoLayoutLine* content;
            float width, size, height;
        };
        List<Line> lines;
        for (const GSList* link = pango_layout_get_lines_readonly(layout_); link; link = link->next) {
            auto* line = static_cast<PangoLayoutLine*>(link->data);
            PangoRectangle box;
            pango_layout_line_get_extents(line, nullptr, &box);
            // The run at the line's start may have begun on an earlier line, so the loop below,
            // which looks only at runs starting within this line, would miss it.
            float largest = markup.StyleAt(line->start_index).scale;
            for (const Markup::Run& run : markup.runs) {
                const int offset = static_cast<int>(run.start) - line->start_index;
                if (offset >= 0 && offset < line->length) largest = std::max(largest, markup.StyleAt(run.start).scale);
            }
            const float size = largest * format.size;
            // A single line gets a height that depends on its size alone, not on font or line
            // spacing. With more lines, a size of 20 gives each between 23 and 26, times the
            // spacing.
            const bool alone = lines.empty() && !link->next;
            const float height = alone ? size * kLeastLineHeight
                                       : format.lineSpacing * Clamp(FromPango(box.height) * scale,
                                                                    size * kLeastLineHeight, size * kMostLineHeight);
            lines.push_back({line, FromPango(box.width) * scale, size, height});
            shaped.size = {std::max(shaped.size.x, lines.back().width), shaped.size.y + height};
            if (link->next && EndsInsideWord(*line, markup.text)) shaped.brokeWord = true;
        }

        shaped.lines = lines.Count();
        // Placing waits until all lines are measured, since alignment needs the widest. It goes
        // down from the top: one line of size 20 is 23 high, and its baseline lies at 23 - 11.5 -
        // 6.2 = 5.3.
        float top = shaped.size.y;
        for (const Line& line : lines) {
            // An alignment of 0, 1 or 2 puts none, half or all of the free width on the left: a
            // line of 60 in a width of 100 starts at 20 for 1.
            const float left = (shaped.size.x - line.width) * static_cast<int>(format.align) / 2;
            PlaceLine(*line.content, markup, {left, top - line.height / 2 - line.size * kHalfCapitalHeight}, shaped);
            top -= line.height;
        }
        return shaped;
    }

    std::string language_;
    PangoContext* context_;
    PangoLayout* layout_;
    List<PangoFont*> fonts_;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> recent_, older_;
};

}  // namespace

int ShapedText::LinkAt(Vec2 point) const {
    // The point is in the text's own coordinates. Where areas overlap, the first one wins.
    const auto found = std::ranges::find_if(links, [&](const Span& span) { return span.rect.Contains(point); });
    return found == links.end() ? -1 : found->link;
}

std::shared_ptr<const ShapedText> ShapeText(std::string_view text, const TextFormat& format) {
    return Shaper::Get().Find(text, format);
}

cairo_scaled_font_t* FontByNumber(int font) {
    return Shaper::Get().Font(font);
}

}  // namespace vallum

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its caches to the end, behind offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    // The pattern covers only leaks whose allocation went through that library; others are still
    // reported.
    return "leak:libfontconfig\n";
}
#endif
