/*
 * A tap flips the state and then calls `onChange`, while `SetOn` by itself calls nobody.
 */
#include "engine/ui/Toggle.h"

namespace vallum {

void Toggle::SetOn(bool on) {
    isOn_ = on;
    if (mark) mark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!interactable()) return;
    SetOn(!isOn_);
    onChange(isOn_);
    Button::OnPointerClick(event);
}

}  // namespace vallum
