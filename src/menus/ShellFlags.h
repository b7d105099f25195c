#pragma once

namespace vallum {

/// Tells the cameras and buttons of both scenes whether a big window covers them.
void SetSceneCovered(bool covered);

/// For every way out of the pause that does not resume: takes the banner away, lets time run and clears the window
/// flags.
void LeavePause();

}  // namespace vallum
