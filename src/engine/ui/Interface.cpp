/*
 * Places widgets by walking down the tree from the root canvases, and draws or hit-tests them from
 * the list that `Survey` returns. `Survey` calls `LayOut` first, which does its work only when
 * something is stale, so drawing and hit tests start from current places. The stale flag and the
 * tree version and screen size of the last layout are shared by the whole interface.
 */
#include "engine/ui/Interface.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Survey.h"

namespace vallum::Interface {
namespace {

/// A layout that fits its children may change its parent's, which takes another pass.
constexpr int kMostLayoutPasses = 4;

bool layoutStale = true;
std::uint64_t laidOutTree = 0;
Vec2 laidOutScreen{0};

// The span is what the anchors alone contribute, and the new delta is the needed size less that.
// With a size of 380, a delta of -20 and 300 needed, the span is 400 and the delta becomes -100.
void FitToChildren(const Layout& layout, Vec2 size, Vec2 needed) {
    const Handle<Widget> widget = layout.Sibling<Widget>();
    if (!widget) return;
    const Vec2 span = size - widget->SizeDelta();
    widget->SetSizeDelta({layout.fitsWidth ? std::round(needed.x - span.x) : widget->SizeDelta().x,
                          layout.fitsHeight ? std::round(needed.y - span.y) : widget->SizeDelta().y});
}

// `area` is the object's rectangle around its own pivot. It was measured before `FitToChildren`
// changed the widget, so the children still get the old size in this pass.
void LayOutBranch(const Object& object, const Rect& area) {
    const Handle<Layout> layout = object.Get<Layout>();
    if (layout) FitToChildren(*layout, area.Size(), layout->Arrange(area));

    for (Object* child : object.Children()) {
        if (!child->Active()) continue;
        if (const Handle<Widget> widget = child->Get<Widget>()) {
            // Under a layout, `Arrange` has already set this origin.
            if (!layout) child->SetOrigin({area.At(widget->AnchorPoint()), 0});
            const Vec2 size = widget->SizeWithin(area.Size());
            LayOutBranch(*child, {-widget->Pivot() * size, (1.0f - widget->Pivot()) * size});
        } else {
            child->SetOrigin({area.Center(), 0});
            LayOutBranch(*child, Rect::Around(Vec2(0), area.Size()));
        }
    }
}

}  // namespace

void InvalidateLayout() {
    layoutStale = true;
}

void LayOut() {
    layoutStale |= laidOutTree != Object::TreeVersion() || laidOutScreen != Screen::Size();
    laidOutTree = Object::TreeVersion();
    laidOutScreen = Screen::Size();
    // The flag is cleared before the pass, so an invalidation during it asks for another. One that
    // comes in the last pass stays set for the next call.
    for (int pass = 0; pass < kMostLayoutPasses && std::exchange(layoutStale, false); ++pass) {
        for (const Canvas* canvas : Canvas::Shown()) {
            if (!IsRoot(*canvas)) continue;
            canvas->CoverScreen();
            LayOutBranch(canvas->Owner(), AreaOf(canvas->Owner()));
        }
    }
}

void FinishFrame() {
    // The tree changes in nearly every frame of a battle, so that alone is no reason to lay out unasked.
    if (layoutStale || laidOutScreen != Screen::Size()) LayOut();
}

bool IsOver(Vec2 point) {
    return TopHit(Survey(SurveyFor::Touches), point);
}

List<Object*> HitAll(Vec2 point) {
    List<Object*> hits;
    for (const Spot& spot : Survey(SurveyFor::Touches)) {
        // The survey runs from back to front, so inserting at the front puts the topmost first.
        if (spot.Contains(point) && TakesTouches(spot)) hits.insert(hits.begin(), spot.object);
    }
    return hits;
}

void Draw(Painter& painter) {
    for (const Spot& spot : Survey(SurveyFor::Drawing)) {
        if (spot.alpha <= 0 || spot.ScreenRect().Intersection(spot.clip).IsEmpty()) continue;
        for (const auto& behaviour : spot.object->Behaviours()) {
            const auto* graphic = dynamic_cast<const Graphic*>(behaviour.get());
            if (!graphic || !graphic->Enabled() || graphic->color.a <= 0) continue;
            painter.transform = spot.toScreen;
            painter.detail = spot.pixelsPerUnit;
            painter.greyed = spot.greyed;
            painter.SetClip(spot.clip);
            graphic->Paint(painter, spot.area, graphic->color.WithAlpha(graphic->color.a * spot.alpha));
        }
    }
    painter.ClearClip();
}

}  // namespace vallum::Interface
