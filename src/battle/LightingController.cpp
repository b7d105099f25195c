/*
 * Picks a pair of lamps, one for home or one by the selected terrain, and copies colour, intensity
 * and rotation onto the key and fill lights.
 */
#include "battle/LightingController.h"

#include "battle/MainController.h"
#include "data/EnemyPrefsController.h"
#include "engine/render/Light.h"

namespace vallum {
namespace {

struct Lamp {
    Color color;
    float intensity;
    Vec3 angles;

    void ApplyTo(Light& light) const {
        light.color = color;
        light.intensity = intensity;
        light.Owner().SetRotation(Euler(angles));
    }
};

struct Lighting {
    Lamp key, fill;
};

}  // namespace

void LightingController::InitializeLighting() {
    const Lighting home{{humans, 0.9f, {38.063f, -68.39f, -8.48f}}, {humansFill, 0.5f, {19.606f, 43.882f, 192.78f}}};

    const Vec3 sun{38.063f, 226.61f, -8.48f}, lowSun{25.215f, 233.022f, 3.987f}, sky{19.606f, 122.3f, 192.78f};
    // The rows are indexed by the numeric value of TerrainSelected, so their order must follow
    // that enum.
    const Array<Lighting, 4> byTerrain{{
        {{goblins, 0.95f, sun}, {goblinsFill, 0.5f, sky}},
        {{skeletons, 0.8f, lowSun}, {skeletonsFill, 0.59f, sky}},
        {{wolves, 0.8f, sun}, {wolvesFill, 0.38f, sky}},
        {{orcs, 1.16f, sun}, {orcsFill, 0.5f, sky}},
    }};

    const int terrain = static_cast<int>(EnemyPrefsController::TerrainSelected);
    // In an invasion, a terrain outside the table leaves both lights as they were. At home the
    // terrain is not consulted.
    if (!MainController::IsAtHome() && !byTerrain.HasIndex(terrain)) return;
    const Lighting& lighting = MainController::IsAtHome() ? home : byTerrain[terrain];
    lighting.key.ApplyTo(*keyLight);
    lighting.fill.ApplyTo(*fillLight);
}

}  // namespace vallum
