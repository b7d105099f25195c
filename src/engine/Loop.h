#pragma once

#include <functional>

namespace vallum {

/// The order of things within one frame. Nothing here draws: the same loop runs with and without a window.
namespace Loop {

void Frame(float unscaledSeconds);

/// Runs frames of the target length until that much unscaled time has passed.
void RunFor(float seconds);

/// The program goes into the background, or comes back. Going there flushes the progress.
void SetPaused(bool paused);
void SetFocused(bool focused);

/// Tells every behaviour that the program ends, destroys them and flushes the progress.
void Shutdown();

/// Runs `task` at the start of the next frame. The one thing that other threads may ask of the engine.
void Post(std::function<void()> task);

}  // namespace Loop
}  // namespace vallum
