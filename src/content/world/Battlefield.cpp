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
    AddCamera("CameraDefence", kHomeCamera, -20);
    AddCamera("CameraAttack", kInvasionCamera, 200);
}

void AddLights(LightingController& lighting) {
    lighting.keyLight = Object::Create("keyLight").Add<Light>();
    lighting.fillLight = Object::Create("fillLight").Add<Light>();
    lighting.humans = {0.78f, 0.71f, 0.54f};
    lighting.humansFill = {0.22f, 0.22f, 0.28f};
    lighting.goblins = {0.76f, 0.65f, 0.46f};
    lighting.goblinsFill = {0.22f, 0.2f, 0.26f};
    lighting.skeletons = {1.02f, 0.95f, 0.78f};
    lighting.skeletonsFill = {0.16f, 0.22f, 0.3f};
    lighting.wolves = {0.94f, 0.76f, 0.56f};
    lighting.wolvesFill = {0.3f, 0.26f, 0.36f};
    lighting.orcs = {0.58f, 0.53f, 0.42f};
    lighting.orcsFill = {0.2f, 0.22f, 0.3f};
}

}  // namespace vallum::Battlefield
