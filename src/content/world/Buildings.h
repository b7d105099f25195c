#pragma once

#include "content/world/Materials.h"
#include "engine/core/Random.h"

/// Houses and monuments, each around the pen's origin. Only the sides towards +x and -z are ever seen.
namespace vallum::Buildings {

/// Fits a plot of `kPlotSize` and is different every time.
using House = void (*)(MeshBuilder m, Generator& chance);
inline constexpr float kPlotSize = 3;

void Hut(MeshBuilder m, Generator& chance);
void Cottage(MeshBuilder m, Generator& chance);
void TiledHouse(MeshBuilder m, Generator& chance);
void Tenement(MeshBuilder m, Generator& chance);
void Villa(MeshBuilder m, Generator& chance);
void OchreHouse(MeshBuilder m, Generator& chance);
void Roundhouse(MeshBuilder m, Generator& chance);
void StoneHouse(MeshBuilder m, Generator& chance);
void FlatHouse(MeshBuilder m, Generator& chance);

struct TempleStyle {
    Color stone, columns, frieze, roof;
    /// Across the front.
    int columnCount;
    bool gilded = false;
};
/// Its steps face -z.
void Temple(MeshBuilder m, const TempleStyle& style);
/// Along -x from the origin.
void Aqueduct(MeshBuilder m, int arches);
void Arena(MeshBuilder m, int storeys);
void Baths(MeshBuilder m, Color dome);
/// Passed through along x.
void TriumphalArch(MeshBuilder m);
void VictoryColumn(MeshBuilder m);
void Longhouse(MeshBuilder m);
void StoneCircle(MeshBuilder m);
void Keep(MeshBuilder m);
void Palace(MeshBuilder m);
void Obelisk(MeshBuilder m);
/// Its door faces -z.
void Bank(MeshBuilder m);
/// Its door faces -z.
void SorcererTower(MeshBuilder m);

}  // namespace vallum::Buildings
