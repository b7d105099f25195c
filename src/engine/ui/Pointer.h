#pragma once

#include "engine/core/Math.h"

namespace vallum {

/// A finger or the wheel on a widget. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    float wheel = 0;
};

/// A behaviour that also derives from this hears of the fingers on its object and on what lies below that.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger was lifted, anywhere, or was taken over by a drag further up the tree.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger slid off while still down.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger is lifted on the object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether a tap would do anything now.
    virtual bool AcceptsTaps() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// The same for fingers that move, and for the wheel.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace vallum
