#pragma once

/// Flags of the debug console, for this run only.
namespace vallum::DebugPrefsController {

inline bool debugRageMode = false;
inline bool debugUnitStats = false;
inline bool debugTimeHack = false;

}  // namespace vallum::DebugPrefsController
