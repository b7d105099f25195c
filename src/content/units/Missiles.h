#pragma once

namespace vallum {

namespace Missiles {

inline constexpr const char* kArrow = "Missiles/Arrow";
inline constexpr const char* kJavelin = "Missiles/Javelin";
inline constexpr const char* kBigBolt = "Missiles/BigBolt";
inline constexpr const char* kSmallBolt = "Missiles/SmallBolt";
inline constexpr const char* kBigBoulder = "Missiles/BigBoulder";
inline constexpr const char* kSmallBoulder = "Missiles/SmallBoulder";

}  // namespace Missiles

/// Those above, and the general's two showers.
void RegisterMissiles();

}  // namespace vallum
