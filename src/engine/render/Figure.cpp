#include "engine/render/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

#include <map>

namespace vallum {
namespace {

constexpr float kBlendSeconds = 0.1f;
/// How often in a second of its clip a figure's pose changes at most, when it is drawn as one picture: as often as
/// the game draws.
constexpr float kPosesPerSecond = 30;
/// Fewer where no point of it moves further than this between two poses, in pixels.
constexpr float kMostPixelsPerPose = 0.5f;
constexpr float kShadowOpacity = 0.35f;
/// How dark each of the round shadows in the row of a long one is, against a round shadow of its own.
constexpr float kRowShadowShare = 0.7f;
/// Drawn this much nearer along the line of sight, so that the ground does not cut off what dips below the feet.
constexpr float kGroundClearance = 0.3f;
/// Rigs count y downwards, sheets and sprites upwards.
const Affine kUpsideDown{{1, 0}, {0, -1}};

float ClipSeconds(const Rig& rig, std::string_view name) {
    const auto found = std::ranges::find(rig.clips, name, &Clip::name);
    return found != rig.clips.end() ? found->seconds : rig.clips.empty() ? 0 : rig.clips[0].seconds;
}

/// The pictures of all the model's puppets in the poses that `poseOf` gives, in the units of its sheet.
List<Snapshots::Part> PartsOf(const FigureModel& model, const std::function<Pose(const Rig&)>& poseOf) {
    List<Snapshots::Part> parts;
    for (const Puppet& puppet : model.puppets) {
        const Affine stage = kUpsideDown * puppet.place;
        const Pose pose = poseOf(*puppet.rig);
        const List<Affine> places = puppet.rig->Place(pose);
        for (int bone = 0; bone < places.Count(); ++bone) {
            const List<Sprite>& pictures = puppet.pictures[bone];
            const int variant = pose[bone].variant;
            if (pictures.HasIndex(variant) && pictures[variant]) {
                parts.push_back({pictures[variant], stage * (places[bone] * kUpsideDown)});
            }
        }
    }
    return parts;
}

/// How fast the quickest corner of any of its pictures moves in that clip, in units of its sheet a second; infinite
/// where a picture is swapped for another during the clip.
float Speed(const FigureModel& model, const std::string& clip) {
    static std::map<std::pair<const FigureModel*, std::string>, float> known;
    const auto [entry, isNew] = known.try_emplace({&model, clip}, 0.0f);
    if (!isNew) return entry->second;
    constexpr int kSamples = 60;
    const float seconds = ClipSeconds(*model.puppets[0].rig, clip);
    List<Snapshots::Part> before;
    for (int sample = 0; sample <= kSamples; ++sample) {
        List<Snapshots::Part> parts =
            PartsOf(model, [&](const Rig& rig) { return rig.Sample(clip, static_cast<float>(sample) / kSamples); });
        for (int i = 0; sample > 0 && i < std::max(parts.Count(), before.Count()); ++i) {
            if (!parts.HasIndex(i) || !before.HasIndex(i) || parts[i].sprite != before[i].sprite) {
                return entry->second = INFINITY;
            }
            const Rect extent = parts[i].sprite.Extent();
            for (const Vec2 corner : {extent.min, extent.max, Vec2(extent.min.x, extent.max.y)}) {
                const float moved = glm::length(parts[i].place * corner - before[i].place * corner);
                entry->second = std::max(entry->second, moved * kSamples / seconds);
            }
        }
        before = std::move(parts);
    }
    return entry->second;
}

}  // namespace

Figure::Figure(List<const FigureModel*> models) : models_(std::move(models)) {
    sprite = models_[0]->picture;
}

const FigureModel& Figure::Model() const {
    const auto found = std::ranges::find(models_, sprite, &FigureModel::picture);
    return found == models_.end() ? *models_[0] : **found;
}

const Figure::Stepping& Figure::SteppingOf(const FigureModel& model, const std::string& clip) {
    if (stepping_.model != &model || stepping_.clip != &clip || stepping_.name != clip) {
        stepping_ = {&model, &clip, clip, Speed(model, clip), ClipSeconds(*model.puppets[0].rig, clip)};
    }
    return stepping_;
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

    // A figure that blends two poses, or lets what is behind it show through, is drawn part by part. Every other is
    // one picture of its pose, in steps that no eye can tell from a smooth movement, and shared by all who stand so.
    const bool blending = animator_ && animator_->SecondsInState() < kBlendSeconds;
    const FigureModel& model = Model();
    if (!blending && color.a >= 1 && !model.puppets.empty()) {
        Snapshots::Key key{&model};
        float progress = 0;
        std::string_view clipName;
        if (animator_) {
            const std::string& clip = animator_->State().name;
            const Stepping& stepping = SteppingOf(model, clip);
            const float posesPerSecond =
                std::min(kPosesPerSecond, stepping.speed * painter.SnapshotScale(sheet) / kMostPixelsPerPose);
            const float steps = std::max(1.0f, std::round(stepping.seconds * posesPerSecond));
            clipName = clip;
            key.state = &clip;
            key.step = RoundToInt(animator_->Progress() * steps);
            progress = std::min(1.0f, key.step / steps);
        }
        const auto parts = [&] {
            return PartsOf(model, [&](const Rig& rig) { return rig.Sample(clipName, progress); });
        };
        if (painter.DrawSnapshot(key, sheet, parts, color)) return;
    }
    for (const Snapshots::Part& part : PartsOf(model, [&](const Rig& rig) { return CurrentPose(rig); })) {
        painter.Draw(part.sprite, sheet * part.place, color);
    }
}

void Figure::DrawOnGround(WorldPainter& painter) {
    const Vec2 shadow = Model().shadow * Owner().WorldScale().y;
    if (shadow.y <= 0) return;
    // A long shadow is a row of round ones.
    const Sheet sheet = painter.Facing(Owner().Position());
    const int gaps = CeilToInt((shadow.x / shadow.y - 1) * 2);
    const float opacity = kShadowOpacity * (gaps > 0 ? kRowShadowShare : 1);
    painter.DrawShadows(sheet.origin, sheet.x * (shadow.x - shadow.y), gaps + 1, shadow.y, opacity, color.a);
}

}  // namespace vallum
