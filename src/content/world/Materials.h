#pragma once

#include <string>

#include "engine/render/MeshBuilder.h"

namespace vallum {

class Object;

/// What the world is made of. Each function gives that material in a colour.
namespace Materials {

inline constexpr Color kCrimson = Color::Hex(0xc0322a);
inline constexpr Color kGold = Color::Hex(0xeeb636);
inline constexpr Color kMarble = Color::Hex(0xf6f0e2);
inline constexpr Color kLimestone = Color::Hex(0xe2cfa4);
inline constexpr Color kRock = Color::Hex(0xaaa597);
inline constexpr Color kWood = Color::Hex(0xb47e46);
inline constexpr Color kDarkWood = Color::Hex(0x70452a);
inline constexpr Color kIron = Color::Hex(0x666c76);
inline constexpr Color kRope = Color::Hex(0xdcc690);
inline constexpr Color kStraw = Color::Hex(0xddb65c);
inline constexpr Color kTerracotta = Color::Hex(0xd4643a);
inline constexpr Color kBrick = Color::Hex(0xc4663f);
inline constexpr Color kOpening = Color::Hex(0x3a2620);
inline constexpr Color kPool = Color::Hex(0x4db3d0);

Surface Ashlar(Color color);
Surface Rubble(Color color);
Surface Planks(Color color);
Surface Plaster(Color color);
Surface RoofTiles(Color color);
Surface Thatch(Color color);
Surface Paving(Color color);
Surface Turf(Color color);
Surface Earth(Color color);
Surface Sand(Color color);
Surface Ripples(Color color);

}  // namespace Materials

/// For what never turns: a pen that leaves out the faces which the home camera cannot see.
inline MeshBuilder FrontsOnly(MeshBuilder m) {
    return m.SeenFrom({0.45f, 0.47f, -0.76f});
}

using Model = std::function<void(MeshBuilder)>;

/// Adds a child that shows a model which never moves. Models of the same name share one mesh.
Object& AddScenery(Object& parent, const std::string& name, Model model);
/// The same for one that moves.
Object& AddMovingPart(Object& parent, const std::string& name, Model model, Vec3 position = kZero);
void AddFlame(Object& parent, Vec3 position, float size = 1);
void AddSmoke(Object& parent, Vec3 position);

}  // namespace vallum
