#include "content/kit/Style.h"

namespace vallum::Kit {
namespace {

constexpr Array<const char*, 7> kHueNames{"green", "red", "blue", "gold", "purple", "grey", "brown"};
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

}  // namespace vallum::Kit
