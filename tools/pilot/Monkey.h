#pragma once

#include "engine/core/Random.h"

namespace vallum {

/// A player without a plan: random taps on what can be tapped and on what cannot, drags, the back key, waits and time
/// away. It only declines to quit, and to wipe the progress. It throws as soon as the game logs an exception, lets gold
/// or gems fall below zero, or offers no way back to the home screen.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance_(seed) {}

    /// Ends on the home screen.
    void Play(int steps);
    void FindWayHome();

private:
    void Step();

    void TapWidget(bool tappable);
    void Touch(Vec2 from, Vec2 to, float seconds);
    Vec2 AnyPoint();
    void Check() const;

    Generator chance_;
    int step_ = 0;
};

}  // namespace vallum
