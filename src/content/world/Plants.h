#pragma once

#include "content/world/Materials.h"
#include "engine/core/Random.h"

/// What grows or lies about. Each stands at the pen's origin and is different every time.
namespace vallum::Plants {

using Plant = void (*)(MeshBuilder m, Generator& chance);

void Cypress(MeshBuilder m, Generator& chance);
void StonePine(MeshBuilder m, Generator& chance);
void Oak(MeshBuilder m, Generator& chance);
void AutumnOak(MeshBuilder m, Generator& chance);
void FruitTree(MeshBuilder m, Generator& chance);
void Olive(MeshBuilder m, Generator& chance);
void Fir(MeshBuilder m, Generator& chance);
void Palm(MeshBuilder m, Generator& chance);
void Bush(MeshBuilder m, Generator& chance);
void Broom(MeshBuilder m, Generator& chance);
void Agave(MeshBuilder m, Generator& chance);
void Stump(MeshBuilder m, Generator& chance);
void GreyRocks(MeshBuilder m, Generator& chance);
void RedRocks(MeshBuilder m, Generator& chance);
void SandRocks(MeshBuilder m, Generator& chance);
void RedCrag(MeshBuilder m, Generator& chance);
void Dune(MeshBuilder m, Generator& chance);

/// Blades of grass. They are lit like the ground and cast no shadow.
void Tuft(MeshBuilder m, Generator& chance, Color color, float height);
void Flowers(MeshBuilder m, Generator& chance, Color color);

}  // namespace vallum::Plants
