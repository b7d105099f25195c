#pragma once

#include "engine/core/Color.h"
#include "engine/render/Census.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Sunlight that shines along its object's z axis. Two lights reach the meshes; the stronger casts the shadows.
/// Sprites are not lit.
class Light : public Behaviour, public Census<Light> {
public:
    /// What reaches every face, in the shadows too.
    static inline Color ambient{0.5f, 0.52f, 0.6f};

    Color color;
    float intensity = 1;
};

}  // namespace vallum
