#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace vallum {

class Collider;

/// What the game may ask of the physics, besides bodies and colliders.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr int kLayerCount = 16;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

/// Lets the colliders of two layers, or of one, push and touch each other. At first only layer 0 meets itself.
void LetMeet(int layer, int otherLayer);

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};
/// The nearest collider along the ray, triggers included, as the last step left them. One that the ray starts in is
/// passed over.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace vallum
