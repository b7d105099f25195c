/*
 * Supplies the building blocks from which the economy's windows and icons are put together. Most
 * helpers add objects under the parent they are given and return the part that the caller still
 * has to fill or connect, often an inner label rather than the plate around it. BuildGoodsPopup
 * combines a window, a Showcase and a row of buttons.
 */
#include "content/economy/EconomyParts.h"

namespace vallum {

namespace EconomyParts {

LayoutState& AddStates(Object& object, const States& states) {
    auto& layout = object.Add<LayoutState>();
    for (const auto& [name, shown] : states) {
        for (const Handle<Object>& part : shown) {
            if (!layout.objectsReference.Contains(part)) layout.objectsReference.push_back(part);
        }
    }
    // Runs as a second pass because the flags match objectsReference by index, so that list must
    // be complete first. With part p under state a and part q under state b, the list is [p, q]
    // and the flags are {true, false} for a and {false, true} for b.
    for (const auto& [name, shown] : states) {
        LayoutObject& state = layout.layouts.emplace_back(LayoutObject{name});
        for (const Handle<Object>& part : layout.objectsReference) state.enables.push_back(shown.Contains(part));
    }
    return layout;
}

Image& Showcase(Kit::Parent parent, std::string name, const Place& place, Kit::Hue hue) {
    Image& plate = Kit::Picture(parent, std::move(name), Kit::CardSprite(hue), place);
    Kit::Picture(plate, "light", Sprite::Glow(), Place::Fill(10), Image::Fit::Stretch).color =
        Kit::kGold.WithAlpha(0.3f);
    return plate;
}

Image& Prize(Kit::Parent parent, std::string name, Kit::Art art, Vec2 offset, float size) {
    // The rays sit in a clipping box so that they end inside the plate's rim, while the picture
    // hangs from the parent itself and is not cut by that box.
    Object& shine = Kit::Box(parent, "shine", Place::Fill(9, 9, 9, 12));
    shine.Get<Widget>()->clips = true;
    Kit::Rays(shine, Place::Centered(offset, Vec2(size * 2.3f)), Kit::kGold.WithAlpha(0.4f));
    return Kit::Picture(parent, std::move(name), art, Place::Centered(offset, Vec2(size)));
}

Label& OldPrice(Kit::Parent parent, std::string name, const TextStyle& style, const Place& place) {
    Label& price = Kit::Text(parent, std::move(name), style, place);
    // Takes its length from place.size.x, so the place needs a real width: 160 gives a stroke of
    // 144.
    Image& stroke = Kit::Picture(price, "stroke", {}, Place::Sized(place.size.x * 0.9f, 3));
    stroke.color = Color::Hex(0xe8402f, 0.9f);
    stroke.Owner().SetLocalRotation(Euler(0, 0, 6));
    return price;
}

Label& Seal(Kit::Parent parent, std::string name, const Place& place) {
    Image& disc = Kit::Picture(parent, name + "Seal", Kit::RoundSprite(Kit::Hue::Red), place);
    disc.Owner().SetLocalRotation(Euler(0, 0, 12));
    const float size = place.size.y;
    return Kit::Text(disc, std::move(name), Kit::kLight.Sized(size * 0.32f).Upper(), Place::Fill(size * 0.13f));
}

Label& IconTimer(Kit::Parent icon, std::string name) {
    Image& plate = Kit::Picture(icon, name + "Plate", "ui/bar_track", Place::On(Anchor::kBottom, {0, 4}, {86, 26}));
    return Kit::Text(plate, std::move(name), Kit::kLight.Sized(16), Place::Fill(7, 0, 7, 0));
}

Toggle& ReminderToggle(Kit::Parent parent, std::string name, const char* key, const Place& place,
                       Callback<bool> change) {
    Toggle& toggle = Kit::Checkbox(parent, std::move(name), "", Kit::kNote, place);
    toggle.label->SetKey(key);
    toggle.onChange = std::move(change);
    return toggle;
}

GoodsPopup BuildGoodsPopup(Object& root, std::string titleKey, float width, Callback<> onClose) {
    const auto window = Kit::Window(
        root,
        {.title = std::move(titleKey), .size{width, 480}, .order = Kit::Order::kPopup, .onClose = std::move(onClose)});
    // The stage stops 82 above the bottom and the row fills 4 to 70, which leaves 12 between them.
    return {window, Showcase(window.body, "stage", Place::Fill(6, 0, 6, 82)).Owner(),
            Kit::Row(window.body, "buttons", Place::Bottom(4, 66), 16)};
}

Label& StageLine(Object& stage, std::string name, float size) {
    return Kit::Text(stage, std::move(name), Kit::kLight.Sized(size).Wrapped(), Place::Bottom(16, 68, 20));
}

}  // namespace EconomyParts

}  // namespace vallum
