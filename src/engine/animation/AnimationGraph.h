#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"

namespace vallum {

class Object;

/// Something that happens at a point of a clip, such as a blow landing.
struct AnimationEvent {
    /// As a share of the clip's length, above 0 and up to 1.
    float at = 1;
    std::string name;
};

/// One state of an animation, and the clip that it plays. The trigger of the same name leads to it from any other.
struct AnimationState {
    std::string name;
    float seconds = 1;
    bool loops = false;
    /// In the order of their times.
    List<AnimationEvent> events;
    /// The state that follows a clip which does not loop. Without one its last pose is held.
    std::string next;
    /// The float parameter that says how far into the clip (0 to 1) it begins, so that a crowd is out of step.
    std::string offsetParameter;
    /// Its trigger lets a clip that does not loop, and is past its first event, follow through to its end.
    bool patient = false;
    /// No trigger leads out of it.
    bool terminal = false;
    /// Moves the parts of the animator's object for a progress from 0 to 1. Only for looks: it runs for drawn frames.
    std::function<void(Object& owner, float progress)> pose;
};

/// A state machine, shared by all animators that move alike. It begins in its first state.
struct AnimationGraph {
    List<AnimationState> states;
};

}  // namespace vallum
