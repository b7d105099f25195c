#pragma once

#include "engine/ui/Button.h"

namespace vallum {

/// A button that switches between on and off.
class Toggle : public Button {
public:
    /// Called when a tap changes it.
    Callback<bool> onChange;
    /// Shown while it is on.
    Handle<Object> mark;

    bool isOn() const { return isOn_; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isOn_ = false;
};

}  // namespace vallum
