#pragma once

#include "engine/ui/Widget.h"

namespace vallum {

/// Lines up the shown children of its object by their sizes. A child's local position is then an offset from its slot.
class Layout : public Behaviour {
public:
    /// Children to a line, for a row and for a column.
    static constexpr int kRow = std::numeric_limits<int>::max();
    static constexpr int kColumn = 1;

    /// `alignment` says where the lines lie in the rectangle, and where a small child lies in its line.
    Layout(int perLine, float spacing, Vec2 alignment = Anchor::kCenter)
        : perLine_(perLine), spacing_(spacing), alignment_(alignment) {}

    /// Room left free at every side.
    float padding = 0;
    /// Its widget takes the width or the height that the children need.
    bool fitsWidth = false;
    bool fitsHeight = false;

    /// For the interface: places the children within `area`, and returns the size that they need.
    Vec2 Arrange(const Rect& area) const;

private:
    int perLine_;
    float spacing_;
    Vec2 alignment_;
};

}  // namespace vallum
