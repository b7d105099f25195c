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

    /// A model's clip cut into steps for one size of its snapshots: the figure shows one pose all through a step.
    struct Steps {
        /// The progress at which each step but the first begins.
        List<float> bounds;
        /// The progress whose pose each step shows.
        List<float> shown;

        /// The step at that progress; the one after the last once the clip has ended.
        int At(float progress) const;
        /// The progress whose pose that step shows; the clip's end for the one after the last.
        float Shown(int step) const { return shown.HasIndex(step) ? shown[step] : 1.0f; }
    };
    /// The steps of a model's clip for snapshots at that many pixels to a unit of its sheet.
    static const Steps& StepsOf(const FigureModel& model, const std::string& clip, float pixelsPerUnit);
    /// How far apart, in units of its sheet, the furthest corners of the model's pictures lie in two poses of a clip;
    /// infinite where a picture is swapped for another.
    static float Apart(const FigureModel& model, std::string_view clip, float progress, float otherProgress);

    const FigureModel& Model() const;

private:
    /// The steps of the clip that the figure plays, kept while it goes on playing it at that size.
    struct Stepping {
        const FigureModel* model = nullptr;
        const std::string* clip = nullptr;
        std::string name;
        float pixelsPerUnit = 0;
        const Steps* steps = nullptr;
    };

    Pose CurrentPose(const Rig& rig) const;
    const Steps& StepsNow(const FigureModel& model, const std::string& clip, float pixelsPerUnit);

    List<const FigureModel*> models_;
    Handle<Animator> animator_;
    Stepping stepping_;
};

}  // namespace vallum
