/*
 * Keeps the list of shown canvases and fits screen canvases to the screen by a common scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Survey.h"

namespace vallum {
namespace {

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;

List<Canvas*> shown;

}  // namespace

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio keeps the whole design area visible. A screen of 2400 by 1080 gives
    // min(1.875, 1.5) = 1.5, and so 1600 by 720 units.
    return std::min(Screen::Width() / kDesignWidth, Screen::Height() / kDesignHeight);
}

const List<Canvas*>& Canvas::Shown() {
    return shown;
}

void Canvas::CoverScreen() const {
    if (space_ != CanvasSpace::Screen || !IsRoot(*this)) return;
    // The origin is the screen's middle, in pixels.
    Owner().SetOrigin({Screen::Size() / 2.0f, 0});
    Owner().SetLocalScale(Vec3(PixelsPerUnit()));
}

void Canvas::OnEnable() {
    if (shown.empty()) Renderer::SetOverlay(Interface::Draw);
    shown.push_back(this);
    CoverScreen();
    Interface::InvalidateLayout();
}

void Canvas::OnDisable() {
    std::erase(shown, this);
}

}  // namespace vallum
