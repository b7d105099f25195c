#pragma once

#include "content/kit/Style.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

/// The parts that every screen and window is built from. Each function adds one part to a parent (an object, or any
/// part made before) and returns it. What comes later is drawn on top. Places are in interface units, y up.
///
///     void BuildForge(Object& root) {
///         auto& forge = root.Add<Forge>();
///         auto window = Kit::Window(root, {.title = "FORGE/title", .size{720, 440}, .onClose{&forge, &Forge::Close}});
///
///         auto& row = Kit::Panel(window.body, "sword", Kit::Surface::Light, Place::Top(0, 110));
///         Kit::Card(row, "picture", Kit::Hue::Red, "icons/attack", Place::At(Anchor::kLeft, {10, 0}, {90, 90}));
///         Kit::Caption(row, "FORGE/sword", Kit::kHeading.Left(), Place::Fill(120, 10, 220, 60));
///         forge.progress = Kit::Bar(row, "progress", Kit::Hue::Blue, Place::Fill(120, 58, 220, 18)).fill;
///         forge.buyButton = Kit::PriceButton(row, "buyButton", Kit::Currency::Gold,
///                                            Place::At(Anchor::kRight, {-12, 0}, {190, 66}), {&forge, &Forge::Buy});
///         forge.priceText = forge.buyButton->label;
///
///         forge.hint = Kit::Text(window.body, "hint", Kit::kBody, Place::Bottom(0, 80));
///     }
///
/// Buttons play no sound by themselves: the operation that they call does.
namespace vallum::Kit {

/// What a part is added to: an object, or the object of a behaviour.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(const Behaviour& sibling) : object(sibling.Owner()) {}
    template <class T>
    Parent(const Handle<T>& handle) : Parent(*handle) {}

    Object& object;
};

/// A sprite or its path.
struct Art {
    Art() = default;
    Art(Sprite picture) : sprite(picture) {}
    Art(const char* path) : sprite(path) {}
    Art(const std::string& path) : sprite(path) {}

    Sprite sprite;
};

// Canvases and boxes. The root of a template that goes into another canvas takes `Widget::Put(root, place)` instead.

/// A new screen canvas at the top of the scene.
Object& ScreenCanvas(std::string name, int order);
/// A canvas that stands in the scene and faces the camera; `unit` is the length of an interface unit there.
Object& WorldCanvas(Parent parent, std::string name, Vec3 localPosition, float unit = 0.012f);
/// An empty rectangle that holds other parts.
Object& Box(Parent parent, std::string name, const Place& place = Place::Fill());
/// Boxes that line up their shown children, which are placed with `Place::Sized`.
Object& Row(Parent parent, std::string name, const Place& place, float spacing, Vec2 alignment = Anchor::kCenter);
Object& Column(Parent parent, std::string name, const Place& place, float spacing, Vec2 alignment = Anchor::kTop);
Object& Grid(Parent parent, std::string name, const Place& place, int columns, float spacing,
             Vec2 alignment = Anchor::kCenter);
/// A view on an empty `content` of that length, in which the caller places the children.
ScrollView& ScrollArea(Parent parent, std::string name, const Place& place, Axis axis, float length = 0);
/// A view whose `content` lines up its children and grows with them; a vertical one may have several columns.
ScrollView& ScrollList(Parent parent, std::string name, const Place& place, Axis axis, float spacing, int columns = 1);

// Pictures and texts.

Image& Picture(Parent parent, std::string name, Art art, const Place& place, Image::Fit fit = Image::Fit::Contain);
/// A plate that stops touches.
Image& Panel(Parent parent, std::string name, Surface surface, const Place& place);
/// Darkens all behind it and takes every touch.
Image& Shade(Parent parent, std::string name = "shade", Color color = kShade);
/// A picture in a gold frame. Returns the picture; the frame is its parent, named `name`.
Image& Card(Parent parent, std::string name, Hue hue, Art art, const Place& place);
Image& Divider(Parent parent, const Place& place);
/// A label for the rules to fill.
Label& Text(Parent parent, std::string name, const TextStyle& style, const Place& place, std::string_view text = "");
/// A label that shows the translation of `key`, and is named after it.
Label& Caption(Parent parent, std::string key, const TextStyle& style, const Place& place);
/// A crimson ribbon, 84 high at its best, with the translation of `key`.
Label& Ribbon(Parent parent, std::string name, std::string_view key, const Place& place);
/// A red disc for a count. Returns its label; the disc is its parent, named `name`.
Label& Badge(Parent parent, std::string name, const Place& place);

struct BarParts {
    Object& root;
    Image& fill;
    /// Empty at first.
    Label& label;
};
/// `name` goes to the fill.
BarParts Bar(Parent parent, std::string name, Hue hue, const Place& place);
/// A dark capsule with an icon over its left end. Returns its label, which takes `name`.
Label& Counter(Parent parent, std::string name, Art icon, const Place& place);

// Buttons: 56 to 72 high is a good size. Their parts are `face`, `label` and `icon`.

/// With the translation of `key` (empty: the rules fill the label) and, if given, an icon at its left.
Button& TextButton(Parent parent, std::string name, Hue hue, std::string_view key, const Place& place, Callback<> click,
                   Art icon = {});
Button& IconButton(Parent parent, std::string name, Hue hue, Art icon, const Place& place, Callback<> click);
Button& RoundButton(Parent parent, std::string name, Hue hue, Art icon, const Place& place, Callback<> click);
Button& CardButton(Parent parent, std::string name, Hue hue, Art picture, const Place& place, Callback<> click);
/// Nothing but a picture, as its `face`; without one, an unseen area to tap.
Button& PictureButton(Parent parent, std::string name, Art picture, const Place& place, Callback<> click);
enum class Currency { Gold, Gems, Experience };
Button& PriceButton(Parent parent, std::string name, Currency currency, const Place& place, Callback<> click);
Button& CloseButton(Parent parent, std::string name, const Place& place, Callback<> click);
/// Not selected at first: set `face->sprite` from `TabSprite`.
Button& Tab(Parent parent, std::string name, std::string_view key, const Place& place, Callback<> click, Art icon = {});
/// A box to tick with a plain text beside it.
Toggle& Checkbox(Parent parent, std::string name, std::string_view text, const TextStyle& style, const Place& place);
InputField& TextField(Parent parent, std::string name, const Place& place);

// Effects, all on unscaled time.

enum class Outline { Square, Round };
/// A golden halo around the parent, hidden at first. It stands still unless it is given to `Blink`.
Image& Glow(Parent parent, std::string name, Outline outline = Outline::Square);
/// A slowly turning sunburst, to go behind a prize.
Image& Rays(Parent parent, const Place& place, Color color = kGold.WithAlpha(0.55f));
/// Lets a part fade out and in, or swell and shrink, for as long as it is shown.
void Blink(Parent part);
void Pulse(Parent part, float scale = 1.08f);
/// Lets a part pop up whenever it is shown.
void PopIn(Parent part);

// Windows.

struct WindowPlan {
    /// A translation key; empty if the rules fill the title.
    std::string title;
    /// Of the frame; at most 1200 by 640.
    Vec2 size{720, 440};
    int order = Order::kWindow;
    /// Without it the window has no close button.
    Callback<> onClose;
    std::string closeName = "closeButton";
};
struct WindowParts {
    Image& shade;
    Object& frame;
    /// The room on the parchment: the frame less 34 at the sides and the bottom, and 58 at the top.
    Object& body;
    Label& title;
    Handle<Button> close;
};
/// Makes `root` a modal window: a canvas with a shade, a parchment, a ribbon and a close button, which pops up whenever
/// it is shown.
WindowParts Window(Object& root, const WindowPlan& plan);

struct Choice {
    std::string name;
    Hue hue;
    std::string key;
    Callback<> click;
};
struct DialogPlan {
    std::string title;
    /// A translation key; empty if the rules fill the message.
    std::string message;
    Art picture;
    List<Choice> choices;
    int order = Order::kPopup;
};
struct DialogParts {
    WindowParts window;
    Label& message;
    Handle<Image> picture;
    List<Handle<Button>> buttons;
};
/// Makes `root` a small window with a picture, a message and a row of buttons.
DialogParts Dialog(Object& root, const DialogPlan& plan);

}  // namespace vallum::Kit
