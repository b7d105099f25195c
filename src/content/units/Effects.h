#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace vallum {

class Animator;

namespace Effects {

inline constexpr const char* kSmallImpact = "NewParticles/SmallImpact";
inline constexpr const char* kBigImpact = "NewParticles/BigImpact";
inline constexpr const char* kFieryImpact = "NewParticles/FieryImpact";

}  // namespace Effects

/// Dust at the feet of a horse, a ram or an elephant while its animator plays "Run".
void AddRunningDust(Object& soldier, Animator& animator, float size);
/// A cloud of dust and flying chips, once.
void AddCrash(Object& object, float size, Color chips);
/// Returns the child that carries it.
Object& AddFlameTrail(Object& boulder);

/// Every template under "NewParticles/", and the aiming marker.
void RegisterEffects();

}  // namespace vallum
