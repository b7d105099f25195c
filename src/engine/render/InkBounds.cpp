#include "engine/render/InkBounds.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "engine/core/Error.h"

namespace vallum {

Rect InkBounds(std::string_view svg) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), &g_object_unref);
    // Without a view box one unit of the document is one of the viewport.
    const RsvgRectangle viewport{0, 0, 1000, 1000};
    RsvgRectangle ink{};
    if (!document || !rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, nullptr)) {
        throw Error("Cannot measure the picture {}", svg);
    }
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

}  // namespace vallum
