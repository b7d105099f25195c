#pragma once

#include "engine/ui/Widget.h"

namespace vallum {

enum class CanvasSpace { Screen, World };

/// The root of a tree of widgets. Canvases are drawn over the scene by rising order, and of two with the same order the
/// one shown later is on top.
///
/// A screen canvas covers the screen. A world canvas stands at its object's position and faces the camera; an interface
/// unit is as long there as the object's scale says. A canvas within another only lifts its branch to a higher order,
/// and may be added and destroyed at any time.
class Canvas : public Behaviour {
public:
    explicit Canvas(int order = 0, CanvasSpace space = CanvasSpace::Screen) : sortingOrder(order), space_(space) {}

    int sortingOrder;

    CanvasSpace Space() const { return space_; }

    /// The screen in interface units: at least 1280 by 720, and larger along one side.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    /// Those that are shown, in the order of showing.
    static const List<Canvas*>& Shown();

    /// For the layout: makes the world of a screen canvas count in pixels.
    void CoverScreen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasSpace space_;
};

}  // namespace vallum
