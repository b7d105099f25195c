#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace vallum {

class Light;

/// Sets the scene's two lights for the home city or for the land of the invaded city.
class LightingController : public Behaviour {
public:
    Handle<Light> keyLight, fillLight;
    Color humans, humansFill;
    Color goblins, goblinsFill;
    Color skeletons, skeletonsFill;
    Color wolves, wolvesFill;
    Color orcs, orcsFill;

    void InitializeLighting();
};

}  // namespace vallum
