#include <deque>

#include "content/kit/Kit.h"
#include "content/startup/StartupContent.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Survey.h"

namespace vallum {
namespace {

const Vec2 kStripSize{350, 110};
/// Reading time: a little to take it in, and then so much a letter; never less than the shortest.
constexpr float kLeastSeconds = 3, kFirstGlance = 1.5f, kSecondsPerLetter = 0.05f;
constexpr float kFadeSeconds = 0.4f;
/// Pixels kept clear around a text, so that a strip does not touch it either.
constexpr float kClearance = 6;
/// The height of the letters that a world text is shaped at, which its size then scales.
constexpr float kShapedSize = 32;

/// Where a strip may stand, the likelier free ones first: the middle of the bottom and of the top, then along those
/// edges, then the middles of the sides.
const Place kSpots[] = {
    Place::At(Anchor::kBottom, {0, 8}, kStripSize),       Place::At(Anchor::kTop, {0, -8}, kStripSize),
    Place::At(Anchor::kTop, {0, -76}, kStripSize),        Place::At(Anchor::kBottom, {-330, 8}, kStripSize),
    Place::At(Anchor::kBottom, {330, 8}, kStripSize),     Place::At(Anchor::kTop, {-330, -8}, kStripSize),
    Place::At(Anchor::kTop, {330, -8}, kStripSize),       Place::At(Anchor::kTopLeft, {6, -6}, kStripSize),
    Place::At(Anchor::kTopRight, {-6, -6}, kStripSize),   Place::At(Anchor::kBottomLeft, {6, 8}, kStripSize),
    Place::At(Anchor::kBottomRight, {-6, 8}, kStripSize), Place::At(Anchor::kLeft, {6, 0}, kStripSize),
    Place::At(Anchor::kRight, {-6, 0}, kStripSize),
};

Rect PixelsOf(const Place& spot) {
    const float pixels = Canvas::PixelsPerUnit();
    const Vec2 middle = spot.anchorMin * Canvas::ScreenSize() + spot.position;
    return {(middle - spot.size / 2.0f) * pixels, (middle + spot.size / 2.0f) * pixels};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

Rect Widened(const Rect& rect) {
    return {rect.min - Vec2(kClearance), rect.max + Vec2(kClearance)};
}

/// Everything on the screen that a player reads or presses, but for what lies on `own`.
List<Rect> ReadMatter(const Object& own) {
    List<Rect> matter;
    for (const Spot& spot : Survey(SurveyFor::Drawing)) {
        if (spot.alpha <= 0 || spot.object->IsWithin(own)) continue;
        const Label* label = HandlerOn<Label>(*spot.object);
        const Rect seen = spot.ScreenRect().Intersection(spot.clip);
        if (!seen.IsEmpty() && ((label && !label->text().empty()) || HandlerOn<Button>(*spot.object))) {
            matter.push_back(Widened(seen));
        }
    }
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return matter;
    Drawable::ForEachRunning([&](Drawable& drawable) {
        const auto* letters = dynamic_cast<const TextRenderer*>(&drawable);
        if (!letters || !letters->visible || letters->text.empty()) return;
        const Vec3 at = camera->WorldToScreen(letters->Owner().Position());
        if (at.z <= 0) return;
        const Vec2 size = MeasureText(letters->text, {.size = kShapedSize, .align = TextAlign::Center}) *
                          (letters->size / kShapedSize * letters->Owner().WorldScale().x) * camera->PixelsPerUnit(at.z);
        matter.push_back(Widened(Rect::Around(Vec2(at), size)));
    });
    return matter;
}

/// Shows notes one after another, each for long enough to read and where it hides no text and no button. While there
/// is no such place, the note waits, and its time stands still.
class NoteStrips : public Behaviour {
public:
    void Add(std::string picture, std::string text) { waiting_.push_back({std::move(picture), std::move(text)}); }

    void OnFrame() override {
        if (!strip_ && !waiting_.empty()) ShowNext();
        if (!strip_) return;

        const std::optional<Place> spot = FreeSpot();
        strip_->SetActive(spot.has_value());
        if (!spot) return;
        Widget::Put(*strip_, *spot);
        secondsLeft_ -= Time::UnscaledDelta();
        strip_->Get<Widget>()->alpha = Clamp(secondsLeft_ / kFadeSeconds, 0, 1);
        if (secondsLeft_ <= 0) Destroy(strip_);
    }

private:
    struct Note {
        std::string picture;
        std::string text;
    };

    void ShowNext() {
        const Note note = std::move(waiting_.front());
        waiting_.pop_front();
        Image& strip = Kit::Panel(Owner(), "strip", Kit::Surface::Dark, kSpots[0]);
        Kit::PopIn(strip);
        Kit::Picture(strip, "picture", note.picture, Place::At(Anchor::kLeft, {16, 0}, {66, 66}));
        Kit::Text(strip, "note", Kit::kLight.Sized(23).Wrapped(), Place::Fill(88, 10, 16, 12), note.text);
        strip.Sibling<Widget>()->ignoresTouches = true;
        strip_ = strip.Owner();
        const float reading = kFirstGlance + kSecondsPerLetter * static_cast<float>(note.text.size());
        secondsLeft_ = std::max(kLeastSeconds, reading) + kFadeSeconds;
    }

    /// The place where it stands stays its place for as long as it is free.
    std::optional<Place> FreeSpot() {
        const List<Rect> matter = ReadMatter(Owner());
        const auto isFree = [&](const Place& spot) {
            return std::ranges::none_of(matter, [&](const Rect& rect) { return Overlaps(rect, PixelsOf(spot)); });
        };
        if (spot_ && isFree(*spot_)) return spot_;
        const auto free = std::ranges::find_if(kSpots, isFree);
        spot_ = free == std::end(kSpots) ? std::nullopt : std::optional(*free);
        return spot_;
    }

    std::deque<Note> waiting_;
    Handle<Object> strip_;
    std::optional<Place> spot_;
    float secondsLeft_ = 0;
};

}  // namespace

void ShowNote(const std::string& picture, std::string text) {
    static Handle<NoteStrips> strips;
    if (!strips) {
        Object& root = Kit::ScreenCanvas("Notes", Kit::Order::kSystem + 10);
        root.KeepAcrossScenes();
        strips = root.Add<NoteStrips>();
    }
    strips->Add(picture, std::move(text));
}

}  // namespace vallum
