/*
 * Finds the largest size at which a text fits its box, and keeps the shaped result for drawing,
 * measuring and link lookups. These go through `FitInto`, which shapes again only when the box or
 * the shown text differs from the last call. Since `text` translates anew each time, a change of
 * language is noticed there too.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/ui/Survey.h"

namespace vallum {
namespace {

// As shares of the style's size.
constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestSingleLine = 0.65f;
constexpr float kSmallest = 0.5f;
/// Lines carry some empty room above and below, which may stick out of the box.
constexpr float kLineSlack = 0.3f;

// Half a unit of extra width is tolerated. A single line of size 24 counts as 16.8 high; two lines
// shaped 60 high count as 52.8.
bool Fits(const ShapedText& shape, float size, Vec2 box) {
    const float height = shape.lines > 1 ? shape.size.y - size * kLineSlack : size * (1 - kLineSlack);
    return !shape.brokeWord && shape.size.x <= box.x + 0.5f && height <= box.y;
}

}  // namespace

std::string Label::text() const {
    const std::string text = sourceIsKey_ ? Translate(source_) : source_;
    return style_.upperCase ? ToUpper(text) : text;
}

void Label::SetText(std::string_view text) {
    source_ = text;
    sourceIsKey_ = false;
}

void Label::SetKey(std::string_view key) {
    source_ = key;
    // An empty key is kept as plain text and never looked up.
    sourceIsKey_ = !key.empty();
}

TextFormat Label::Format(float size, float wrapWidth) const {
    const float side = style_.alignment.x;
    const TextAlign align = side < 0.5f ? TextAlign::Left : side > 0.5f ? TextAlign::Right : TextAlign::Center;
    return {.size = size, .wrapWidth = wrapWidth, .align = align, .bold = style_.bold, .rich = style_.rich};
}

// The result is a reference to the one cached fit, which the next call with another box or text
// overwrites.
const Label::Fitted& Label::FitInto(Vec2 box) const {
    std::string shown = text();
    if (fitted_.shape && fitted_.box == box && fitted_.text == shown) return fitted_;

    fitted_ = {std::move(shown), box};
    // Tries shares from 1 down to 0.5, so a style size of 40 goes 40, 38, 36 and so on to 20. The
    // half step in the limit keeps rounding errors from skipping the last one. If nothing fits,
    // the smallest attempt remains, marked as overflowing.
    for (float share = 1; share > kSmallest - kShrinkStep / 2; share -= kShrinkStep) {
        const bool wraps = style_.wraps || share < kSmallestSingleLine;
        fitted_.size = std::round(style_.size * share);
        fitted_.shape = ShapeText(fitted_.text, Format(fitted_.size, wraps ? box.x : 0));
        fitted_.overflows = !fitted_.text.empty() && !Fits(*fitted_.shape, fitted_.size, box);
        if (!fitted_.overflows) break;
    }
    return fitted_;
}

Vec2 Label::Corner(const Rect& area) const {
    // Shares out the free room: a text 120 wide in a box of 200 starts 40 from the left when
    // centred. If it is too large, the room is negative and a centred text sticks out evenly.
    return area.min + (area.Size() - FitInto(area.Size()).shape->size) * style_.alignment;
}

bool Label::Overflows() const {
    return FitInto(AreaOf(Owner()).Size()).overflows;
}

float Label::FittedSize() const {
    return FitInto(AreaOf(Owner()).Size()).size;
}

float Label::PreferredHeight() const {
    // Wraps at the widget's width even if the style does not ask for wrapping, and leaves the
    // cached fit alone.
    return MeasureText(text(), Format(style_.size, AreaOf(Owner()).Width())).y;
}

int Label::LinkAt(Vec2 pixels) const {
    const Spot spot = Locate(Owner());
    return FitInto(spot.area.Size()).shape->LinkAt(spot.FromScreen(pixels) - Corner(spot.area));
}

void Label::Paint(Painter& painter, const Rect& area, Color tint) const {
    if (source_.empty()) return;
    const Fitted& fitted = FitInto(area.Size());
    const float outline = style_.outline * fitted.size;
    painter.DrawText(*fitted.shape, Corner(area), {.color = tint, .outline = outline, .shadow = outline * 0.7f});
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
    // Needs a label on the same object.
    const int link = Sibling<Label>()->LinkAt(event.position);
    if (link >= 0) onLink(link);
}

}  // namespace vallum
