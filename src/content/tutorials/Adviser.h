#pragma once

#include "content/kit/Kit.h"
#include "tutorials/UIWindowTutorial.h"

/// The old man who teaches the game, and the marks with which he points.
namespace vallum::Adviser {

/// Something that he says before the player may go on.
struct Speech {
    /// The key of the text; with "_title" behind it, that of the heading.
    std::string key;
    Kit::Art picture;
    bool freezesGame = false;
};
/// Fills `root` with a modal speech whose button, named `buttonName`, calls `click`.
void BuildSpeech(Object& root, const Speech& speech, std::string buttonName, Callback<> click);
/// The same as a tutorial popup that closes itself.
UIWindowTutorial& BuildSpeechPopup(Object& root, const Speech& speech);

/// What lies between a request and the game.
enum class Veil {
    /// Nothing: the game can be played around it, and unlock popups open over it.
    None,
    /// A shade that takes every touch but those on what is lifted.
    Shade,
    /// The same for something in the scene, which cannot be drawn over a shade: the popup brings a spotlight instead.
    Clear,
};
/// Something that he asks the player to do. It has no button, and goes when the thing is done.
struct Request {
    std::string key;
    /// Where he stands, clear of what is to be pressed.
    Vec2 anchor = Anchor::kCenter;
    Vec2 offset{0};
    Veil veil = Veil::Shade;
    bool freezesGame = false;
};
void BuildRequestPopup(Object& root, const Request& request);

/// A bouncing arrow at that side of its parent, which points at the parent.
Image& AddArrow(Kit::Parent target, Vec2 side);
/// A hidden halo with an arrow, for a tutorial to light.
Image& AddGlow(Kit::Parent target, Vec2 arrowSide, Kit::Outline outline = Kit::Outline::Square);
/// Darkens the screen around a marker.
void AddSpotlight(Object& marker);
/// A box in a popup that lies wherever the shown widget of that name does.
Object& AddMarker(Object& popup, std::string widgetName);

}  // namespace vallum::Adviser
