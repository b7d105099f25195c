/*
 * Flattens the canvases into a list of spots, from back to front, each with its place on the
 * screen and what it inherits from above: opacity, greying, clipping and order. `RootSpot` starts
 * a canvas and `ChildSpot` derives a child from its parent's spot; `Collect` does so for a whole
 * branch, `Locate` for a single object. Drawing goes through the list forwards, while `TopHit`
 * searches it backwards.
 */
#include "engine/ui/Survey.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"

namespace vallum {
namespace {

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

// The origin is the pivot: 200 by 100 with a centred pivot spans -100 to 100 and -50 to 50. An
// object without a widget takes its parent's size.
Rect AreaWithin(const Widget* widget, Vec2 parentSize) {
    if (!widget) return Rect::Around(Vec2(0), parentSize);
    const Vec2 size = widget->SizeWithin(parentSize);
    return {-widget->Pivot() * size, (1.0f - widget->Pivot()) * size};
}

// The turned axes are flattened by dropping their depth, so a turn of 60 degrees about the
// vertical axis halves the width.
Affine LocalPose(const Object& object) {
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
            Vec2(object.Origin() + object.LocalPosition())};
}

// Opacity multiplies down the tree, while greying and ignoring touches cannot be undone by a
// child.
void Inherit(Spot& spot, const Widget* widget, SurveyFor purpose) {
    if (!widget) return;
    spot.alpha *= widget->alpha;
    spot.greyed |= widget->greyed;
    spot.ignoresTouches |= widget->ignoresTouches;
    if (purpose == SurveyFor::Drawing && widget->drawnScale != 1) {
        // Keeps the middle in place: with the centre at 50 and a scale of 0.9, the shift is 5, and
        // 0.9 * 50 + 5 is 50 again. Touches skip this, so the area they hit does not change with
        // the drawn scale.
        const Vec2 shift = spot.area.Center() * (1 - widget->drawnScale);
        spot.toScreen = spot.toScreen * Affine::Place(shift, 0, Vec2(widget->drawnScale));
    }
    // Comes after the scaling, which changes the rectangle. A turned widget clips to its upright
    // bounding box.
    if (widget->clips) spot.clip = spot.clip.Intersection(spot.ScreenRect());
}

Spot RootSpot(const Canvas& canvas, SurveyFor purpose) {
    Object& object = canvas.Owner();
    Spot spot{.object = &object, .area = AreaOf(object), .clip = WholeScreen(), .order = canvas.sortingOrder};
    if (canvas.Space() == CanvasSpace::Screen) {
        spot.pixelsPerUnit = Canvas::PixelsPerUnit();
        spot.toScreen = Affine::Place(Screen::Size() / 2.0f, 0, Vec2(spot.pixelsPerUnit));
    } else {
        const Handle<Camera> camera = Camera::Main();
        // Without a camera the depth is 0, which is treated like a canvas behind the camera: its
        // clip is empty and `Survey` leaves out the whole branch.
        const Vec3 seen = camera ? camera->WorldToScreen(object.Position()) : kZero;
        if (seen.z > 0) {
            spot.pixelsPerUnit = camera->PixelsPerUnit(seen.z) * object.WorldScale().x;
            // Only the position and the scale are used, so the canvas stands upright on the screen
            // however its object is turned.
            spot.toScreen = Affine::Place(Vec2(seen), 0, Vec2(spot.pixelsPerUnit));
        } else {
            spot.clip = {};
        }
    }
    Inherit(spot, object.Get<Widget>(), purpose);
    return spot;
}

Spot ChildSpot(const Spot& parent, Object& child, SurveyFor purpose) {
    const Handle<Widget> widget = child.Get<Widget>();
    Spot spot = parent;
    spot.object = &child;
    spot.area = AreaWithin(widget, parent.area.Size());
    spot.toScreen = parent.toScreen * LocalPose(child);
    // A nested canvas with a higher order rises above its surroundings and escapes the clipping of
    // its ancestors, such as a scroll view. An equal or lower order changes nothing.
    if (const Canvas* canvas = HandlerOn<Canvas>(child); canvas && canvas->sortingOrder > parent.order) {
        spot.order = canvas->sortingOrder;
        spot.clip = WholeScreen();
    }
    Inherit(spot, widget, purpose);
    return spot;
}

void Collect(const Spot& spot, SurveyFor purpose, List<Spot>& spots) {
    // The parent comes before its children, and so lies behind them.
    spots.push_back(spot);
    for (Object* child : spot.object->Children()) {
        if (child->Active()) Collect(ChildSpot(spot, *child, purpose), purpose, spots);
    }
}

}  // namespace

// Inverts `toScreen`. With a scale of 2 and the origin at (100, 100), pixel (140, 120) becomes
// (20, 10). A widget scaled to nothing has no inverse, so the answer is a point at the far end of
// the number range.
Vec2 Spot::FromScreen(Vec2 pixels) const {
    const Vec2 x = toScreen.x, y = toScreen.y, offset = pixels - toScreen.origin;
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return Vec2(std::numeric_limits<float>::max());
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
}

// The upright box around the possibly turned area: 200 by 100 turned by 90 degrees gives 100 by
// 200.
Rect Spot::ScreenRect() const {
    const auto reach = [&](int axis) {
        return std::abs(toScreen.x[axis]) * area.Width() + std::abs(toScreen.y[axis]) * area.Height();
    };
    return Rect::Around(toScreen * area.Center(), {reach(0), reach(1)});
}

bool IsRoot(const Canvas& canvas) {
    const Handle<Object> parent = canvas.Owner().Parent();
    return !parent || !parent->GetAbove<Canvas>();
}

// Works its way up to the root canvas for the sizes. It must not call `LayOut`, which itself calls
// this.
Rect AreaOf(const Object& object) {
    if (const Handle<Canvas> canvas = object.Get<Canvas>(); canvas && IsRoot(*canvas)) {
        if (canvas->Space() == CanvasSpace::Screen) return Rect::Around(Vec2(0), Canvas::ScreenSize());
        return AreaWithin(object.Get<Widget>(), Vec2(0));
    }
    const Handle<Object> parent = object.Parent();
    return AreaWithin(object.Get<Widget>(), parent ? AreaOf(*parent).Size() : Vec2(0));
}

Spot Locate(Object& object) {
    Interface::LayOut();
    if (const Handle<Canvas> canvas = object.Get<Canvas>(); canvas && IsRoot(*canvas)) {
        return RootSpot(*canvas, SurveyFor::Touches);
    }
    const Handle<Object> parent = object.Parent();
    return ChildSpot(parent ? Locate(*parent) : Spot(), object, SurveyFor::Touches);
}

List<Spot> Survey(SurveyFor purpose) {
    Interface::LayOut();
    List<Spot> spots;
    for (const Canvas* canvas : Canvas::Shown()) {
        if (!IsRoot(*canvas)) continue;
        const Spot root = RootSpot(*canvas, purpose);
        if (!root.clip.IsEmpty()) Collect(root, purpose, spots);
    }
    // The sort must be stable: spots of equal order keep their order in the tree, which decides
    // what covers what.
    std::ranges::stable_sort(spots, {}, &Spot::order);
    return spots;
}

bool TakesTouches(const Spot& spot) {
    const Handle<Widget> widget = spot.object->Get<Widget>();
    if (!widget || spot.ignoresTouches) return false;
    // A widget that blocks touches stops them even without a handler.
    return widget->blocksTouches || HandlerOn<PointerHandler>(*spot.object) || HandlerOn<DragHandler>(*spot.object);
}

Object* TopHit(const List<Spot>& spots, Vec2 point) {
    const auto hit = std::find_if(spots.rbegin(), spots.rend(),
                                  [&](const Spot& spot) { return spot.Contains(point) && TakesTouches(spot); });
    return hit == spots.rend() ? nullptr : hit->object;
}

}  // namespace vallum
