#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace vallum {

/// A small seeded generator. Looks and sounds make their own; the rules share the one behind `Random`.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state_;
};

/// The rules' one source of chance. Nothing that depends on whether a frame is drawn or heard may take from it.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float low, float high);
/// `high` is excluded; an empty range gives `low`.
int Range(int low, int high);
Vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace vallum
