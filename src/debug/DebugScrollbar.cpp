/*
 * Converts between the scrollbar's value, the thumb's place and the finger's position, with both
 * places measured upwards from the track's centre.
 */
#include "debug/DebugScrollbar.h"

namespace vallum {

float DebugScrollbar::Travel() const {
    return Sibling<Widget>()->Size().y - thumb->Size().y;
}

void DebugScrollbar::SetValue(float value) {
    value_ = Clamp01(value);
    // With a track of 200 and a thumb of 40, Travel is 160, so value 0.25 puts the thumb 40 above
    // the centre.
    thumb->SetAnchoredPosition({0, (0.5f - value_) * Travel()});
    onValueChanged();
}

void DebugScrollbar::OnDrag(const PointerEvent& event) {
    SetValue(0.5f - Sibling<Widget>()->FromScreen(event.position).y / Travel());
}

}  // namespace vallum
