#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Image;
class SpriteRenderer;

/// Lets its object's sprite fade in and out for ever.
class FakeFadeBehaviour : public Behaviour {
public:
    float velocityModifier = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<SpriteRenderer> spriteRenderer;
};

/// Spins an image of the interface for ever.
class TweenRotateLoop : public Behaviour {
public:
    Handle<Image> image;
    float rotationTime = 1.5f;

    void OnStart() override;
};

/// Turns its object about the vertical axis for ever.
class Rotate : public Behaviour {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 angle{0};
};

/// Takes a copy of a template as a child, leaving the copy where the template puts it in the world.
class InstantiateResource : public Behaviour {
public:
    std::string resourcePath;

    void OnStart() override;
};

}  // namespace vallum
