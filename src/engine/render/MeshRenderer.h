#pragma once

#include <functional>
#include <memory>

#include "engine/render/Census.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Shows a lit model at its object. The model is built when it is first drawn, so a run without a window never pays
/// for it. That happens on another thread: a model must touch nothing but its builder, and name no new sprite.
class MeshRenderer : public Behaviour, public Census<MeshRenderer> {
public:
    using Model = std::function<void(MeshBuilder)>;

    /// Renderers with the same `name` share one mesh. The decals of scenery are drawn in the order of the names.
    MeshRenderer(std::string name, Model model) : name_(std::move(name)), model_(std::move(model)) {}

    bool visible = true;
    Color color;
    /// Scenery casts shadows, has smooth edges and costs nothing while the camera rests; but whenever one piece of it
    /// moves, all of it is drawn anew.
    bool scenery = false;
    /// The first one applies to the whole model.
    List<std::shared_ptr<Material>> sharedMaterials;

    const std::string& Name() const { return name_; }
    Mesh BuildMesh() const { return MeshBuilder::Build(model_); }
    /// Builds the mesh later, on any thread, even once this renderer is gone.
    std::function<Mesh()> MeshBuild() const {
        return [model = model_] { return MeshBuilder::Build(model); };
    }

private:
    std::string name_;
    Model model_;
};

}  // namespace vallum
