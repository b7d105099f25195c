/*
 * Groups the active children that have widgets into lines, measures these, then places them from
 * the top down. The size it returns includes the padding, and the interface uses it to fit the
 * widget to its children.
 */
#include "engine/ui/Layout.h"

namespace vallum {

Vec2 Layout::Arrange(const Rect& area) const {
    struct Line {
        List<Widget*> widgets;
        Vec2 size{0};
    };
    List<Line> lines;
    for (const Object* child : Owner().Children()) {
        const Handle<Widget> widget = child->ActiveSelf() ? child->Get<Widget>() : nullptr;
        if (!widget) continue;
        // With three to a line, seven children make lines of 3, 3 and 1.
        if (lines.empty() || lines.back().widgets.Count() == perLine_) lines.emplace_back();
        Line& line = lines.back();
        const Vec2 size = widget->SizeWithin(area.Size());
        line.size = {line.size.x + size.x + (line.widgets.empty() ? 0 : spacing_), std::max(line.size.y, size.y)};
        line.widgets.push_back(widget);
    }

    Vec2 needed(0, spacing_ * std::max(lines.Count() - 1, 0));
    for (const Line& line : lines) needed = {std::max(needed.x, line.size.x), needed.y + line.size.y};

    const Rect room{area.min + padding, area.max - padding};
    // The upper edge of the whole block: 60 needed in a room from 0 to 100, centred, gives 80.
    float top = room.min.y + (room.Height() - needed.y) * alignment_.y + needed.y;
    for (const Line& line : lines) {
        float left = room.min.x + (room.Width() - line.size.x) * alignment_.x;
        for (const Widget* widget : line.widgets) {
            const Vec2 size = widget->SizeWithin(area.Size());
            const Vec2 corner(left, top - line.size.y + (line.size.y - size.y) * alignment_.y);
            // An origin is where the pivot lies, not the corner.
            widget->Owner().SetOrigin({corner + size * widget->Pivot(), 0});
            left += size.x + spacing_;
        }
        top -= line.size.y + spacing_;
    }
    return needed + 2 * padding;
}

}  // namespace vallum
