#pragma once

/// The kinds of potion, as the balance names them.
namespace vallum::PotionType {

inline constexpr const char* HP = "hp";
inline constexpr const char* DAMAGE = "damage";
inline constexpr const char* SKILLS = "skills";

}  // namespace vallum::PotionType
