/*
 * Small behaviours that run by themselves once their object starts. Two set a new value each
 * frame, one starts a repeating tween, and one adds a child.
 */
#include "framework/Decorations.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace vallum {

void FakeFadeBehaviour::OnStart() {
    spriteRenderer = Sibling<SpriteRenderer>();
}

void FakeFadeBehaviour::OnFrame() {
    // The sine plus 1 moves between 0 and 2.
    spriteRenderer->OwnMaterial().SetFloat("_FadeTime",
                                           static_cast<float>(std::sin(Time::Now() * velocityModifier)) + 1);
}

void TweenRotateLoop::OnStart() {
    Tweens::RotateAroundLocal(image->Owner(), kForward, 360, rotationTime).Repeat();
}

void Rotate::OnStart() {
    angle = EulerAngles(Owner().Rotation());
}

void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    // `fmod` keeps the angle below 360: 359 plus a step of 2 becomes 1.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.0f);
    Owner().SetRotation(Euler(angle));
}

void InstantiateResource::OnStart() {
    Instantiate(resourcePath)->SetParent(&Owner());
}

}  // namespace vallum
