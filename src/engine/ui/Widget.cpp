/*
 * Places an object's rectangle within its parent and answers where it lies. Changes of place or
 * size mark the layout as stale, while sizes and screen positions are worked out afresh through
 * `AreaOf` and `Locate`.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Survey.h"

namespace vallum {

Widget& Widget::Create(Object& parent, std::string name, const Place& place) {
    return Put(parent.AddChild(std::move(name)), place);
}

Widget& Widget::Put(Object& object, const Place& place) {
    const Handle<Widget> existing = object.Get<Widget>();
    Widget& widget = existing ? *existing : object.Add<Widget>();
    widget.anchorMin_ = place.anchorMin;
    widget.anchorMax_ = place.anchorMax;
    widget.pivot_ = place.pivot;
    widget.sizeDelta_ = place.size;
    widget.SetAnchoredPosition(place.position);
    // The origin is the anchor point in the parent's area: anchors 0 and 1 with pivot 0.5 give
    // 0.5, the middle.
    if (const Handle<Object> parent = object.Parent()) object.SetOrigin({AreaOf(*parent).At(widget.AnchorPoint()), 0});
    Interface::InvalidateLayout();
    return widget;
}

void Widget::SetSizeDelta(Vec2 size) {
    // `exchange` returns the old size, so setting an equal one does not invalidate the layout.
    if (std::exchange(sizeDelta_, size) != size) Interface::InvalidateLayout();
}

Vec2 Widget::Size() const {
    return AreaOf(Owner()).Size();
}

Rect Widget::ScreenRect() const {
    return Locate(Owner()).ScreenRect();
}

Vec2 Widget::FromScreen(Vec2 pixels) const {
    return Locate(Owner()).FromScreen(pixels);
}

void Widget::OnEnable() {
    Interface::InvalidateLayout();
}

void Widget::OnDisable() {
    Interface::InvalidateLayout();
}

}  // namespace vallum
