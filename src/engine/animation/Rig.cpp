/*
 * Turns keyed tracks into the places of bones. `Rig::Sample` evaluates the tracks of a clip,
 * `Blend` can mix two such poses, and `Rig::Place` resolves parents and targets into one transform
 * for each bone. Poses are matched to bones by index, so a clip needs its tracks in the order of
 * the bones.
 */
#include "engine/animation/Rig.h"

namespace vallum {
namespace {

Vec3 Channels(const Track::Key& key) {
    return {key.pose.offset, key.pose.degrees};
}

/// The harmonic mean of the slopes on both sides of a key, and level where the movement turns.
Vec3 Tangent(const List<Track::Key>& keys, int index) {
    const auto slope = [&](int from) {
        // The first and last key have one neighbour, whose slope then counts for both sides. Needs
        // at least two keys, at different times.
        from = Clamp(from, 0, keys.Count() - 2);
        return (Channels(keys[from + 1]) - Channels(keys[from])) / (keys[from + 1].time - keys[from].time);
    };
    const Vec3 before = slope(index - 1), after = slope(index);
    Vec3 tangent{0};
    for (int i = 0; i < 3; ++i) {
        // Slopes of 10 and 30 give 15. Opposite or zero slopes leave 0, which also avoids a
        // division by zero.
        if (before[i] * after[i] > 0) tangent[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return tangent;
}

// Out of reach, both bones stretch in proportion to their lengths. `length` must not be 0.
Affine Reach(const Bone& bone, Vec2 joint, Vec2 target) {
    const float distance = std::max(glm::distance(joint, target), 0.01f);
    const Vec2 direction = (target - joint) / distance;
    Vec2 end = direction * distance * (bone.length / (bone.length + bone.lowerLength));
    if (bone.lowerLength > 0 && distance < bone.length + bone.lowerLength) {
        const float squared = bone.length * bone.length;
        // The law of cosines gives how far along the line to the target the knee lies. Lengths of
        // 5 and 5 over a distance of 6 give 3 along and 4 aside. The clamp covers a target too
        // near for the lower bone.
        const float along =
            Clamp((squared - bone.lowerLength * bone.lowerLength + distance * distance) / (2 * distance), -bone.length,
                  bone.length);
        const float aside = std::sqrt(std::max(squared - along * along, 0.0f)) * bone.bend;
        end = direction * along + Vec2(direction.y, -direction.x) * aside;
    }
    return {Vec2(end.y, -end.x) / std::max(glm::length(end), 0.01f), end / bone.length, joint};
}

}  // namespace

Pose Blend(const Pose& from, Pose to, float t) {
    for (int i = 0; i < to.Count(); ++i) {
        to[i].offset = from[i].offset + (to[i].offset - from[i].offset) * t;
        // Turns the shorter way. From 350 to 10 the remainder is 20, so a quarter of the way gives
        // -5, the same angle as 355.
        to[i].degrees -= std::remainder(to[i].degrees - from[i].degrees, 360.0f) * (1 - t);
    }
    return to;
}

BonePose Track::At(float progress) const {
    if (keys.empty()) return {};
    // The late start is filled with the end of the clip: with a delay of 0.25, progress 0.1 reads
    // time 0.85.
    const float time = progress < delay ? progress - delay + 1 : progress - delay;
    if (time <= keys.front().time) return keys.front().pose;
    // A track with a single key has returned by now, so the search below finds a key on both
    // sides.
    if (time >= keys.back().time) return keys.back().pose;

    int index = 0;
    while (keys[index + 1].time <= time) ++index;
    const Key &from = keys[index], &to = keys[index + 1];
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    // A cubic Hermite curve. The tangents are per unit of time, hence the factor `span`.
    const Vec3 value = Channels(from) * (u * u * (1 + 2 * t)) + Channels(to) * (t * t * (1 + 2 * u)) +
                       (Tangent(keys, index) * u - Tangent(keys, index + 1) * t) * (span * t * u);
    return {Vec2(value), value.z, from.pose.variant};
}

Pose Rig::Sample(std::string_view name, float progress) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    const Clip& clip = found == clips.end() ? clips[0] : *found;
    Pose pose;
    pose.reserve(clip.tracks.size());
    for (const Track& track : clip.tracks) pose.push_back(track.At(progress));
    return pose;
}

List<Affine> Rig::Place(const Pose& pose) const {
    List<Affine> places(bones.size());
    List<char> placed(bones.size());
    const auto place = [&](const auto& self, int index) -> const Affine& {
        Affine& result = places[index];
        if (placed[index]) return result;
        // Marked before the recursion, so bones that refer to each other in a circle cannot
        // recurse without end.
        placed[index] = true;
        const Bone& bone = bones[index];
        result = Affine::Place(bone.at + pose[index].offset, pose[index].degrees);
        if (bone.parent != Bone::kNone) result = self(self, bone.parent) * result;
        // Only the joint's position is kept from the parent and the pose; the direction comes from
        // the target.
        if (bone.target != Bone::kNone) result = Reach(bone, result.origin, self(self, bone.target).origin);
        return result;
    };
    for (int i = 0; i < bones.Count(); ++i) place(place, i);
    return places;
}

}  // namespace vallum
