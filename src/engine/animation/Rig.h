#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/render/Rect.h"

namespace vallum {

/// A joint of a cut-out figure. Like the art it is measured with y down and angles clockwise.
struct Bone {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    Vec2 at{0};
    /// A bone with a target turns and stretches its y axis, which is `length` long, to end there.
    int target = kNone;
    float length = 0;
    /// The upper bone of a limb ends at the knee instead, which leaves `lowerLength` to go.
    float lowerLength = 0;
    /// The side to which the knee points when the limb hangs down: 1 forward, -1 back.
    float bend = 1;
};

/// How a bone departs from its place, and which of its pictures it shows.
struct BonePose {
    Vec2 offset{0};
    float degrees = 0;
    int variant = 0;
};
using Pose = List<BonePose>;

/// `from` at 0, `to` at 1. The pictures are those of `to`.
Pose Blend(const Pose& from, Pose to, float t);

/// The movement of one bone: a smooth curve through its keys that never overshoots them.
struct Track {
    struct Key {
        float time = 0;
        BonePose pose;
    };
    List<Key> keys;
    /// Runs this share of the clip late, as one foot follows the other.
    float delay = 0;

    BonePose At(float progress) const;
};

struct Clip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    /// When the blow lands or the missile leaves, from 0 to 1; negative for none.
    float moment = -1;
    /// One for each bone.
    List<Track> tracks;
};

/// A skeleton, with its bones from back to front, and the clips that move it.
struct Rig {
    List<Bone> bones;
    List<Clip> clips;

    /// The first clip stands in for one that the rig does not have.
    Pose Sample(std::string_view clip, float progress) const;
    /// Where each bone is in that pose.
    List<Affine> Place(const Pose& pose) const;
};

}  // namespace vallum
