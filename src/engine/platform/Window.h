#pragma once

#include <string>

namespace vallum {

/// The game's one window and its OpenGL ES context. It opens at the size of `Screen`, and keeps that up to date.
namespace Window {

enum class Mode {
    Windowed,
    Fullscreen,
    /// Draws without a display.
    Hidden,
};

/// What has happened to the window since the last look.
struct Events {
    bool closeRequested = false;
    bool minimized = false;
    bool focused = true;
};

/// Throws, with one line that says why, when there is no display.
void Open(Mode mode, const std::string& title = "Vallum");
bool IsOpen();
bool IsHidden();
void Close();

/// Feeds `Input`: the left mouse button is a finger, Escape the back key. With `debugGestures`, F1 plays a two-finger
/// hold and F2 a three-finger swipe. `minimized` and `focused` are the present state.
Events PollEvents(bool debugGestures = false);
/// Shows the frame that was drawn.
void Present();

}  // namespace Window

/// The desktop's clipboard; without a window, one of the program's own.
namespace Clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace Clipboard
}  // namespace vallum
