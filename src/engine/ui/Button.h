#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace vallum {

/// A widget to tap. It gives under the finger, and turns grey with all on it while it is not interactable.
class Button : public Behaviour, public PointerHandler {
public:
    explicit Button(Callback<> click = {}) : onClick(std::move(click)) {}

    Callback<> onClick;
    /// Its parts, where it has them.
    Handle<Image> face;
    Handle<Image> icon;
    Handle<Label> label;
    /// Off for a button whose owner shows these states in a way of its own.
    bool givesWhenPressed = true;
    bool greysWhenDisabled = true;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override { ShowPressed(interactable_); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerExit(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return interactable_; }
    void OnDisable() override { ShowPressed(false); }

private:
    void ShowPressed(bool pressed);

    bool interactable_ = true;
};

}  // namespace vallum
