/*
 * Checks that the places where archers and the general stand lie on the floor of the wall models.
 * It builds each wall at the gate, collects the upward triangles of its meshes in world space, and
 * looks for one under each foot.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/world/Battlefield.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "support/Arena.h"

namespace vallum {
namespace {

using Triangle = Array<Vec3, 3>;

/// The level faces of the object's models.
List<Triangle> FloorsOf(const Object& object) {
    List<Triangle> floors;
    for (const MeshRenderer* renderer : object.GetAllBelow<MeshRenderer>()) {
        const Mesh mesh = renderer->BuildMesh();
        for (const Mesh::Part& part : mesh.parts) {
            for (int i = 0; part.layer == Mesh::Layer::Solid && i < part.indices.Count(); i += 3) {
                const auto corner = [&](int k) {
                    return renderer->Owner().ToWorld(mesh.vertices[part.indices[i + k]].position);
                };
                if (mesh.vertices[part.indices[i]].normal.y > 0.99f)
                    floors.push_back({{corner(0), corner(1), corner(2)}});
            }
        }
    }
    return floors;
}

// Seen from above, the foot must lie on the inner side of the three edges or on an edge, where y
// is 0. The test relies on the winding that gives an upward normal. Height is compared with one
// corner, which is enough for level faces.
bool Carries(const Triangle& floor, Vec3 foot) {
    for (int k = 0; k < 3; ++k) {
        if (glm::cross(floor[(k + 1) % 3] - floor[k], foot - floor[k]).y < 0) return false;
    }
    return std::abs(floor[0].y - foot.y) < 0.03f;
}

using Scenery = Arena;

TEST_F(Scenery, ArchersAndTheGeneralStandOnEveryWall) {
    RegisterWorldContent();
    struct Wall {
        std::string path;
        float altitude;
        // -1 marks a wall without a general, and such a wall is also turned by 180 degrees below.
        int general = -1;
    };
    const Wall walls[] = {{"Walls/WallLvl0", 0, 0},
                          {"Walls/WallLvl1", 0.71f, 1},
                          {"Walls/WallLvl2", 0.79f, 2},
                          {"Walls/WallLvl3", 1.89f, 4},
                          {"WallsEnemy/Wall_Goblins_Lvl0", 1.37f},
                          {"WallsEnemy/Wall_Skeletons_Lvl0", 0.92f},
                          {"WallsEnemy/Wall_Wolves_Lvl0", 0.92f},
                          {"WallsEnemy/Wall_Orcs_Lvl0", 0.98f}};
    for (const Wall& wall : walls) {
        const Handle<Object> model =
            Instantiate(wall.path, Battlefield::kGate, Euler(0, wall.general < 0 ? 180 : 0, 0));
        const List<Triangle> floors = FloorsOf(*model);
        List<Vec3> feet;
        // Archer slots are shared by the walls and need the wall's altitude added, while a
        // general's place is used as it stands.
        for (const Vec3 slot : Battlefield::kArchers) feet.push_back(slot + kUp * wall.altitude);
        if (wall.general >= 0) feet.push_back(Battlefield::kGenerals[wall.general]);
        for (const Vec3 foot : feet) {
            EXPECT_TRUE(std::ranges::any_of(floors, [&](const Triangle& floor) { return Carries(floor, foot); }))
                << wall.path << " at " << foot.x << ", " << foot.z;
        }
        DestroyNow(model);
    }
}

}  // namespace
}  // namespace vallum
