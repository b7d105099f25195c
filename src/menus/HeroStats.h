#pragma once

#include <string>

#include "engine/core/List.h"

namespace vallum {

/// What the windows tell of a hero, by hero index.
namespace HeroStats {

enum Stat { kHealth, kAttack, kDefence, kCount };

/// By `Stat`. The gladiator's attack is his ranged one.
Array<float, kCount> At(int hero, int level);
/// His level as a share of the highest.
float Progress(int hero);
std::string DescriptionKey(int hero);

}  // namespace HeroStats
}  // namespace vallum
