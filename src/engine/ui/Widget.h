#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Object.h"
#include "engine/ui/Place.h"

namespace vallum {

/// The rectangle of an object on a canvas. The object's local position is the offset of the pivot from the anchor, so
/// plain tweens move, turn and scale widgets. An object without a widget covers its parent.
///
/// On a screen canvas an object's position in the world is in screen pixels: `SetPosition` puts it under a finger.
class Widget : public Behaviour {
public:
    /// A new child of `parent` with a widget.
    static Widget& Create(Object& parent, std::string name, const Place& place);
    /// Gives the object a widget if it has none, and puts that in its place.
    static Widget& Put(Object& object, const Place& place);

    /// Touches stop here. Buttons and other handlers stop them anyway.
    bool blocksTouches = false;
    /// Nothing below it is drawn or touched outside its rectangle.
    bool clips = false;
    /// These three apply to it and to all below it.
    float alpha = 1;
    bool greyed = false;
    bool ignoresTouches = false;
    /// A scale about its middle that is only drawn, and leaves touches and tweens alone.
    float drawnScale = 1;

    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }
    /// Its size, less the span between its anchors if it stretches.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    Vec2 Pivot() const { return pivot_; }

    /// In pixels from the bottom left of the screen.
    Rect ScreenRect() const;
    /// A point of the screen, in interface units from this widget's pivot.
    Vec2 FromScreen(Vec2 pixels) const;

    // For the layout.
    Vec2 SizeWithin(Vec2 parentSize) const { return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_; }
    Vec2 AnchorPoint() const { return anchorMin_ + (anchorMax_ - anchorMin_) * pivot_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
};

}  // namespace vallum
