#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vallum {

class LightingController;

/// Where everything stands. The field runs along x, with the city below the gate's x and the attackers coming from
/// above. Walls, towers and sceneries are modelled around these points.
namespace Battlefield {

inline const Vec3 kGate{45, 0, 0};
/// The gateway is open this far to either side of the gate.
inline constexpr float kGateHalfWidth = 1.6f;
/// The x of the wall's two faces, towers included.
inline constexpr float kWallFront = 45.45f;
inline constexpr float kWallBack = 43.7f;
/// Nothing grows or stands on the field up to this far from its middle.
inline constexpr float kHalfWidth = 7;

/// Defenders wait 8 before the end and go for nobody beyond the start, which keeps every fight in view of the cameras
/// and in range of the wall.
inline const Vec3 kEnd{57, 0, 0};
inline const Vec3 kStart{58, 0, 0};
inline const Vec3 kWaveSpawn{72, 0, 0};
/// The first row of an army stands 10 nearer.
inline const Vec3 kInvasionSpawn{70, 0, 0};
inline const Vec3 kDefenderSpawn{42.3f, 0, 0};
inline const Vec3 kDitch{46.6f, 0, 0};
inline const List<Vec3> kHeroes{{49.1f, 0, -3.4f}, {49.1f, 0, 3.4f}};
/// The cohorts that wait before an enemy city.
inline const List<Vec3> kPreSpawns{{53.2f, 0, 0},  {53.2f, 0, -4}, {53.2f, 0, 4},  {49.9f, 0, 0},
                                   {49.9f, 0, -4}, {49.9f, 0, 4},  {46.9f, 0, -4}, {46.9f, 0, 4}};

/// The height of the wall walk, less the altitude of the wall's model.
inline constexpr float kWalkHeight = 0.7f;
/// Relative to the parents of the archer rows, which the builder lifts to the wall's altitude.
inline const List<Vec3> kArchers{{44.8f, kWalkHeight, -3.8f},  {44.8f, kWalkHeight, 4.9f},  {44.8f, kWalkHeight, -7.3f},
                                 {44.8f, kWalkHeight, 8.4f},   {44.9f, kWalkHeight, -4.7f}, {44.9f, kWalkHeight, 4.1f},
                                 {44.9f, kWalkHeight, -8.2f},  {44.9f, kWalkHeight, 7.6f},  {44.1f, kWalkHeight, -3.7f},
                                 {44.1f, kWalkHeight, 5.1f},   {44.1f, kWalkHeight, -7.2f}, {44.1f, kWalkHeight, 8.5f},
                                 {44.8f, kWalkHeight, -10.7f}, {44.8f, kWalkHeight, 11.7f}, {44.2f, kWalkHeight, -4.5f},
                                 {44.2f, kWalkHeight, 4.3f},   {44.2f, kWalkHeight, -8.1f}, {44.2f, kWalkHeight, 7.7f},
                                 {44.1f, kWalkHeight, -10.6f}, {44.1f, kWalkHeight, 11.9f}};
/// On each of the four walls, and on the podium that the last one gains.
inline const List<Vec3> kGenerals{
    {44.5f, 1.15f, -2.6f}, {44.55f, 2.35f, 0}, {44.55f, 2.6f, 0}, {44.55f, 3.3f, 0}, {44.55f, 3.6f, 0}};
/// In an invasion he commands from a platform beside the field.
inline const Vec3 kInvadingGeneral{62, 0.6f, -8.2f};

inline const Array<Vec3, 6> kTowers{{{44.7f, 0, 2.6f},
                                     {44.7f, 0, -2.6f},
                                     {44.75f, 0, -6.1f},
                                     {44.75f, 0, 6.1f},
                                     {44.75f, 0, -9.5f},
                                     {44.75f, 0, 9.5f}}};
/// For every faction. Invasions are seen from the other side.
inline const Array<Vec3, 6> kEnemyTowers{{{44.7f, 0, -2.6f},
                                          {44.7f, 0, 2.6f},
                                          {44.75f, 0, 6.1f},
                                          {44.75f, 0, -6.1f},
                                          {44.75f, 0, 9.5f},
                                          {44.75f, 0, -9.5f}}};
inline const Array<Vec3, 2> kCatapults{{{40.9f, 0, -3.4f}, {40.9f, 0, 3.4f}}};
inline const Vec3 kBank{36.8f, 0, -4.6f};
inline const Vec3 kSorcererTower{32.6f, 0, -2.2f};
/// Where the builder puts the home city.
inline const Vec3 kCity{35, 0, 1.3f};

inline const Vec3 kHomeCamera{61, 18.5f, -32.7f};
inline const Vec3 kInvasionCamera{65, 18.9f, 32.7f};
inline constexpr float kFieldOfView = 19;

/// Adds the objects tagged "CameraDefence" and "CameraAttack" to the scene being built.
void AddCameras();
/// Adds the two lights, and gives them and the colours of every land to the controller.
void AddLights(LightingController& lighting);

}  // namespace Battlefield
}  // namespace vallum
