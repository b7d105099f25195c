#pragma once

#include "engine/ui/Canvas.h"

// Where everything on the canvases lies on the screen: the common ground of drawing, touches and the inspector.
namespace vallum {

/// An object of a canvas with all that it inherits from its parents.
struct Spot {
    Object* object = nullptr;
    /// Its rectangle in its own space, and the way from there to the screen.
    Rect area;
    Affine toScreen;
    Rect clip;
    float pixelsPerUnit = 1;
    float alpha = 1;
    int order = 0;
    bool greyed = false;
    bool ignoresTouches = false;

    Vec2 FromScreen(Vec2 pixels) const;
    Rect ScreenRect() const;
    bool Contains(Vec2 pixels) const { return clip.Contains(pixels) && area.Contains(FromScreen(pixels)); }
};

enum class SurveyFor { Touches, Drawing };

/// Every shown object of every canvas, from the back to the front. For use at once.
List<Spot> Survey(SurveyFor purpose);
Spot Locate(Object& object);
/// An object's rectangle in its own space.
Rect AreaOf(const Object& object);
bool IsRoot(const Canvas& canvas);

/// The topmost object that takes a touch at the point, or none.
Object* TopHit(const List<Spot>& spots, Vec2 point);
bool TakesTouches(const Spot& spot);

/// The first running behaviour of the object that is a `Handler`, or none.
template <class Handler>
Handler* HandlerOn(const Object& object) {
    for (const auto& behaviour : object.Behaviours()) {
        auto* handler = behaviour->Running() ? dynamic_cast<Handler*>(behaviour.get()) : nullptr;
        if (handler) return handler;
    }
    return nullptr;
}

/// The object itself or the nearest parent that has such a handler, or none.
template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !HandlerOn<Handler>(*object)) object = object->Parent();
    return object;
}

}  // namespace vallum
