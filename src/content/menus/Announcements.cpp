/*
 * Lays out one announcement popup and registers it under two paths, the castle unlock popup's and
 * that of an unlocked power. BuildAnnouncement sets no title, picture, name or description itself
 * but stores their widgets in UIUnlockPopupGeneric, through which they can be filled.
 */
#include "content/kit/Kit.h"
#include "content/menus/ShellWindows.h"
#include "menus/UICastleUnlockPopups.h"

namespace vallum {
namespace {

void BuildAnnouncement(Object& root) {
    auto& popup = root.Add<UIUnlockPopupGeneric>();
    const auto window = Kit::Window(root, {.size{640, 560}, .order = Kit::Order::kPopup});
    popup.title = window.title;

    Kit::Rays(window.body, Place::On(Anchor::kTop, {0, -118}, {330, 330}), Kit::kGold.WithAlpha(0.8f));
    popup.image = Kit::Picture(window.body, "image", {}, Place::At(Anchor::kTop, {0, -8}, {220, 220}));
    popup.nameText =
        Kit::Text(window.body, "nameText", Kit::kHeading.Sized(34).Colored(Kit::kCrimson), Place::Top(236, 44));
    Kit::Divider(window.body, Place::Top(280, 14));
    popup.description = Kit::Text(window.body, "description", Kit::kBody, Place::Top(296, 90, 16));
    // The button is built with an empty callback, so its action has to be attached through
    // popup.accept.
    popup.accept = Kit::TextButton(window.body, "accept", Kit::Hue::Green, "NORMAL/continue",
                                   Place::At(Anchor::kBottom, {0, 4}, {260, 70}), {});
}

}  // namespace

void RegisterAnnouncements() {
    Template::Register(UICastleUnlockPopups::POPUP_UNLOCK_PREFAB, BuildAnnouncement);
    Template::Register("UI/CanvasUnlockedPower", BuildAnnouncement);
}

}  // namespace vallum
