#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Random.h"

namespace vallum {

/// Damages JSON at random: in its bytes, or in one value while it stays well-formed.
class Mutator {
public:
    using Json = nlohmann::ordered_json;

    explicit Mutator(std::uint64_t seed) : chance_(seed) {}

    /// The text of `sound` after a few changes of either kind.
    std::string Damaged(Json sound);
    /// Replaces, removes or repeats one value somewhere inside.
    void ChangeValue(Json& value);
    /// A number or a text that programs tend to get wrong.
    Json AwkwardScalar();
    /// From 0 to below `count`.
    int Below(std::size_t count) { return chance_.Range(0, static_cast<int>(count)); }

private:
    void ChangeBytes(std::string& text);

    Generator chance_;
};

}  // namespace vallum
