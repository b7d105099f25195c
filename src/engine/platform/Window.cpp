/*
 * Keeps one SDL window and its context in variables of this file, and turns SDL's events into
 * touches, keys and text for `Input`. `Open` chooses a video driver and then makes the window and
 * the context; after that the loop calls `PollEvents` and `Present`. `PollEvents` also advances a
 * played gesture and measures the screen anew. A hidden window has a context to draw with, but
 * gets no events, shows no frames and keeps a clipboard of its own.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace vallum {
namespace {

// The fingers of a gesture count from 1, so they never share a number with the mouse.
constexpr int kMouseFinger = 0;
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

/// Fingers that a key puts on the screen.
struct Gesture {
    int fingers;
    float seconds;
    /// Upwards, as a share of the screen's height.
    float travel;
    double start = 0;

    // Fingers 1, 2 and 3 stand at 0.5, 0.55 and 0.6 of the width. A travel of 0.4 takes them from
    // 0.3 to 0.7 of the height.
    Vec2 Position(int finger, float progress) const {
        return Screen::Size() * Vec2(0.45f + 0.05f * finger, 0.3f + travel * progress);
    }
};
constexpr Gesture kTwoFingerHold{2, 0.9f, 0};
constexpr Gesture kThreeFingerSwipe{3, 0.3f, 0.4f};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool hidden = false;
Window::Events state;
std::optional<Gesture> gesture;
std::string ownClipboard;

// Does nothing while another gesture plays or a touch is down, so that real and played fingers do
// not mix at the start.
void BeginGesture(const Gesture& kind) {
    if (gesture || !Input::Touches().empty()) return;
    gesture = kind;
    gesture->start = Time::UnscaledNow();
    for (int finger = 1; finger <= kind.fingers; ++finger) Input::FeedTouchDown(finger, kind.Position(finger, 0));
}

void AdvanceGesture() {
    if (!gesture) return;
    // Halfway through a swipe of 0.3 seconds the progress is 0.5. At 1 the fingers are lifted at
    // their last place and the gesture ends.
    const float progress = Clamp01((Time::UnscaledNow() - gesture->start) / gesture->seconds);
    const auto feed = progress < 1 ? Input::FeedTouchMove : Input::FeedTouchUp;
    for (int finger = 1; finger <= gesture->fingers; ++finger) feed(finger, gesture->Position(finger, progress));
    if (progress >= 1) gesture.reset();
}

void MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

// SDL counts window units from the top, the screen pixels from the bottom; the half aims at the
// middle of a unit. In a window of 800 by 600 on a screen of 1600 by 1200, (0, 0) becomes (1,
// 1199).
Vec2 ToScreen(int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x + 0.5f, height - y - 0.5f) * Screen::Size() / Vec2(width, height);
}

void HandleKey(const SDL_KeyboardEvent& event, bool debugGestures) {
    const SDL_Keycode key = event.keysym.sym;
    // This stands before the test for repeats, so that holding the key goes on erasing; the other
    // keys count once for each press.
    if (key == SDLK_BACKSPACE) Input::FeedKey(Key::Backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(Key::Enter);
    if (key == SDLK_F1 && debugGestures) BeginGesture(kTwoFingerHold);
    if (key == SDLK_F2 && debugGestures) BeginGesture(kThreeFingerSwipe);
}

void HandleWindowEvent(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: state.minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: state.minimized = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            // The release may go to another window, and the finger would then stay down.
            Input::CancelTouches();
            break;
    }
}

void HandleEvent(const SDL_Event& event, bool debugGestures) {
    switch (event.type) {
        case SDL_QUIT: state.closeRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN: HandleKey(event.key, debugGestures); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION: Input::FeedTouchMove(kMouseFinger, ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? Input::FeedTouchDown : Input::FeedTouchUp)(
                kMouseFinger, ToScreen(event.button.x, event.button.y));
            break;
    }
}

void StartVideo() {
    if (hidden) {
        // The override wins even over a driver named in the environment. SDL also leaves the
        // signals alone, since a hidden window polls no events and would not hear of a request to
        // quit.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw Error("Cannot open a window: there is no display");
        // With both displays present, SDL tries X11 first and then Wayland.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("Cannot open a window on the display: {}", SDL_GetError());
}

}  // namespace

namespace Window {

void Open(Mode mode, const std::string& title) {
    if (window) return;
    // Set before `StartVideo`, which chooses the driver by it.
    hidden = mode == Mode::Hidden;
    StartVideo();
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Frames are drawn into a picture of their own, so a hidden window needs no size.
    SDL_Rect area{.w = hidden ? 16 : Screen::Width(), .h = hidden ? 16 : Screen::Height()};
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nothing would stretch the window to the display.
        SDL_GetDisplayBounds(0, &area);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // The text is copied first, because closing calls SDL again and may change it. `Close`
        // copes with a window that has no context, and with neither.
        const std::string reason = SDL_GetError();
        Close();
        throw Error("Cannot open a window with OpenGL ES 3: {}", reason);
    }
    if (hidden) return;
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
}

bool IsOpen() {
    return window != nullptr;
}
bool IsHidden() {
    return hidden;
}

// The context goes before its window. Both pointers are emptied, so a second call deletes nothing
// twice and `Open` can make a new window.
void Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Events PollEvents(bool debugGestures) {
    // A request to close is told once, while `minimized` and `focused` carry over from poll to
    // poll.
    state.closeRequested = false;
    if (!window || hidden) return state;
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, debugGestures);
    AdvanceGesture();
    MeasureScreen();
    // The two are equal just when wish and state disagree: to stay awake with the screen saver on,
    // or the reverse. So SDL is called only for a change.
    if (Application::KeepScreenAwake() == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        Application::KeepScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    return state;
}

void Present() {
    if (window && !hidden) SDL_GL_SwapWindow(window);
}

}  // namespace Window

namespace Clipboard {

void SetText(const std::string& text) {
    ownClipboard = text;
    if (window && !hidden) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
    if (!window || hidden) return ownClipboard;
    // SDL hands over memory that the caller must free. The pointer lives until the string has been
    // copied from it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

}  // namespace Clipboard
}  // namespace vallum
