/*
 * Turns the touches of a frame into callbacks on the handlers under them. A finger that lands on a
 * widget gets a `Press`, which remembers the nearest pointer handler and the nearest drag handler,
 * often two different objects, until the finger is lifted. `Move` decides when the press becomes a
 * drag, and `End` whether it was a click. The wheel needs no press and goes straight to the drag
 * handler under the pointer.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Survey.h"

namespace vallum::Interface {
namespace {

/// In interface units.
constexpr float kDragThreshold = 12;

/// A finger that came down on a widget.
struct Press {
    int finger;
    Vec2 start;
    Handle<Object> pressed;
    Handle<Object> draggable;
    bool dragging = false;
    bool inside = true;
    bool over = false;
};

List<Press> presses;
Clicks clicks;

// A callback may change the tree or the list of behaviours, so the target and the count are read
// again at every step.
template <class Handler>
void Send(const Handle<Object>& target, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (int i = 0; target && i < target->Behaviours().Count(); ++i) {
        Behaviour* behaviour = target->Behaviours()[i].get();
        auto* handler = behaviour->Running() ? dynamic_cast<Handler*>(behaviour) : nullptr;
        if (handler) Guarded([&] { (handler->*callback)(event); });
    }
}

Object* HitAt(Vec2 point) {
    return TopHit(Survey(SurveyFor::Touches), point);
}

// A hit on a child without a handler of its own counts as well, but not one on something else that
// covers the object.
bool IsOnPressed(const Press& press, Vec2 point) {
    return press.pressed && NearestWith<PointerHandler>(HitAt(point)) == press.pressed;
}

void Begin(const Touch& touch) {
    Object* hit = HitAt(touch.position);
    if (!hit) return;
    // Either handle may be null, as for a widget that only blocks touches. The press is kept all
    // the same, so that `HoldsFinger` reports the finger.
    presses.push_back({touch.finger, touch.position, NearestWith<PointerHandler>(hit), NearestWith<DragHandler>(hit)});
    Send(presses.back().pressed, &PointerHandler::OnPointerDown, {touch.position, Vec2(0), touch.position});
}

void Move(Press& press, const PointerEvent& event) {
    // The threshold grows with the screen: at 1.5 pixels per unit, the finger must move more than
    // 18 pixels.
    const bool farEnough = glm::distance(event.position, press.start) > kDragThreshold * Canvas::PixelsPerUnit();
    if (press.draggable && !press.dragging && farEnough) {
        press.dragging = true;
        // A button in a scroll view loses the finger here. With its handle cleared, it gets no
        // exit, second release or click later. If one object handles both, it keeps the handle and
        // hears `OnPointerUp` in `End`.
        if (press.pressed != press.draggable) {
            Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
        Send(press.draggable, &DragHandler::OnBeginDrag, event);
    }
    if (press.dragging) Send(press.draggable, &DragHandler::OnDrag, event);

    const bool wasInside = std::exchange(press.inside, IsOnPressed(press, event.position));
    if (wasInside && !press.inside) Send(press.pressed, &PointerHandler::OnPointerExit, event);
}

void End(Press& press, const PointerEvent& event, bool canceled) {
    press.over = true;
    // Decided before `OnPointerUp` is sent, as that callback may move or hide widgets.
    const bool clicked = !canceled && !press.dragging && IsOnPressed(press, event.position);
    Send(press.pressed, &PointerHandler::OnPointerUp, event);
    if (clicked) {
        const PointerHandler* handler = HandlerOn<PointerHandler>(*press.pressed);
        // `AcceptsTaps` only governs the count; the click itself is sent either way.
        if (handler && handler->AcceptsTaps()) clicks = {clicks.count + 1, press.pressed->name};
        Send(press.pressed, &PointerHandler::OnPointerClick, event);
    }
    if (press.dragging) Send(press.draggable, &DragHandler::OnEndDrag, event);
}

}  // namespace

const Clicks& ClicksSoFar() {
    return clicks;
}

bool HoldsFinger(int finger) {
    return std::ranges::count(presses, finger, &Press::finger) > 0;
}

void DispatchPointers() {
    // Finished presses stay until the next dispatch, which is why `HoldsFinger` still answers in
    // the frame of the release.
    std::erase_if(presses, [](const Press& press) { return press.over; });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (const auto press = std::ranges::find(presses, touch.finger, &Press::finger);
                   press != presses.end()) {
            const PointerEvent event{touch.position, touch.delta, press->start};
            // The last movement comes before the release, so it can still start a drag and rule
            // out the click.
            if (touch.delta != Vec2(0)) Move(*press, event);
            if (touch.IsOver()) End(*press, event, touch.phase == TouchPhase::Canceled);
        }
    }
    if (Input::Wheel() != 0) {
        const Vec2 point = Input::PointerPosition();
        Send(NearestWith<DragHandler>(HitAt(point)), &DragHandler::OnScroll, {point, Vec2(0), point, Input::Wheel()});
    }
}

}  // namespace vallum::Interface
