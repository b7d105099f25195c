/*
 * Builds a framed window and, on top of it, a dialog with a message and choices. Window puts a
 * canvas and a shade on the caller's root and hangs the parchment frame there. Dialog calls Window
 * first and then fills only the body that comes back. Both return handles to their parts, so that
 * callers can go on filling or moving them.
 */
#include "content/kit/Kit.h"

namespace vallum::Kit {

WindowParts Window(Object& root, const WindowPlan& plan) {
    root.Add<Canvas>(plan.order);
    // A large window leaves only scraps of the screen's bars in view, so it hides them better.
    constexpr float kLargeWidth = 1100;
    Image& shade = Shade(root, "shade", plan.size.x >= kLargeWidth ? kShade.WithAlpha(0.78f) : kShade);

    Object& frame = Box(root, "frame", Place::Centered({0, -16}, plan.size));
    PopIn(frame);
    Picture(frame, "shadow", "ui/shadow", Place::Fill(-28, -18, -28, -38)).color = Color::White().WithAlpha(0.55f);
    Picture(frame, "parchment", "ui/window", Place::Fill()).Sibling<Widget>()->blocksTouches = true;
    for (const Place& place : {Place::Top(19, 11, 46), Place::Bottom(19, 11, 46)}) {
        Picture(frame, "meander", "ui/meander", place, Image::Fit::Tiled).color = kSepia.WithAlpha(0.28f);
    }
    Object& body = Box(frame, "body", Place::Fill(34, 58, 34, 34));

    // The ribbon is 130 narrower than the window, within limits: a width of 700 gives 570 and is
    // cut to 560, a width of 400 gives 270 and is raised to 300.
    const float ribbonWidth = Clamp(plan.size.x - 130, 300, 560);
    Label& title = Ribbon(frame, "title", plan.title, Place::On(Anchor::kTop, {0, -8}, {ribbonWidth, 84}));
    // Stays empty when the plan has no onClose, so callers must expect a window without a close
    // button.
    Handle<Button> close;
    if (plan.onClose) {
        close = CloseButton(frame, plan.closeName, Place::On(Anchor::kTopRight, {-14, -14}, {68, 68}), plan.onClose);
    }
    return {shade, frame, body, title, close};
}

DialogParts Dialog(Object& root, const DialogPlan& plan) {
    constexpr float kPictureSize = 150, kButtonRow = 84;
    // The same 84 is added to the window and kept free below the upper box. A dialog is 374 high
    // with choices and 290 without, and the message has equal room in both.
    const float buttonRow = plan.choices.empty() ? 0 : kButtonRow;
    const WindowParts window = Window(root, {.title = plan.title, .size{700, 290 + buttonRow}, .order = plan.order});
    Object& upper = Box(window.body, "upper", Place::Fill(14, 0, 14, buttonRow));

    Handle<Image> picture;
    if (plan.picture.sprite) picture = Picture(upper, "picture", plan.picture, Place::Left(0, kPictureSize));
    Label& message = Text(upper, "message", kBody.Sized(27), Place::Fill(picture ? kPictureSize + 20 : 0, 4, 0, 4));
    message.SetKey(plan.message);

    Object& row = Row(window.body, "choices", Place::Bottom(6, 70), 24);
    // Three buttons of 190 with two gaps of 24 take 618 and fit the body, which is 700 - 68 = 632
    // wide; at 260 each they would take 828.
    const Place place = Place::Sized(plan.choices.Count() > 2 ? 190 : 260, 70);
    List<Handle<Button>> buttons;
    for (const Choice& choice : plan.choices) {
        buttons.push_back(TextButton(row, choice.name, choice.hue, choice.key, place, choice.click));
    }
    return {window, message, picture, buttons};
}

}  // namespace vallum::Kit
