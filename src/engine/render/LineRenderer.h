#pragma once

#include "engine/render/Drawable.h"

namespace vallum {

/// A band through points, such as the trail of a missile. Width and colour change from the first point to the last.
class LineRenderer : public Drawable {
public:
    List<Vec3> points;
    /// Otherwise the points are relative to the object.
    bool worldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor;
    Color endColor;

    void Draw(WorldPainter& painter) override;
};

}  // namespace vallum
