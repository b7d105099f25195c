#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace vallum {

/// An upright track whose thumb follows the finger. Its value runs from 0 at the top to 1 at the bottom.
class DebugScrollbar : public Behaviour, public PointerHandler, public DragHandler {
public:
    /// Centred in the track.
    Handle<Widget> thumb;
    Callback<> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);

    void OnStart() override { SetValue(value_); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float Travel() const;

    float value_ = 1;
};

}  // namespace vallum
