/*
 * Builds the buttons, the checkbox and the text field. Each button starts in `Faced`, which puts
 * the `Image` and the `Button` on one object; `WithIcon` or `WithLabel` may then add children
 * sized from its height at that moment. Price and close buttons are presets of the text and round
 * ones. The checkbox and the text field assemble their own parts instead.
 */
#include "content/kit/Kit.h"

namespace vallum::Kit {
namespace {

Button& Faced(Parent parent, std::string name, Sprite face, const Place& place, Callback<> click) {
    Image& image = Picture(parent, std::move(name), face, place);
    auto& button = image.Owner().Add<Button>(std::move(click));
    button.face = image;
    return button;
}

float HeightOf(const Button& button) {
    return button.Sibling<Widget>()->Size().y;
}

/// The icon keeps that share of the height free at each side, and sits clear of the shadow under the face.
Button& WithIcon(Button& button, Art icon, float margin) {
    // A card 200 high with a margin of 0.09 gets 18 free and a lift of 5: 13 above the icon and 23
    // below, so it moves up without changing size.
    const float free = HeightOf(button) * margin, lift = HeightOf(button) * 0.025f;
    // The icon is made even when the art is empty, so callers can count on `icon` and place or
    // fill it afterwards.
    button.icon = Picture(button, "icon", icon, Place::Fill(free, free - lift, free, free + lift));
    return button;
}

Button& WithLabel(Button& button, std::string_view key, Art icon) {
    // Icon and text stop growing at a height of 84: a button 60 high gets an icon of 38.4 and text
    // of 24, and one 100 high gets about 53.8 and 34.
    const float height = std::min(HeightOf(button), 84.0f), iconSize = height * 0.64f;
    // Without a sprite no icon is made, and the label then starts 13 from the left instead of
    // beyond the icon.
    if (icon.sprite) button.icon = Picture(button, "icon", icon, Place::At(Anchor::kLeft, {11, 3}, Vec2(iconSize)));
    button.label = Text(button, "label", kLight.Sized(std::round(height * 0.4f)).Upper(),
                        Place::Fill(icon.sprite ? iconSize + 14 : 13, 5, 13, 11));
    button.label->SetKey(key);
    return button;
}

}  // namespace

Button& TextButton(Parent parent, std::string name, Hue hue, std::string_view key, const Place& place, Callback<> click,
                   Art icon) {
    return WithLabel(Faced(parent, std::move(name), ButtonSprite(hue), place, std::move(click)), key, icon);
}

Button& IconButton(Parent parent, std::string name, Hue hue, Art icon, const Place& place, Callback<> click) {
    return WithIcon(Faced(parent, std::move(name), ButtonSprite(hue), place, std::move(click)), icon, 0.18f);
}

Button& RoundButton(Parent parent, std::string name, Hue hue, Art icon, const Place& place, Callback<> click) {
    return WithIcon(Faced(parent, std::move(name), RoundSprite(hue), place, std::move(click)), icon, 0.18f);
}

Button& CardButton(Parent parent, std::string name, Hue hue, Art picture, const Place& place, Callback<> click) {
    return WithIcon(Faced(parent, std::move(name), CardSprite(hue), place, std::move(click)), picture, 0.09f);
}

Button& PictureButton(Parent parent, std::string name, Art picture, const Place& place, Callback<> click) {
    Button& button = Faced(parent, std::move(name), picture.sprite, place, std::move(click));
    // Without a sprite only the image is switched off; the button and the widget on the same
    // object stay.
    button.face->SetEnabled(bool(picture.sprite));
    return button;
}

Button& PriceButton(Parent parent, std::string name, Currency currency, const Place& place, Callback<> click) {
    // Indexed by `Currency`, so the order must match the enum: `Gems` is 1 and picks the gem. A
    // new currency needs its icon here at the same position.
    constexpr Array<const char*, 3> kIcons{"icons/coin", "icons/gem", "icons/experience"};
    return TextButton(parent, std::move(name), Hue::Green, "", place, std::move(click),
                      kIcons[static_cast<int>(currency)]);
}

Button& CloseButton(Parent parent, std::string name, const Place& place, Callback<> click) {
    return RoundButton(parent, std::move(name), Hue::Red, "ui/cross", place, std::move(click));
}

Button& Tab(Parent parent, std::string name, std::string_view key, const Place& place, Callback<> click, Art icon) {
    return WithLabel(Faced(parent, std::move(name), TabSprite(false), place, std::move(click)), key, icon);
}

Toggle& Checkbox(Parent parent, std::string name, std::string_view text, const TextStyle& style, const Place& place) {
    auto& toggle = Box(parent, std::move(name), place).Add<Toggle>();
    // The height doubles as the side of the square box: at 40 the tick is inset by 4 and the text
    // starts at 50.
    const float side = HeightOf(toggle);
    toggle.givesWhenPressed = false;
    toggle.face = Picture(toggle, "box", PanelSprite(Surface::Dark), Place::Left(0, side));
    toggle.mark = Picture(toggle.face, "mark", "ui/tick", Place::Fill(side * 0.1f)).Owner();
    toggle.label = Text(toggle, "label", style.Left(), Place::Fill(side + 10, 0, 0, 0), text);
    toggle.SetOn(false);
    return toggle;
}

InputField& TextField(Parent parent, std::string name, const Place& place) {
    // Being a `Panel`, the field also stops touches.
    auto& field = Panel(parent, std::move(name), Surface::Paper, place).Owner().Add<InputField>();
    const TextStyle style{.size = 22, .color = kInk, .alignment = Anchor::kLeft, .rich = false};
    field.label = Text(field, "label", style, Place::Fill(10, 2, 10, 4));
    return field;
}

}  // namespace vallum::Kit
