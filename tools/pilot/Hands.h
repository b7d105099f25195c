#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace vallum {

/// What a player can do to the running game: touch it, press the back key, wait, and leave it alone for a while.
/// Everything goes through the real input and the real loop. Points are screen pixels from the bottom left.
namespace Hands {

void Wait(float seconds);
/// Runs frames until the condition holds. Returns false if it still does not after that many seconds.
bool WaitUntil(const std::function<bool()>& condition, float seconds);
void Away(double seconds);

void Tap(Vec2 point);
/// Taps the widget of that name. Returns false, and does nothing, when a finger could not reach it.
bool TryTap(std::string_view widget);
void Drag(Vec2 from, Vec2 to, float seconds);
void Back();
/// Several fingers side by side, moved upwards by that many pixels.
void Gesture(int fingers, float travel, float seconds);
/// Replaces the text of the input field of that name. Returns false when a finger could not reach it.
bool TryType(std::string_view field, std::string_view text);

/// Runs one frame, unless the game has quit.
void Frame();
/// Sets what runs after each of these frames.
void SetAfterFrame(std::function<void()> action);

}  // namespace Hands
}  // namespace vallum
