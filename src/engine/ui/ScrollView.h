#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace vallum {

enum class Axis { Horizontal, Vertical };

/// A clipping window on a larger `content`, which fingers and the wheel move along one axis. It glides on after a swipe
/// and springs back from its ends. Its own graphic is the thumb, in `color`, which shows where the view stands.
///
/// The content is a child anchored and pivoted at the top (vertical) or at the left (horizontal).
class ScrollView : public Graphic, public DragHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    Handle<Widget> content;
    /// Called whenever the content has moved.
    Callback<> onScroll;

    /// How far it has scrolled from the top or the left, from 0 to 1.
    float progress() const;
    void SetProgress(float progress);
    /// Brings something of the content as near to the middle as it can get.
    void ScrollTo(const Object& target);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;
    void Paint(Painter& painter, const Rect& area, Color tint) const override;

private:
    /// The part of a movement of the content that scrolls towards the end.
    float Along(Vec2 movement) const { return axis_ == Axis::Vertical ? movement.y : -movement.x; }
    float Offset() const { return Along(content->AnchoredPosition()); }
    void SetOffset(float offset);
    float Range() const;

    Axis axis_;
    bool dragging_ = false;
    float velocity_ = 0;
    float previousOffset_ = 0;
};

}  // namespace vallum
