#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

namespace vallum {

class Painter;

/// All canvases together. Points are screen pixels from the bottom left.
namespace Interface {

/// Whether a touch there would land on a widget and not on the scene.
bool IsOver(Vec2 point);
/// Whether that finger came down on a widget. It still answers in the frame in which the finger is lifted.
bool HoldsFinger(int finger);
/// Every object that takes touches at the point, the topmost first.
List<Object*> HitAll(Vec2 point);
/// How many taps have reached a widget that took them so far, and the name of the last one, which may be gone by now.
struct Clicks {
    std::uint64_t count = 0;
    std::string lastName;
};
const Clicks& ClicksSoFar();

/// Brings every widget to its place now. Drawing, touches and the widgets' own queries see to that themselves.
void LayOut();

// For the loop, the renderer and the widgets.
void DispatchPointers();
void FinishFrame();
void Draw(Painter& painter);
void InvalidateLayout();

}  // namespace Interface
}  // namespace vallum
