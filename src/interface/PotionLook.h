#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace vallum {

struct PotionDefinition;

/// How every window shows a potion. The texts are in capitals.
namespace PotionLook {

Sprite Icon(const PotionDefinition& potion);
std::string Name(const PotionDefinition& potion);
/// What so many of it do together.
std::string Description(const PotionDefinition& potion, int count = 1);

}  // namespace PotionLook
}  // namespace vallum
