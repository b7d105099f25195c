#pragma once

#include "content/world/Buildings.h"
#include "content/world/Plants.h"
#include "content/world/Terrain.h"

namespace vallum {

void RegisterLands();
void RegisterHomeCity();
void RegisterWalls();
void RegisterTowers();
void RegisterDitch();

/// Keeps free the main street, the catapults' yards and the ground behind the wall, and puts supplies there.
void LayOutYards(MeshBuilder m, Plots& plots);
/// Calls `build` for each free plot of a town, with its distance from the gate.
void ForEachTownPlot(MeshBuilder m, Plots& plots,
                     const std::function<void(MeshBuilder, Generator&, float distance)>& build);

}  // namespace vallum
