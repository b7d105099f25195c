#pragma once

/// The order of the side icons.
namespace vallum::IconManagerConstants {

inline constexpr int ROULETTE_PRIORITY = 100;
inline constexpr int EXTRA_DAMAGE_PRIORITY = 0;

}  // namespace vallum::IconManagerConstants
