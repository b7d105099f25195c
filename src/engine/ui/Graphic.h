#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace vallum {

class Painter;

/// What fills a widget's rectangle. Parents are drawn before their children; a disabled graphic is not drawn.
class Graphic : public Behaviour {
public:
    Color color;

    /// The painter is set to the widget's own space; `tint` is the colour with the alpha of every group applied.
    virtual void Paint(Painter& painter, const Rect& area, Color tint) const = 0;
};

}  // namespace vallum
