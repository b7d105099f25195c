#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace vallum {

class Mutator;

/// How many damaged inputs were tried, and how many of them the game took.
struct Tally {
    int tried = 0;
    int accepted = 0;
};

/// One way in for bad input. A round runs in a process of its own, on a started game that has not had its first frame,
/// and throws when the game does something that it must not.
struct Target {
    std::string_view name;
    void (*round)(Mutator& mutator, Tally& tally);
};

const List<Target>& Targets();

}  // namespace vallum
