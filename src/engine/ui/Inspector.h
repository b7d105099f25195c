#pragma once

#include <optional>
#include <string>

#include "engine/render/Rect.h"
#include "engine/scene/Object.h"

namespace vallum {

/// A widget as a player sees it. Pixels count from the bottom left of the screen.
struct WidgetReport {
    Handle<Object> object;
    std::string name;
    /// A label's own text; for anything else, those of the labels on it.
    std::string text;
    Rect rect;
    /// A point at which a real touch reaches it; none while it is covered, disabled or only to be read.
    std::optional<Vec2> tapPoint;
    /// It is a label whose text does not fit, even shrunk.
    bool overflows = false;
    /// The size of a label's letters after shrinking, in the units of the layout; 0 for anything else.
    float textSize = 0;
};

/// What is on the screen, for the pilot and for tests.
namespace Inspector {

/// Every visible label, button, toggle, input field, scroll view and other handler, from the back to the front.
List<WidgetReport> Widgets();
/// Where the topmost widget of that name that can be tapped takes a touch. Cheap enough for every frame.
std::optional<Vec2> TapPoint(std::string_view name);

}  // namespace Inspector
}  // namespace vallum
