/*
 * Draws one DrawLine per pair of neighbouring points, blending width and colour by point index,
 * not by distance.
 */
#include "engine/render/LineRenderer.h"

namespace vallum {

void LineRenderer::Draw(WorldPainter& painter) {
    const auto place = [&](int index) { return worldSpace ? points[index] : Owner().ToWorld(points[index]); };
    // Fewer than two points skip the loop, so zero never divides.
    const float steps = points.Count() - 1;
    for (int i = 1; i < points.Count(); ++i) {
        const float from = (i - 1) / steps, to = i / steps;
        painter.DrawLine(place(i - 1), place(i), Lerp(startWidth, endWidth, from), Lerp(startWidth, endWidth, to),
                         Mix(startColor, endColor, from), Mix(startColor, endColor, to));
    }
}

}  // namespace vallum
