#pragma once

#include <functional>
#include <string_view>

#include "engine/core/List.h"

namespace vallum {

/// What each frame of some stretch of play took, in milliseconds.
class Timings {
public:
    /// Times every frame that `play` runs through `Hands`, with or without drawing it.
    static Timings Drawn(const std::function<void()>& play) { return Take(play, true); }
    static Timings Undrawn(const std::function<void()>& play) { return Take(play, false); }

    double Mean() const;
    double Percentile(int percent) const;
    double Longest() const { return Percentile(100); }
    /// In seconds, when no frame may be shorter than the game's frame rate allows.
    double Duration() const;
    void Print(std::string_view name) const;

private:
    static Timings Take(const std::function<void()>& play, bool drawn);

    /// In rising order.
    List<double> times_;
};

}  // namespace vallum
