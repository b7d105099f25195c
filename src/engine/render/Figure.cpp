#include "engine/render/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace vallum {
namespace {

constexpr float kBlendSeconds = 0.1f;
constexpr float kShadowOpacity = 0.35f;
/// Drawn this much nearer along the line of sight, so that the ground does not cut off what dips below the feet.
constexpr float kGroundClearance = 0.3f;
/// Rigs count y downwards, sheets and sprites upwards.
const Affine kUpsideDown{{1, 0}, {0, -1}};

}  // namespace

Figure::Figure(List<const FigureModel*> models) : models_(std::move(models)) {
    sprite = models_[0]->picture;
}

const FigureModel& Figure::Model() const {
    const auto found = std::ranges::find(models_, sprite, &FigureModel::picture);
    return found == models_.end() ? *models_[0] : **found;
}

Pose Figure::CurrentPose(const Rig& rig) const {
    if (!animator_) return rig.Sample({}, 0);
    Pose pose = rig.Sample(animator_->State().name, animator_->Progress());
    const float blend = animator_->SecondsInState() / kBlendSeconds;
    if (blend >= 1) return pose;
    return Blend(rig.Sample(animator_->PreviousState().name, animator_->PreviousProgress()), std::move(pose), blend);
}

void Figure::Draw(WorldPainter& painter) {
    if (!animator_) animator_ = Sibling<Animator>();
    const Object& object = Owner();
    const Vec3 towardsCamera = Normalized(painter.Viewer().Owner().Position() - object.Position());
    Sheet sheet =
        painter.Standing(object.Position() + towardsCamera * kGroundClearance).Scaled(unitSize * object.WorldScale().y);
    const Vec3 heading = object.Parent() ? object.Parent()->Right() : object.Right();
    if ((glm::dot(heading, sheet.x) < 0) != flipX) sheet.x = -sheet.x;

    for (const Puppet& puppet : Model().puppets) {
        const Sheet stage = sheet * (kUpsideDown * puppet.place);
        const Pose pose = CurrentPose(*puppet.rig);
        const List<Affine> places = puppet.rig->Place(pose);
        for (int bone = 0; bone < places.Count(); ++bone) {
            const List<Sprite>& pictures = puppet.pictures[bone];
            const int variant = pose[bone].variant;
            if (pictures.HasIndex(variant) && pictures[variant]) {
                painter.Draw(pictures[variant], stage * (places[bone] * kUpsideDown), color);
            }
        }
    }
}

void Figure::DrawOnGround(WorldPainter& painter) {
    const Vec2 shadow = Model().shadow * Owner().WorldScale().y;
    if (shadow.y <= 0) return;
    // A long shadow is a row of round ones.
    const Sheet sheet = painter.Facing(Owner().Position());
    const int gaps = CeilToInt((shadow.x / shadow.y - 1) * 2);
    for (int i = 0; i <= gaps; ++i) {
        const float along = gaps > 0 ? (shadow.x - shadow.y) * (2.0f * i / gaps - 1) : 0;
        painter.DrawShadow(sheet.At({along, 0}), shadow.y, kShadowOpacity * color.a * (gaps > 0 ? 0.7f : 1));
    }
}

}  // namespace vallum
