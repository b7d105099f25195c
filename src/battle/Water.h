#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace vallum {

class MeshRenderer;

/// Scrolls the pattern of a water surface, also while the game is paused.
class Water : public Behaviour {
public:
    int materialIndex = 0;
    /// Copies of the pattern a second.
    Vec2 uvAnimationRate{0.5f, 0};
    std::string textureName = "_MainTex";
    Vec2 uvOffset{0};
    Handle<MeshRenderer> myRenderer;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace vallum
