/*
 * Boils solids down to flat faces, sheets and ink lines, and files their triangles in a mesh that
 * the pens of one `Build` share. A solid makes rings of corners, `Skin` joins them into faces, and
 * `Work::Join` sorts the triangles into parts by layer, pattern and place. Points stay in the
 * pen's own space until `Face`, `Grid` or `Line` puts them through its matrix. A pen only points
 * at the `Work` that lives inside `Build`, so no pen may outlast that call.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <unordered_set>
#include <utility>

#include "engine/core/Random.h"

namespace vallum {
namespace {

/// Faces are grouped in squares of this size, so that those off the screen can be skipped.
constexpr float kCellSize = 5;
/// How far the dark shell of a round solid stands out, for each pixel of ink.
constexpr float kSilhouetteWidth = 0.022f;

Color InkFor(Color color) {
    return Mix(color.Shaded(0.42f), Color::Hex(0x2e1d14), 0.55f);
}

/// Twice the area, along the normal.
Vec3 AreaVector(const List<Vec3>& corners) {
    // A fan from the first corner. A unit square that runs clockwise from above gives (0, 1, 0)
    // for each of its two triangles, so (0, 2, 0). Fewer than three corners give zero.
    Vec3 sum(0);
    for (int i = 2; i < corners.Count(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Vec3 Middle(const List<Vec3>& corners) {
    Vec3 sum(0);
    for (const Vec3 corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

List<Vec3> Reversed(List<Vec3> corners) {
    std::ranges::reverse(corners);
    return corners;
}

List<Vec3> Square(Vec3 center, Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return {center + Vec3(-x, 0, -z), center + Vec3(-x, 0, z), center + Vec3(x, 0, z), center + Vec3(x, 0, -z)};
}

// Runs clockwise from above, as `Skin` expects. A phase of a half turns a flat side, not a corner,
// towards +z: with 8 sides the first corner is at 22.5 degrees.
List<Vec3> Circle(Vec3 center, float radius, int sides, float phase = 0.5f) {
    List<Vec3> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = (i + phase) * 2 * kPi / sides;
        corners.push_back(center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return corners;
}

std::uint64_t Fingerprint(Vec3 point) {
    std::uint64_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) hash = (hash ^ RoundToInt(point[axis] * 500)) * 0x9e3779b97f4a7c15 + 1;
    return hash ^ hash >> 29;
}

}  // namespace

struct MeshBuilder::Work {
    using Key = std::tuple<Mesh::Layer, int, std::string_view, int, int>;

    Mesh mesh;
    // The order of the keys becomes the order of the finished parts. The layer leads, so solid
    // parts come first, and `MeshPass::DrawShadowMap` counts on that to draw them as one stretch
    // of indices.
    std::map<Key, Mesh::Part> parts;
    std::unordered_set<std::uint64_t> lines;
    /// Decals keep their order, so each change of pattern or place starts a new part.
    int decalRun = 0;
    Key lastDecal;

    /// Adds triangles over vertices that are in the mesh already.
    void Join(Mesh::Layer layer, Sprite pattern, std::initializer_list<int> triangles) {
        const auto positionOf = [&](int index) {
            return layer == Mesh::Layer::Ink ? mesh.inkVertices[index].position : mesh.vertices[index].position;
        };
        // The first corner alone picks the square, so a large triangle may reach beyond it. The
        // bounds grow by the real corners and so still hold all of it.
        const Vec3 first = positionOf(*triangles.begin());
        Key key{layer, 0, pattern.Path(), FloorToInt(first.z / kCellSize), FloorToInt(first.x / kCellSize)};
        if (layer == Mesh::Layer::Decal) {
            // Both keys hold 0 in place of the run here. The number goes in afterwards, or a key
            // would never match the one before it.
            if (key != std::exchange(lastDecal, key)) ++decalRun;
            std::get<1>(key) = decalRun;
        }
        Mesh::Part& part = parts.try_emplace(key, Mesh::Part{layer, pattern, {first, first}}).first->second;
        for (const int index : triangles) {
            part.indices.push_back(index);
            part.bounds = {glm::min(part.bounds.min, positionOf(index)), glm::max(part.bounds.max, positionOf(index))};
        }
    }
};

Mesh MeshBuilder::Build(const std::function<void(MeshBuilder)>& model) {
    Work work;
    model(MeshBuilder(work));
    for (auto& [key, part] : work.parts) work.mesh.parts.push_back(std::move(part));
    return std::move(work.mesh);
}

// The inner matrix works first: with `At({3, 0, 1}).Scaled(0.5f)` the point (2, 0, 0) is halved
// and then moved, to (4, 0, 1).
MeshBuilder MeshBuilder::Transformed(const glm::mat4& inner) const {
    MeshBuilder pen = *this;
    pen.matrix_ = matrix_ * inner;
    return pen;
}

MeshBuilder MeshBuilder::At(Vec3 offset) const {
    return Transformed(glm::translate(glm::mat4(1), offset));
}
MeshBuilder MeshBuilder::Turned(float degrees) const {
    return Turned({0, degrees, 0});
}
MeshBuilder MeshBuilder::Turned(Vec3 degrees) const {
    return Transformed(glm::mat4_cast(Euler(degrees)));
}
MeshBuilder MeshBuilder::Scaled(Vec3 factors) const {
    return Transformed(glm::scale(glm::mat4(1), factors));
}

MeshBuilder MeshBuilder::Inked(float width) const {
    MeshBuilder pen = *this;
    pen.ink_ = width;
    return pen;
}

MeshBuilder MeshBuilder::On(Mesh::Layer layer) const {
    MeshBuilder pen = *this;
    pen.layer_ = layer;
    return pen;
}

// Takes the direction in this pen's space and keeps it in the mesh's, so turns made afterwards
// turn the model but not the viewer.
MeshBuilder MeshBuilder::SeenFrom(Vec3 direction) const {
    MeshBuilder pen = *this;
    pen.toViewer_ = Normalized(glm::mat3(matrix_) * direction);
    return pen;
}

// Without `SeenFrom` the vector is zero, so the product is 0 and nothing is left out. The limit
// lies about 115 degrees away from the viewer.
bool MeshBuilder::IsNeverSeen(Vec3 normal) const {
    constexpr float kWellAway = -0.42f;
    return glm::dot(normal, toViewer_) < kWellAway;
}

/// A pen at `from` whose y axis points at `to`.
MeshBuilder MeshBuilder::Along(Vec3 from, Vec3 to) const {
    // Up and a nearly upright y have next to no cross product, so x is then fixed to the right.
    // Taking the third axis from the other two keeps the pen from mirroring.
    const Vec3 y = Normalized(to - from);
    const Vec3 x = std::abs(y.y) > 0.999f ? kRight : Normalized(glm::cross(kUp, y));
    return At(from).Transformed(glm::mat4(glm::mat3(x, y, glm::cross(x, y))));
}

void MeshBuilder::Line(Vec3 from, Vec3 to, Color color) const {
    from = ToMesh(from);
    to = ToMesh(to);
    // The sum of the fingerprints is the same in both directions, so an edge that two faces share
    // is inked once, with the colour and width of the face that comes first.
    if (Distance(from, to) < 1e-3f || !work_->lines.insert(Fingerprint(from) + Fingerprint(to)).second) return;
    List<Mesh::InkVertex>& vertices = work_->mesh.inkVertices;
    const int first = vertices.Count();
    for (const float side : {-1, 1}) vertices.push_back({from, to, {side, ink_}, PackedColor::Of(color)});
    for (const float side : {-1, 1}) vertices.push_back({to, from, {side, -ink_}, PackedColor::Of(color)});
    work_->Join(Mesh::Layer::Ink, {}, {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshBuilder::Face(const List<Vec3>& corners, const Surface& surface) const {
    List<Vec3> placed;
    placed.reserve(corners.size());
    for (const Vec3 corner : corners) placed.push_back(ToMesh(corner));
    // A mirroring pen, such as one scaled by -1 along x, turns clockwise corners anticlockwise.
    // Without this its faces would look inwards and be culled.
    if (glm::determinant(glm::mat3(matrix_)) < 0) std::ranges::reverse(placed);
    const Vec3 area = AreaVector(placed);
    // Faces that have collapsed have no normal and end here, such as the tip of a cone or the
    // ridge of a roof.
    if (glm::length(area) < 1e-7f) return;

    const Vec3 normal = glm::normalize(area);
    if (IsNeverSeen(normal)) return;
    // Two axes in the plane of the face. The picture is placed by the position in the mesh, so it
    // runs on over neighbouring faces in the same plane.
    const Vec3 across = std::abs(normal.y) > 0.999f ? kRight : glm::normalize(glm::cross(normal, kUp));
    const Vec3 down = glm::cross(normal, across);
    const int first = work_->mesh.vertices.Count();
    for (const Vec3 position : placed) {
        const Vec2 uv = Vec2(glm::dot(position, across), glm::dot(position, down)) / surface.patternWidth;
        work_->mesh.vertices.push_back({position, normal, uv, PackedColor::Of(surface.color)});
    }
    for (int i = 2; i < placed.Count(); ++i) work_->Join(layer_, surface.pattern, {first, first + i - 1, first + i});

    if (ink_ <= 0 || layer_ == Mesh::Layer::Decal) return;
    // `Line` applies the matrix itself, so it gets the corners as they came and not `placed`.
    for (int i = 0; i < corners.Count(); ++i)
        Line(corners[i], corners[(i + 1) % corners.Count()], InkFor(surface.color));
}

void MeshBuilder::Leaf(const List<Vec3>& corners, const Surface& surface) const {
    Face(corners, surface);
    Face(Reversed(corners), surface);
}

void MeshBuilder::Grid(int columns, int rows, const std::function<Corner(int, int)>& corner,
                       const Surface& surface) const {
    // The callback must not draw into the same mesh: the indices below count on the sheet's
    // vertices lying in one block.
    List<Mesh::Vertex>& vertices = work_->mesh.vertices;
    const int first = vertices.Count();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Corner point = corner(column, row);
            const Vec3 position = ToMesh(point.position);
            vertices.push_back({position, Normalized(glm::mat3(matrix_) * point.normal),
                                Vec2(position.x, -position.z) / surface.patternWidth, PackedColor::Of(point.color)});
        }
    }
    const bool mirrored = glm::determinant(glm::mat3(matrix_)) < 0;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 4 columns and `first` 0, the quad at a = 0 has c = 5, b = 4 and d = 1,
            // clockwise from above. A mirroring pen swaps b and d to keep the same side outside.
            const int a = first + row * columns + column, c = a + columns + 1;
            const int b = mirrored ? a + 1 : c - 1, d = mirrored ? c - 1 : a + 1;
            // Quads that are wholly transparent are left out, so alpha 0 cuts holes in a sheet.
            if (vertices[a].color.a + vertices[b].color.a + vertices[c].color.a + vertices[d].color.a == 0) continue;
            const Vec3 area =
                glm::cross(vertices[c].position - vertices[a].position, vertices[d].position - vertices[b].position);
            if (layer_ != Mesh::Layer::Decal && IsNeverSeen(Normalized(area))) continue;
            work_->Join(layer_, surface.pattern, {a, b, c, a, c, d});
        }
    }
}

// All rings need the same number of corners. A round solid gets one outline from `Silhouette` in
// place of ink along each facet, hence the pen without ink.
void MeshBuilder::Skin(const List<List<Vec3>>& rings, const Surface& surface, bool round) const {
    const MeshBuilder pen = round ? Inked(0) : *this;
    pen.Face(rings.back(), surface);
    pen.Face(Reversed(rings.front()), surface);
    for (int level = 1; level < rings.Count(); ++level) {
        const List<Vec3>&lower = rings[level - 1], &upper = rings[level];
        for (int i = 0; i < lower.Count(); ++i) {
            const int next = (i + 1) % lower.Count();
            pen.Face({lower[i], lower[next], upper[next], upper[i]}, surface);
        }
    }
    if (round && ink_ > 0) Silhouette(rings, InkFor(surface.color));
}

/// A slightly larger copy, inside out: only its rim shows around the solid.
void MeshBuilder::Silhouette(List<List<Vec3>> rings, Color color) const {
    // Divided by the pen's scale, so that the rim keeps its thickness: ink 2 at scale 0.5 gives
    // 0.088 here and 0.044 in the mesh.
    const float width = kSilhouetteWidth * ink_ / glm::length(Vec3(matrix_[0]));
    for (int level = 0; level < rings.Count(); ++level) {
        const Vec3 middle = Middle(rings[level]);
        const float lift = level == 0 ? 0 : level == rings.Count() - 1 ? width : width / 2;
        for (Vec3& corner : rings[level]) corner += Normalized(corner - middle) * width + kUp * lift;
    }
    const int sides = rings[0].Count();
    // Columns run round the rings and rows run up, which winds the quads opposite to those of
    // `Skin`. Culling then hides the near wall of the shell and leaves the far one. The extra
    // column repeats corner 0 to close the sheet.
    On(Mesh::Layer::Ground).Grid(sides + 1, rings.Count(), [&](int column, int row) {
        return Corner{rings[row][column % sides], color};
    });
}

void MeshBuilder::Box(Vec3 base, Vec3 size, const Surface& surface) const {
    Taper(base, {size.x, size.z}, {size.x, size.z}, size.y, surface);
}

void MeshBuilder::Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, const Surface& surface) const {
    Skin({Square(base, bottomSize), Square(base + kUp * height, topSize)}, surface, false);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, const Surface& surface) const {
    Along(from, to).Box(kZero, {thickness, Distance(from, to), thickness}, surface);
}

void MeshBuilder::Prism(const List<Vec2>& outline, float depth, const Surface& surface) const {
    List<Vec3> back;
    for (const Vec2 point : outline) back.emplace_back(point, depth / 2);
    // Lets the outline run either way. `Skin` takes `back` as its lowest ring, so its corners have
    // to run clockwise as seen from the front.
    if (AreaVector(back).z > 0) std::ranges::reverse(back);
    List<Vec3> front = back;
    for (Vec3& corner : front) corner.z = -depth / 2;
    Skin({back, front}, surface, false);
}

void MeshBuilder::Lathe(Vec3 base, const List<Vec2>& profile, const Surface& surface, int sides) const {
    List<List<Vec3>> rings;
    for (const Vec2 point : profile) rings.push_back(Circle(base + kUp * point.y, point.x, sides));
    Skin(rings, surface, true);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, const Surface& surface, int sides) const {
    Lathe(base, {{radius, 0}, {radius, height}}, surface, sides);
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, const Surface& surface, int sides) const {
    Lathe(base, {{radius, 0}, {0, height}}, surface, sides);
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const Surface& surface, int sides) const {
    Along(from, to).Cylinder(kZero, radius, Distance(from, to), surface, sides);
}

void MeshBuilder::Ball(Vec3 center, Vec3 radii, const Surface& surface, float roughness, int seed) const {
    constexpr int kSides = 7;
    Generator chance(seed + 1);
    const float phase = roughness > 0 ? chance.Value() * kSides : 0;
    List<List<Vec3>> rings;
    for (const float latitude : {-65, -18, 25, 62}) {
        const float angle = latitude * kDegToRad;
        rings.push_back(Circle(kUp * std::sin(angle), std::cos(angle), kSides, phase));
        for (Vec3& corner : rings.back())
            corner = center + corner * radii * (1 + roughness * chance.Range(-0.3f, 0.3f));
    }
    // The pole is a ring of equal corners, because `Skin` needs as many here as in the rings
    // below. Its cap has no area and is dropped by `Face`.
    rings.emplace_back(kSides, center + kUp * radii.y);
    Skin(rings, surface, true);
}

}  // namespace vallum
