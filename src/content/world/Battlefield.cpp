/*
 * Sets up the two fixed viewpoints and the lighting of a battle scene. Both cameras share pitch,
 * field of view and clip range, and differ in tag, position and yaw. AddLights creates a key and a
 * fill light and hands them to the controller with a pair of colours for each of five lands.
 */
#include "content/world/Battlefield.h"

#include "battle/LightingController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace vallum::Battlefield {
namespace {

void AddCamera(const char* tag, Vec3 position, float yaw) {
    constexpr float kPitch = 28;
    Object& object = Object::Create(tag);
    object.SetTag(tag);
    object.SetPosition(position);
    object.SetRotation(Euler(kPitch, yaw, 0));
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = 8;
    camera.farPlane = 160;
    camera.background = Color::Hex(0x86b04c);
}

}  // namespace

void AddCameras() {
    // The yaws mirror each other across the field's long axis, 180 - (-20) = 200, just as the
    // cameras' z of -32.7 and 32.7 do.
    AddCamera("CameraDefence", kHomeCamera, -20);
    AddCamera("CameraAttack", kInvasionCamera, 200);
}

void AddLights(LightingController& lighting) {
    lighting.keyLight = Object::Create("keyLight").Add<Light>();
    lighting.fillLight = Object::Create("fillLight").Add<Light>();
    lighting.humans = {0.73f, 0.68f, 0.53f};
    lighting.humansFill = {0.5f, 0.46f, 0.38f};
    lighting.goblins = {0.7f, 0.63f, 0.48f};
    lighting.goblinsFill = {0.22f, 0.2f, 0.26f};
    lighting.skeletons = {0.98f, 0.9f, 0.72f};
    lighting.skeletonsFill = {0.16f, 0.22f, 0.3f};
    lighting.wolves = {0.92f, 0.8f, 0.62f};
    lighting.wolvesFill = {0.3f, 0.26f, 0.36f};
    lighting.orcs = {0.54f, 0.52f, 0.44f};
    lighting.orcsFill = {0.2f, 0.22f, 0.3f};
}

}  // namespace vallum::Battlefield
