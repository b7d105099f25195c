#pragma once

namespace vallum {

/// Where a mediated rewarded video stands. Its outcome stays until it is shown again.
enum class AdStates { IDLE, PLAYING, COMPLETED, SKIPPED };

}  // namespace vallum
