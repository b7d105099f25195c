#pragma once

#include "engine/ui/Button.h"

namespace vallum {

/// Beside a button, dims a white label and an icon while the button is held down or not interactable.
class FadeButtonChild : public Behaviour, public PointerHandler {
public:
    Handle<Label> child;
    Handle<Image> childImage;
    Color off = Color::Bytes(156, 156, 156);

    void SetFade() { Paint(off); }
    void SetNormal() { Paint(Color::White()); }

    void OnCreate() override { myButton = Sibling<Button>(); }
    void OnFrame() override { pressed || !myButton->interactable() ? SetFade() : SetNormal(); }
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }

private:
    void Paint(Color color) {
        if (child) child->color = color;
        if (childImage) childImage->color = color;
    }

    bool pressed = false;
    Handle<Button> myButton;
};

}  // namespace vallum
