/*
 * Passes taps on to the callback while the button is interactable, and shows its state through the
 * scale and greying of the widget beside it.
 */
#include "engine/ui/Button.h"

namespace vallum {
namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    if (greysWhenDisabled) Sibling<Widget>()->greyed = !interactable;
    // A button switched off under the finger would otherwise stay shrunk.
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    // A copy, because the callback may replace itself.
    if (interactable_) Callback<>{onClick}();
}

void Button::ShowPressed(bool pressed) {
    const Handle<Widget> widget = Sibling<Widget>();
    if (widget && givesWhenPressed) widget->drawnScale = pressed ? kPressedScale : 1;
}

}  // namespace vallum
