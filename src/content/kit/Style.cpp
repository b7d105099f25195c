/*
 * Turns hues, surfaces and tab states into sprite paths, and derives a greyed sprite from another
 * by wrapping its SVG in a filter.
 */
#include "content/kit/Style.h"

namespace vallum::Kit {
namespace {

// Indexed by the value of Hue, so the order must follow that enum: Hue::Gold is 3 and gives
// ui/button_gold.
constexpr Array<const char*, 7> kHueNames{"green", "red", "blue", "gold", "purple", "grey", "brown"};
// Follows the order of Surface in the same way.
constexpr Array<const char*, 7> kSurfaceNames{"light", "paper", "inset", "dark", "crimson", "glass", "plain"};

Sprite InHue(const std::string& shape, Hue hue) {
    return Sprite("ui/" + shape + "_" + kHueNames[static_cast<int>(hue)]);
}

}  // namespace

Sprite ButtonSprite(Hue hue) {
    return InHue("button", hue);
}

Sprite RoundSprite(Hue hue) {
    return InHue("round", hue);
}

Sprite CardSprite(Hue hue) {
    return InHue("card", hue);
}

Sprite BarSprite(Hue hue) {
    return InHue("bar", hue);
}

Sprite PanelSprite(Surface surface) {
    return Sprite(std::string("ui/panel_") + kSurfaceNames[static_cast<int>(surface)]);
}

Sprite TabSprite(bool selected) {
    return Sprite(selected ? "ui/tab_on" : "ui/tab_off");
}

Sprite Greyed(Sprite sprite) {
    // The suffix gives the grey version a path of its own, apart from the coloured one.
    return Sprite::Define(sprite.Path() + "#greyed", [sprite] {
        std::string svg = sprite.Svg();
        // The group opens right after the svg tag and closes before the last end tag, so the
        // filter covers the whole picture. Both tags must be there: without the end tag, insert
        // gets npos and throws.
        svg.insert(svg.rfind("</svg>"), "</g>");
        svg.insert(svg.find('>', svg.find("<svg")) + 1,
                   "<filter id='greyed'><feColorMatrix type='saturate' values='0'/></filter>"
                   "<g filter='url(#greyed)' opacity='0.8'>");
        return svg;
    });
}

}  // namespace vallum::Kit
