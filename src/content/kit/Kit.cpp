/*
 * Builds the plain parts: canvases, boxes, scroll views, pictures and labels. `Box` creates a
 * widget under the parent, `Picture` and `Text` add an `Image` or a `Label` to that same object,
 * and the bigger parts nest these. Ribbons, badges, bars and counters make their background first
 * and read its height through `HeightOf` to size what goes inside. Those text sizes and insets are
 * fixed at creation and do not follow a later resize.
 */
#include "content/kit/Kit.h"

namespace vallum::Kit {
namespace {

// `perLine` is a number of columns or one of the constants `Layout::kRow` and `Layout::kColumn`.
Object& LinedUp(Parent parent, std::string name, const Place& place, int perLine, float spacing, Vec2 alignment) {
    Object& box = Box(parent, std::move(name), place);
    box.Add<Layout>(perLine, spacing, alignment);
    return box;
}

// The part must already have a `Widget`: the result of the lookup is used unchecked.
float HeightOf(Parent part) {
    return part.object.Get<Widget>()->Size().y;
}

}  // namespace

Object& ScreenCanvas(std::string name, int order) {
    return Object::Create(std::move(name)).Add<Canvas>(order).Owner();
}

Object& WorldCanvas(Parent parent, std::string name, Vec3 localPosition, float unit) {
    Object& canvas = parent.object.AddChild(std::move(name), localPosition);
    // With the default unit of 0.012, a part 100 interface units wide spans 1.2 units in the
    // parent's space.
    canvas.SetLocalScale(Vec3(unit));
    canvas.Add<Canvas>(Order::kWorld, CanvasSpace::World);
    return canvas;
}

Object& Box(Parent parent, std::string name, const Place& place) {
    return Widget::Create(parent.object, std::move(name), place).Owner();
}

Object& Row(Parent parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    return LinedUp(parent, std::move(name), place, Layout::kRow, spacing, alignment);
}

Object& Column(Parent parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    return LinedUp(parent, std::move(name), place, Layout::kColumn, spacing, alignment);
}

Object& Grid(Parent parent, std::string name, const Place& place, int columns, float spacing, Vec2 alignment) {
    return LinedUp(parent, std::move(name), place, columns, spacing, alignment);
}

ScrollView& ScrollArea(Parent parent, std::string name, const Place& place, Axis axis, float length) {
    Widget& window = Widget::Create(parent.object, std::move(name), place);
    window.clips = true;
    auto& view = window.Owner().Add<ScrollView>(axis);
    view.color = kSepia.WithAlpha(0.7f);
    // The content is pinned to the start of the axis, top or left, and `length` is its extent
    // along that axis.
    view.content = Widget::Create(window.Owner(), "content",
                                  axis == Axis::Vertical ? Place::Top(0, length).Pivoted(Anchor::kTop)
                                                         : Place::Left(0, length).Pivoted(Anchor::kLeft));
    return view;
}

ScrollView& ScrollList(Parent parent, std::string name, const Place& place, Axis axis, float spacing, int columns) {
    ScrollView& view = ScrollArea(parent, std::move(name), place, axis);
    const bool vertical = axis == Axis::Vertical;
    auto& layout = view.content->Owner().Add<Layout>(vertical ? columns : Layout::kRow, spacing,
                                                     vertical ? Anchor::kTop : Anchor::kLeft);
    layout.padding = 6;
    // The content fits its children only along the scroll axis, which takes over from the zero
    // length that `ScrollArea` gave it.
    layout.fitsHeight = vertical;
    layout.fitsWidth = !vertical;
    return view;
}

Image& Picture(Parent parent, std::string name, Art art, const Place& place, Image::Fit fit) {
    return Box(parent, std::move(name), place).Add<Image>(art.sprite, fit);
}

Image& Panel(Parent parent, std::string name, Surface surface, const Place& place) {
    Image& panel = Picture(parent, std::move(name), PanelSprite(surface), place);
    panel.Sibling<Widget>()->blocksTouches = true;
    return panel;
}

Image& Shade(Parent parent, std::string name, Color color) {
    Image& shade = Picture(parent, std::move(name), {}, Place::Fill());
    shade.color = color;
    shade.Sibling<Widget>()->blocksTouches = true;
    return shade;
}

Image& Card(Parent parent, std::string name, Hue hue, Art art, const Place& place) {
    // The inner call makes the frame under `name` and the outer one the picture inside it, so a
    // new sprite on the result leaves the frame alone.
    return Picture(Picture(parent, std::move(name), CardSprite(hue), place), "picture", art, Place::Fill(9, 8, 9, 11));
}

Image& Divider(Parent parent, const Place& place) {
    return Picture(parent, "divider", "ui/divider", place);
}

Label& Text(Parent parent, std::string name, const TextStyle& style, const Place& place, std::string_view text) {
    auto& label = Box(parent, std::move(name), place).Add<Label>(style);
    label.SetText(text);
    return label;
}

Label& Caption(Parent parent, std::string key, const TextStyle& style, const Place& place) {
    // `key` is copied here, not moved, because `SetKey` still needs it.
    Label& label = Text(parent, key, style, place);
    label.SetKey(key);
    return label;
}

Label& Ribbon(Parent parent, std::string name, std::string_view key, const Place& place) {
    Image& ribbon = Picture(parent, "ribbon", "ui/ribbon", place);
    // The measures below are for a height of 84: a ribbon 42 high gets a scale of 0.5, so half the
    // title size and side insets of 43.
    const float scale = HeightOf(ribbon) / 84;
    Label& label = Text(ribbon, std::move(name), kTitle.Sized(kTitle.size * scale),
                        Place::Fill(86 * scale, 8 * scale, 86 * scale, 24 * scale));
    label.SetKey(key);
    return label;
}

Label& Badge(Parent parent, std::string name, const Place& place) {
    Image& disc = Picture(parent, std::move(name), "ui/badge", place);
    return Text(disc, "count", kLight.Sized(HeightOf(disc) * 0.6f), Place::Fill(3));
}

BarParts Bar(Parent parent, std::string name, Hue hue, const Place& place) {
    Image& track = Picture(parent, name + "Bar", "ui/bar_track", place);
    const float height = HeightOf(track);
    // A braced list is evaluated from left to right, so the fill is made before the text and the
    // text is drawn on top. At a height of 20 the fill is inset by 3 and the text has size 12.
    return {track.Owner(), Picture(track, name, BarSprite(hue), Place::Fill(height * 0.15f)),
            Text(track, name + "Text", kLight.Sized(height * 0.6f), Place::Fill(height / 2, 0, height / 2, 0))};
}

Label& Counter(Parent parent, std::string name, Art icon, const Place& place) {
    Image& capsule = Picture(parent, name + "Counter", "ui/bar_track", place);
    const float height = HeightOf(capsule);
    // For a capsule 40 high the icon is 52 square, taller than the capsule itself, and the text
    // area starts 42 from the left.
    Picture(capsule, "icon", icon, Place::On(Anchor::kLeft, {height * 0.35f, 0}, Vec2(height * 1.3f)));
    return Text(capsule, std::move(name), kLight.Sized(height * 0.62f).Right(),
                Place::Fill(height * 1.05f, 0, height * 0.42f, 0));
}

}  // namespace vallum::Kit
