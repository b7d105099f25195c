#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Callback.h"

namespace vallum {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left, y up.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace };

/// What the player did in this frame. The window and the pilot feed it; the game reads it.
/// A finger always spends one frame in `Began` and one in `Ended`, however quick the tap.
namespace Input {

const List<Touch>& Touches();
/// Whether the key went down in this frame.
bool Pressed(Key key);
inline bool BackPressed() {
    return Pressed(Key::Back);
}
/// While its owner lives, the latest such handler gets the back key and the game does not see it.
void CaptureBackKey(Callback<> handler);
/// Notches of the wheel, positive away from the player.
float Wheel();
/// Where the mouse or the first finger was last seen.
Vec2 PointerPosition();
const std::string& TypedText();

void FeedTouchDown(int finger, Vec2 position);
/// For a finger that is not down this only moves the pointer.
void FeedTouchMove(int finger, Vec2 position);
void FeedTouchUp(int finger, Vec2 position);
void FeedKey(Key key);
void FeedWheel(float notches);
void FeedText(std::string_view text);
/// Every finger that is down ends as `Canceled`.
void CancelTouches();

/// For the loop.
void BeginFrame();

}  // namespace Input
}  // namespace vallum
