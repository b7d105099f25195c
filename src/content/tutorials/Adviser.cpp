/*
 * Builds the adviser's speeches and requests under a given root, and the arrows, glows and markers
 * that point at things. Speeches and requests both start from AddScroll, which gives the parchment
 * and portrait, and then lay their text on it. A marker is an empty box that a Marker component
 * moves over a named widget after the frame, so whatever hangs under the box follows along. Canvas
 * orders decide what covers what: markers lie at kOverLifted, and the words of a shaded request
 * one above.
 */
#include "content/tutorials/Adviser.h"

#include "framework/CanvasFrontlineUtil.h"
#include "interface/SimpleAnimations.h"

namespace vallum::Adviser {
namespace {

/// His words and marks lie over what is lifted, and under the pause window.
constexpr int kOverLifted = CanvasFrontlineUtil::kFrontOrder + 10;
// Shared by the flat shade and the pieces of the spotlight, so that both kinds of request darken
// alike.
constexpr Color kVeil = Kit::kShade.WithAlpha(0.45f);

// Looks its target up by name, so it can be made before that widget exists. While none is found,
// it stays invisible.
class Marker : public Behaviour {
public:
    explicit Marker(std::string widgetName) : widgetName_(std::move(widgetName)) {}

    void OnAfterFrame() override {
        // A target that was destroyed or switched off is looked up again, which also lets the
        // marker move on to a rebuilt widget of the same name.
        if (!target_ || !target_->Active()) target_ = Object::Find(widgetName_);
        Widget& own = *Sibling<Widget>();
        own.alpha = target_ ? 1 : 0;
        if (!target_) return;
        const Rect rect = target_->Get<Widget>()->ScreenRect();
        // The rect is in screen pixels and a size delta in canvas units, hence the division.
        own.SetSizeDelta(rect.Size() / Canvas::PixelsPerUnit());
        Owner().SetPosition({rect.Center(), 0});
    }

private:
    std::string widgetName_;
    Handle<Object> target_;
};

/// A parchment with the adviser leaning over its left end.
Object& AddScroll(Object& parent, const Place& place, float portraitHeight) {
    Object& scroll = Kit::Box(parent, "adviser", place);
    Kit::PopIn(scroll);
    Kit::Picture(scroll, "shadow", "ui/shadow", Place::Fill(-28, -18, -28, -38)).color =
        Color::White().WithAlpha(0.55f);
    Kit::Picture(scroll, "parchment", "ui/window", Place::Fill());
    // The width is 5/6 of the height, and a caller's text must start to the right of it: a
    // request's portrait is 210 tall and 175 wide, and its text starts at 190.
    Kit::Picture(scroll, "portrait", "people/adviser",
                 Place::At(Anchor::kBottomLeft, {8, 13}, Vec2(5.0f / 6, 1) * portraitHeight));
    return scroll;
}

}  // namespace

void BuildSpeech(Object& root, const Speech& speech, std::string buttonName, Callback<> click) {
    root.Add<Canvas>(Kit::Order::kTutorial);
    Kit::Shade(root);
    Object& scroll = AddScroll(root, Place::Centered({0, -60}, {980, 330}), 400);

    Object& body = Kit::Box(scroll, "body", Place::Fill(340, 28, 40, 30));
    Kit::Caption(body, speech.key + "_title", Kit::kHeading.Sized(36).Colored(Kit::kCrimson), Place::Top(0, 48));
    Kit::Divider(body, Place::Top(50, 14, 90));
    // With a picture, the text gives up 150 units on its right and the picture takes 142 of them;
    // without one, the text runs the full width.
    const float pictureWidth = speech.picture.sprite ? 150 : 0;
    if (speech.picture.sprite) {
        Kit::Picture(body, "picture", speech.picture, Place::At(Anchor::kTopRight, {6, -62}, Vec2(pictureWidth - 8)));
    }
    Kit::Caption(body, speech.key, Kit::kBody.Sized(27), Place::Fill(0, 68, pictureWidth, 76));
    Kit::TextButton(body, std::move(buttonName), Kit::Hue::Green, "TUTORIAL/continue",
                    Place::At(Anchor::kBottom, {0, 0}, {260, 68}), std::move(click));
}

UIWindowTutorial& BuildSpeechPopup(Object& root, const Speech& speech) {
    auto& popup = root.Add<UIWindowTutorial>();
    popup.freezeGame = speech.freezesGame;
    BuildSpeech(root, speech, "ButtonPressCloseWindow", {&popup, &UIWindowTutorial::ButtonPressCloseWindow});
    return popup;
}

void BuildRequestPopup(Object& root, const Request& request) {
    const bool shaded = request.veil != Veil::None;
    root.Add<UIWindowTutorial>().freezeGame = request.freezesGame;
    // Without a veil the popup sits one below the ordinary popups, so that those can open on top
    // of it.
    root.Add<Canvas>(shaded ? Kit::Order::kTutorial : Kit::Order::kPopup - 1);
    if (shaded) Kit::Shade(root, "shade", request.veil == Veil::Shade ? kVeil : Color::Clear());

    Object& scroll = AddScroll(root, Place::At(request.anchor, request.offset, {620, 160}), 210);
    // Markers lie at kOverLifted, so the words go one higher, or an arrow could cover them.
    if (shaded) scroll.Add<Canvas>(kOverLifted + 1);
    Kit::Caption(scroll, request.key, Kit::kBody.Sized(26), Place::Fill(190, 22, 30, 24));
}

Image& AddArrow(Kit::Parent target, Vec2 side) {
    constexpr float kSize = 76;
    // Turns a side given in 0..1 into a direction from the centre: (1, 0.5) gives (1, 0), and
    // (0.5, 1) gives (0, 1).
    const Vec2 outward = 2.0f * side - 1.0f;
    Object& holder = Kit::Box(target, "pointer", Place::On(side, outward * kSize * 0.42f, Vec2(kSize)));
    Image& arrow = Kit::Picture(holder, "arrow", "icons/pointer_arrow", Place::Fill());
    // The picture is left unturned for the top side, where the angle is 0. On the right side,
    // outward (1, 0) gives atan2(-1, 0), which is -90 degrees.
    arrow.Owner().SetLocalRotation(AngleAxis(std::atan2(-outward.x, outward.y) * kRadToDeg, kForward));
    auto& bounce = arrow.Owner().Add<ArrowAnimation>();
    bounce.movePlusVector = {outward * 16.0f, 0};
    bounce.moveTime = 0.4f;
    bounce.moveEase = Ease::OutSine;
    return arrow;
}

Image& AddGlow(Kit::Parent target, Vec2 arrowSide, Kit::Outline outline) {
    Image& glow = Kit::Glow(target, "tutorialGlow", outline);
    AddArrow(glow, arrowSide);
    return glow;
}

void AddSpotlight(Object& marker) {
    constexpr float kWidth = 380, kFar = 4000;
    Image& light = Kit::Picture(marker, "spotlight", "ui/spotlight", Place::Sized(kWidth, kWidth));
    light.color = kVeil;
    for (const float side : {-1.0f, 1.0f}) {
        // The strips begin where the light ends: 2190 - 2000 = 190, half of 380. The side strips
        // also cover the corners, and the upper and lower ones are only as wide as the light, so
        // no two translucent pieces overlap and darken a place twice.
        const float away = side * (kWidth + kFar) / 2;
        Kit::Picture(light, "dark", {}, Place::Centered({away, 0}, {kFar, kWidth + 2 * kFar})).color = kVeil;
        Kit::Picture(light, "dark", {}, Place::Centered({0, away}, {kWidth, kFar})).color = kVeil;
    }
}

Object& AddMarker(Object& popup, std::string widgetName) {
    Object& marker = Kit::Box(popup, "marker", Place::Sized(0, 0));
    // Hidden until Marker has found its target and measured it; before that the box has no size or
    // place worth showing.
    marker.Get<Widget>()->alpha = 0;
    marker.Add<Canvas>(kOverLifted);
    marker.Add<Marker>(std::move(widgetName));
    return marker;
}

}  // namespace vallum::Adviser
