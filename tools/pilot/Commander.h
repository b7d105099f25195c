#pragma once

namespace vallum {

class Navigator;

/// A sensible player in battle. It sends out the cohort that counters the enemy as soon as there is one to send, looses
/// the ballistas when they are loaded, and drops stones and arrows where the enemy stands thickest.
namespace Commander {

struct Outcome {
    /// Of game time, which is what it lasts at normal speed.
    float seconds;
    /// The share of the wall's life that is left.
    float wallLeft;
};

/// Plays the wave or the invasion that has just begun, at fast speed, until it is decided.
Outcome Fight(Navigator& navigator);

}  // namespace Commander
}  // namespace vallum
