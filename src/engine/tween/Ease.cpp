#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace vallum {
namespace {

float BounceIn(float t) {
    // Four parabolas, each given by where it ends, its middle and its depth.
    constexpr float kArcs[][3] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    const float x = (1 - t) * 2.75f;
    for (const auto& [end, middle, depth] : kArcs) {
        if (x < end) return 1 - ((x - middle) * (x - middle) + depth);
    }
    return 0;
}

/// The "in" curve of each family, in the order of the enumeration. The other two are made from it.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace vallum
