/*
 * Reports what can be read or touched in the interface and finds points where a tap reaches a
 * given object. Both entry points take one survey of the interface and test points against it, so
 * a widget covered by another gets a point only where it is still reachable. Nothing is kept
 * between calls.
 */
#include "engine/ui/Inspector.h"

#include "engine/ui/Label.h"
#include "engine/ui/Survey.h"

namespace vallum::Inspector {
namespace {

bool AcceptsTaps(const Object& object) {
    const PointerHandler* handler = HandlerOn<PointerHandler>(object);
    return handler && handler->AcceptsTaps();
}

// An inactive object rules out its whole branch, whatever its children are.
bool AnyAcceptsTaps(const Object& object, std::string_view name) {
    if (!object.Active()) return false;
    return (object.name == name && AcceptsTaps(object)) ||
           std::ranges::any_of(object.Children(), [&](const Object* child) { return AnyAcceptsTaps(*child, name); });
}

/// Tries the middle of what is seen of it, and then points nearer to its rim.
std::optional<Vec2> FindTapPoint(const List<Spot>& spots, const Spot& spot) {
    const Rect seen = spot.ScreenRect().Intersection(spot.clip);
    if (seen.IsEmpty() || !AcceptsTaps(*spot.object)) return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = seen.At({x, y});
            // The hit may be a child, such as a label on a button, so the nearest pointer handler
            // from there is what has to match.
            if (NearestWith<PointerHandler>(TopHit(spots, point)) == spot.object) return point;
        }
    }
    return std::nullopt;
}

std::string TextsOn(const Object& object) {
    std::string texts;
    for (const Label* label : object.GetAllBelow<Label>()) {
        // A label that is not running counts as empty, and empty ones add no space.
        const std::string text = label->Running() ? label->text() : "";
        if (!text.empty()) texts += (texts.empty() ? "" : " ") + text;
    }
    return texts;
}

}  // namespace

List<WidgetReport> Widgets() {
    const List<Spot> spots = Survey(SurveyFor::Touches);
    List<WidgetReport> reports;
    for (const Spot& spot : spots) {
        const Object& object = *spot.object;
        const Label* label = HandlerOn<Label>(object);
        // Objects that only decorate are left out: a report needs a label, a pointer handler or a
        // drag handler.
        if (!label && !HandlerOn<PointerHandler>(object) && !HandlerOn<DragHandler>(object)) continue;
        // Fully transparent widgets and those clipped away entirely are skipped too.
        if (spot.alpha <= 0 || spot.ScreenRect().Intersection(spot.clip).IsEmpty()) continue;
        reports.push_back({spot.object, object.name, label ? label->text() : TextsOn(object), spot.ScreenRect(),
                           FindTapPoint(spots, spot), label && label->Overflows(), label ? label->FittedSize() : 0});
    }
    return reports;
}

std::optional<Vec2> TapPoint(std::string_view name) {
    const auto hasCandidate = [&](const Canvas* canvas) { return AnyAcceptsTaps(canvas->Owner(), name); };
    // Walks the object trees first, so that no survey is made when no active object of that name
    // accepts taps.
    if (std::ranges::none_of(Canvas::Shown(), hasCandidate)) return std::nullopt;

    const List<Spot> spots = Survey(SurveyFor::Touches);
    // Several objects may share the name. They are tried from the end of the survey, and the first
    // with a reachable point wins.
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        if (spot->object->name != name) continue;
        if (const auto point = FindTapPoint(spots, *spot)) return point;
    }
    return std::nullopt;
}

}  // namespace vallum::Inspector
