/*
 * Every draw goes through `Next`, so a seed and the order of calls fix the whole sequence.
 */
#include "engine/core/Random.h"

namespace vallum {

std::uint64_t Generator::Next() {
    // SplitMix64.
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Generator::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float Generator::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Generator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the distance between two ints can overflow an int. For -2 and 3 the
    // span is 5, giving -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 Generator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the root, points would crowd at the centre: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

namespace Random {
namespace {
Generator shared;
}

void Seed(std::uint64_t seed) {
    shared = Generator(seed);
}

float Value() {
    return shared.Value();
}

float Range(float low, float high) {
    return shared.Range(low, high);
}

int Range(int low, int high) {
    return shared.Range(low, high);
}

Vec2 InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

}  // namespace Random
}  // namespace vallum
