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
/// Fewer where no point of it moves further than this, in pixels, while it holds one pose.
constexpr float kMostPixelsPerPose = 0.5f;
/// How finely a clip's movement is followed to cut it into steps.
constexpr float kSlicesPerSecond = 240;
constexpr int kLeastSlices = 60;
/// A step may be this much shorter than a frame where the slices of a clip do not fall on the frames.
constexpr float kShortestShare = 0.999f;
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

/// How far apart the furthest corners of the same pictures lie in two poses; infinite where a picture is swapped.
float Apart(const List<Snapshots::Part>& one, const List<Snapshots::Part>& other) {
    float apart = 0;
    for (int i = 0; i < std::max(one.Count(), other.Count()); ++i) {
        if (!one.HasIndex(i) || !other.HasIndex(i) || one[i].sprite != other[i].sprite) return INFINITY;
        const Rect extent = one[i].sprite.Extent();
        for (const Vec2 corner : {extent.min, extent.max, Vec2(extent.min.x, extent.max.y)}) {
            apart = std::max(apart, glm::length(one[i].place * corner - other[i].place * corner));
        }
    }
    return apart;
}

List<Snapshots::Part> PartsAt(const FigureModel& model, std::string_view clip, float progress) {
    return PartsOf(model, [&](const Rig& rig) { return rig.Sample(clip, progress); });
}

/// How far the model moves in each of the equal slices of a clip, as `Apart` says.
struct Motion {
    float seconds = 0;
    List<float> slices;
};

const Motion& MotionOf(const FigureModel& model, const std::string& clip) {
    static std::map<std::pair<const FigureModel*, std::string>, Motion> known;
    const auto [entry, isNew] = known.try_emplace({&model, clip});
    Motion& motion = entry->second;
    if (!isNew) return motion;
    motion.seconds = ClipSeconds(*model.puppets[0].rig, clip);
    const int slices = std::max(kLeastSlices, CeilToInt(motion.seconds * kSlicesPerSecond));
    List<Snapshots::Part> before = PartsAt(model, clip, 0);
    for (int slice = 1; slice <= slices; ++slice) {
        List<Snapshots::Part> parts = PartsAt(model, clip, static_cast<float>(slice) / slices);
        motion.slices.push_back(Apart(parts, before));
        before = std::move(parts);
    }
    return motion;
}

/// Steps that end before a point of the figure would have moved further than `kMostPixelsPerPose`, or where a picture
/// is swapped, but none shorter than a frame. Each shows the pose at its middle.
Figure::Steps CutIntoSteps(const Motion& motion, float pixelsPerUnit) {
    Figure::Steps steps;
    const float slices = static_cast<float>(motion.slices.Count());
    const float shortest = motion.seconds > 0 ? kShortestShare / (kPosesPerSecond * motion.seconds) : 1;
    float begin = 0, moved = 0;
    for (int slice = 0; slice < motion.slices.Count(); ++slice) {
        const float at = static_cast<float>(slice) / slices;
        const float more = motion.slices[slice] * pixelsPerUnit;
        if (moved + more > kMostPixelsPerPose && at - begin >= shortest) {
            steps.bounds.push_back(at);
            steps.shown.push_back((begin + at) / 2);
            begin = at;
            moved = 0;
        }
        moved += more;
    }
    steps.shown.push_back((begin + 1) / 2);
    return steps;
}

}  // namespace

Figure::Figure(List<const FigureModel*> models) : models_(std::move(models)) {
    sprite = models_[0]->picture;
}

const FigureModel& Figure::Model() const {
    const auto found = std::ranges::find(models_, sprite, &FigureModel::picture);
    return found == models_.end() ? *models_[0] : **found;
}

int Figure::Steps::At(float progress) const {
    if (progress >= 1) return shown.Count();
    return static_cast<int>(std::ranges::upper_bound(bounds, progress) - bounds.begin());
}

const Figure::Steps& Figure::StepsOf(const FigureModel& model, const std::string& clip, float pixelsPerUnit) {
    static std::map<std::tuple<const FigureModel*, std::string, float>, Steps> known;
    const auto [entry, isNew] = known.try_emplace({&model, clip, pixelsPerUnit});
    if (isNew) entry->second = CutIntoSteps(MotionOf(model, clip), pixelsPerUnit);
    return entry->second;
}

float Figure::Apart(const FigureModel& model, std::string_view clip, float progress, float otherProgress) {
    return vallum::Apart(PartsAt(model, clip, progress), PartsAt(model, clip, otherProgress));
}

const Figure::Steps& Figure::StepsNow(const FigureModel& model, const std::string& clip, float pixelsPerUnit) {
    if (stepping_.model != &model || stepping_.clip != &clip || stepping_.pixelsPerUnit != pixelsPerUnit ||
        stepping_.name != clip) {
        stepping_ = {&model, &clip, clip, pixelsPerUnit, &StepsOf(model, clip, pixelsPerUnit)};
    }
    return *stepping_.steps;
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
            const Steps& steps = StepsNow(model, clip, painter.SnapshotScale(sheet));
            clipName = clip;
            key.state = &clip;
            key.step = steps.At(animator_->Progress());
            progress = steps.Shown(key.step);
        }
        const auto parts = [&] { return PartsAt(model, clipName, progress); };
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
