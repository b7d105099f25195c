#pragma once

#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {

class Animator;

/// A rig with pictures on its bones.
struct Puppet {
    const Rig* rig = nullptr;
    /// Where it stands within its figure.
    Affine place;
    /// For each bone, the pictures that it can show.
    List<List<Sprite>> pictures;
};

/// What a figure looks like: one puppet, or several from back to front, such as a ram and its crew.
struct FigureModel {
    /// The still picture that stands for it.
    Sprite picture;
    List<Puppet> puppets;
    /// Half the length and half the width of its shadow, in world units.
    Vec2 shadow{0};
};

/// A jointed cut-out that stands upright on its object and faces the camera. It looks the way in which the x axis of
/// its object's parent points on the screen, and takes its pose from the `Animator` beside it when it is drawn.
/// Of its models it shows the one whose picture is its `sprite`, or else the first.
class Figure : public SpriteRenderer {
public:
    /// The models must outlive it.
    explicit Figure(List<const FigureModel*> models);

    void Draw(WorldPainter& painter) override;
    void DrawOnGround(WorldPainter& painter) override;

private:
    /// How the poses of a model's clip are counted into steps, kept while the figure goes on playing it.
    struct Stepping {
        const FigureModel* model = nullptr;
        const std::string* clip = nullptr;
        std::string name;
        /// As `Speed` says, and the length of the clip in seconds.
        float speed = 0, seconds = 0;
    };

    const FigureModel& Model() const;
    Pose CurrentPose(const Rig& rig) const;
    const Stepping& SteppingOf(const FigureModel& model, const std::string& clip);

    List<const FigureModel*> models_;
    Handle<Animator> animator_;
    Stepping stepping_;
};

}  // namespace vallum
