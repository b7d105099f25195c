#pragma once

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace vallum {

/// How a label looks. Start from one of the kit's: `Kit::kBody.Sized(20).Left()`.
struct TextStyle {
    float size = 24;
    Color color;
    /// The width of the dark outline, as a share of the size.
    float outline = 0;
    /// Where the text lies in its box.
    Vec2 alignment{0.5f};
    /// It breaks into lines before it shrinks, and not only after.
    bool wraps = false;
    bool upperCase = false;
    bool bold = true;
    /// Reads the tags that `TextFormat` lists.
    bool rich = true;

    TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
    TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    TextStyle Aligned(Vec2 anchor) const { return With(&TextStyle::alignment, anchor); }
    TextStyle Left() const { return Aligned(Anchor::kLeft); }
    TextStyle Right() const { return Aligned(Anchor::kRight); }
    TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    TextStyle Upper(bool upper = true) const { return With(&TextStyle::upperCase, upper); }

private:
    template <class T>
    TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// A text that shrinks and wraps to fit its widget. It is only measured when it is drawn or asked, so setting it in
/// every frame is cheap.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style = {}) : style_(style) { color = style.color; }

    /// As it is shown: translated, and in capitals if the style says so.
    std::string text() const;
    void SetText(std::string_view text);
    /// From now on it shows the translation of the key, in whatever language is current.
    void SetKey(std::string_view key);

    const TextStyle& style() const { return style_; }
    /// Whether it sticks out of its box even at the smallest size.
    bool Overflows() const;
    /// The size that it has after shrinking.
    float FittedSize() const;
    /// The height that the text needs at its full size.
    float PreferredHeight() const;
    /// The number of the link at that point of the screen, from 0, or -1.
    int LinkAt(Vec2 pixels) const;

    void Paint(Painter& painter, const Rect& area, Color tint) const override;

private:
    struct Fitted {
        std::string text;
        Vec2 box{0};
        std::shared_ptr<const ShapedText> shape;
        float size = 0;
        bool overflows = false;
    };

    TextFormat Format(float size, float wrapWidth) const;
    const Fitted& FitInto(Vec2 box) const;
    Vec2 Corner(const Rect& area) const;

    TextStyle style_;
    std::string source_;
    bool sourceIsKey_ = false;
    mutable Fitted fitted_;
};

/// Beside a label, reports the number of the link that is tapped in its text.
class TextLinks : public Behaviour, public PointerHandler {
public:
    explicit TextLinks(Callback<int> tapped) : onLink(std::move(tapped)) {}

    Callback<int> onLink;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace vallum
