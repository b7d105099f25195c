/*
 * Scrolls by moving `content`, whose anchored position is the only record of the offset: 0 at the
 * start, growing to `Range` at the end. Drags move it directly while `OnFrame` measures their
 * speed; after the release `OnFrame` uses that speed to glide, or springs back from beyond an end.
 * `content` must be set before progress is read or set, or a drag begins.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Survey.h"

namespace vallum {
namespace {

constexpr float kWheelStep = 90;
/// The share of its speed that a glide, and of its overshoot that a spring, keeps after a second.
constexpr float kGlideKept = 0.05f;
constexpr float kOvershootKept = 1e-5f;
constexpr float kRestingSpeed = 8;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOvershootGive = 0.35f;
constexpr float kThumbWidth = 5;

}  // namespace

float ScrollView::Range() const {
    const int axis = axis_ == Axis::Vertical ? 1 : 0;
    return std::max(content->Size()[axis] - AreaOf(Owner()).Size()[axis], 0.0f);
}

void ScrollView::SetOffset(float offset) {
    // Without a real change `onScroll` stays silent, so a view at rest does not call it in every
    // frame.
    if (offset == Offset()) return;
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(axis_ == Axis::Vertical ? Vec2(position.x, offset) : Vec2(-offset, position.y));
    onScroll();
}

float ScrollView::progress() const {
    return InverseLerp(0, Range(), Offset());
}

void ScrollView::SetProgress(float progress) {
    // `Range` depends on sizes that may be stale, for instance just after the content was filled.
    Interface::LayOut();
    velocity_ = 0;
    SetOffset(Lerp(0, Range(), progress));
}

void ScrollView::ScrollTo(const Object& target) {
    Interface::LayOut();
    // How far the content must move to bring the target to the middle. In a vertical view, a
    // target 300 below the middle adds 300 to the offset.
    const Vec2 toMiddle = AreaOf(Owner()).Center() - Vec2(Owner().ToLocal(target.Position()));
    SetProgress(InverseLerp(0, Range(), Offset() + Along(toMiddle)));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
    previousOffset_ = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // `OnDisable` ends the drag, so later moves of the same finger are ignored until a new drag
    // begins.
    if (!dragging_) return;
    const Spot spot = Locate(Owner());
    // Both points are converted, so the step is in the view's own units whatever its scale.
    const float step = Along(spot.FromScreen(event.position) - spot.FromScreen(event.position - event.delta));
    const float next = Offset() + step;
    // Beyond an end the whole step is damped: from offset 0, a step of -20 leads to -7.
    SetOffset(next < 0 || next > Range() ? Offset() + step * kOvershootGive : next);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    SetProgress(InverseLerp(0, Range(), Offset() - event.wheel * kWheelStep));
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    const float offset = Offset();
    if (dragging_) {
        // Averages the old speed with that of this frame: from rest, 10 units in 0.02 seconds give
        // 250 and not 500. A finger held still halves the speed in each frame, so letting go then
        // hardly glides.
        velocity_ = Lerp(velocity_, (offset - std::exchange(previousOffset_, offset)) / seconds, 0.5f);
        return;
    }
    if (offset == 0 && velocity_ == 0) return;

    const float inside = Clamp(offset, 0, Range());
    if (const float overshoot = offset - inside; overshoot != 0) {
        velocity_ = 0;
        // Raising to the elapsed seconds makes the spring independent of the frame rate. An
        // overshoot of 100 is about 83 after a sixtieth of a second, and below 1 it snaps to the
        // end. Content that has shrunk is pulled back in the same way.
        SetOffset(std::abs(overshoot) < 1 ? inside : inside + overshoot * std::pow(kOvershootKept, seconds));
    } else {
        velocity_ = std::abs(velocity_) < kRestingSpeed ? 0 : velocity_ * std::pow(kGlideKept, seconds);
        SetOffset(offset + velocity_ * seconds);
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::Paint(Painter& painter, const Rect& area, Color tint) const {
    if (!content || Range() < 1) return;
    const bool vertical = axis_ == Axis::Vertical;
    const float view = vertical ? area.Height() : area.Width();
    // The thumb takes the share of the view that the view takes of the content: 400 of 1000 gives
    // a length of 160.
    const float length = view * view / (view + Range());
    const float start = (view - length) * progress();
    // With y up, a vertical thumb is measured down from the upper edge.
    const Vec2 corner =
        vertical ? Vec2(area.max.x - kThumbWidth, area.max.y - start - length) : Vec2(area.min.x + start, area.min.y);
    painter.Fill({corner, corner + (vertical ? Vec2(kThumbWidth, length) : Vec2(length, kThumbWidth))}, tint);
}

}  // namespace vallum
