#pragma once

#include <functional>
#include <glm/ext/matrix_float4x4.hpp>

#include "engine/render/Mesh.h"

namespace vallum {

/// What a face is made of: a colour, and a picture that is repeated over it.
struct Surface {
    Surface(Color plain = {}) : color(plain) {}
    /// The pattern is laid over the colour, so it is mostly transparent. One copy is `width` units wide.
    Surface(Color base, Sprite picture, float width) : color(base), pattern(picture), patternWidth(width) {}

    Surface Shaded(float factor) const { return {color.Shaded(factor), pattern, patternWidth}; }

    Color color;
    Sprite pattern;
    float patternWidth = 1;
};

/// Builds a low-poly model from simple solids. It is a light value, like a pen: `At`, `Turned` and the like give
/// another pen that draws into the same mesh, so a part of a model is a function that takes a builder.
///
///     void Column(MeshBuilder m) { m.Cylinder(kZero, 0.2f, 2, marble); m.Box({0, 2, 0}, {0.5f, 0.1f, 0.5f}, marble); }
///     Column(m.At({3, 0, 1}).Scaled(0.5f));
///
/// Solids stand on the point that they are given.
class MeshBuilder {
public:
    /// A corner of a free face.
    struct Corner {
        Vec3 position;
        Color color;
        Vec3 normal = kUp;
    };

    static Mesh Build(const std::function<void(MeshBuilder)>& model);

    MeshBuilder At(Vec3 offset) const;
    /// About the upright axis, or by Euler angles.
    MeshBuilder Turned(float degrees) const;
    MeshBuilder Turned(Vec3 degrees) const;
    MeshBuilder Scaled(float factor) const { return Scaled(Vec3(factor)); }
    MeshBuilder Scaled(Vec3 factors) const;
    /// The width of the lines along edges, in pixels of a screen 720 high; 0 for none.
    MeshBuilder Inked(float width) const;
    MeshBuilder On(Mesh::Layer layer) const;
    /// Leaves out the faces that are turned well away from that direction, for a model that is only ever seen and lit
    /// from about there.
    MeshBuilder SeenFrom(Vec3 direction) const;

    void Box(Vec3 base, Vec3 size, const Surface& surface) const;
    /// A box whose top has another size than its bottom. A top without depth makes a roof, one without any size a
    /// pyramid.
    void Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, const Surface& surface) const;
    /// A square bar between two points.
    void Beam(Vec3 from, Vec3 to, float thickness, const Surface& surface) const;
    /// A convex outline in the xy plane, drawn out along z to either side.
    void Prism(const List<Vec2>& outline, float depth, const Surface& surface) const;
    /// Turns a profile of (radius, height) points, bottom first, about the upright axis.
    void Lathe(Vec3 base, const List<Vec2>& profile, const Surface& surface, int sides = 8) const;
    void Cylinder(Vec3 base, float radius, float height, const Surface& surface, int sides = 8) const;
    void Cone(Vec3 base, float radius, float height, const Surface& surface, int sides = 8) const;
    /// A round pole between two points.
    void Rod(Vec3 from, Vec3 to, float radius, const Surface& surface, int sides = 6) const;
    /// A faceted ball about its centre. `roughness` (0 to 1) makes it a rock or the crown of a tree.
    void Ball(Vec3 center, Vec3 radii, const Surface& surface, float roughness = 0, int seed = 0) const;

    /// A flat convex face, seen from the side where its corners run clockwise.
    void Face(const List<Vec3>& corners, const Surface& surface) const;
    /// The same, seen from both sides: a flag, a leaf.
    void Leaf(const List<Vec3>& corners, const Surface& surface) const;
    /// A sheet of `columns` by `rows` corners whose colours blend. Seen from above when columns run along x and rows
    /// along z. The surface's colour is not used.
    void Grid(int columns, int rows, const std::function<Corner(int column, int row)>& corner,
              const Surface& surface = {}) const;
    void Line(Vec3 from, Vec3 to, Color color) const;

    /// Where a point of this pen lies in the mesh.
    Vec3 ToMesh(Vec3 point) const { return Vec3(matrix_ * glm::vec4(point, 1)); }

private:
    struct Work;
    explicit MeshBuilder(Work& work) : work_(&work) {}

    MeshBuilder Transformed(const glm::mat4& inner) const;
    MeshBuilder Along(Vec3 from, Vec3 to) const;
    bool IsNeverSeen(Vec3 normal) const;
    /// Joins rings of corners, each clockwise from above and the lowest first, and closes both ends.
    void Skin(const List<List<Vec3>>& rings, const Surface& surface, bool round) const;
    void Silhouette(List<List<Vec3>> rings, Color color) const;

    Work* work_;
    glm::mat4 matrix_{1};
    Vec3 toViewer_{0};
    float ink_ = 1;
    Mesh::Layer layer_ = Mesh::Layer::Solid;
};

}  // namespace vallum
