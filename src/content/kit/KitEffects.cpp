/*
 * Adds glows, sunbursts and small animations to parts. The animated ones share `Effect`, which
 * hands the seconds since the part was shown to a function that sets the look outright from that
 * time, so no error builds up from frame to frame. `Glow` is a still picture.
 */
#include "content/kit/Kit.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace vallum::Kit {
namespace {

/// Changes how its widget looks by the seconds since that was shown. It rests once `length` is over.
class Effect : public Behaviour {
public:
    using Look = std::function<void(Widget&, float seconds)>;

    explicit Effect(Look look, float length = std::numeric_limits<float>::max())
        : look_(std::move(look)), length_(length) {}

    // Starts over at each showing and applies the first look at once, so the look left from the
    // last showing does not linger until the next frame.
    void OnEnable() override {
        widget_ = Sibling<Widget>();
        age_ = 0;
        look_(*widget_, 0);
    }
    void OnFrame() override {
        if (age_ >= length_) return;
        // The clamp makes the last call land exactly on `length_`, so `PopIn` reaches its final
        // look however long a frame takes.
        age_ = std::min(age_ + Time::UnscaledDelta(), length_);
        look_(*widget_, age_);
    }

private:
    Look look_;
    float length_;
    float age_ = 0;
    Handle<Widget> widget_;
};

/// From 0 up to 1 and back in every period.
float Swell(float seconds, float period) {
    return (1 - std::cos(2 * kPi * seconds / period)) / 2;
}

}  // namespace

Image& Glow(Parent parent, std::string name, Outline outline) {
    const bool round = outline == Outline::Round;
    const float reach = round ? parent.object.Get<Widget>()->Size().y * 0.19f : 19;
    Image& glow = Picture(parent, std::move(name), round ? "ui/glow_round" : "ui/glow",
                          Place::Fill(-reach, -reach, -reach, 2 - reach));
    glow.Owner().SetActive(false);
    return glow;
}

Image& Rays(Parent parent, const Place& place, Color color) {
    constexpr float kDegreesPerSecond = 14;
    Image& rays = Picture(parent, "rays", "icons/rays", place);
    rays.color = color;
    rays.Owner().Add<Effect>([](Widget& widget, float seconds) {
        widget.Owner().SetLocalRotation(AngleAxis(-kDegreesPerSecond * seconds, kForward));
    });
    return rays;
}

void Blink(Parent part) {
    // Sets `alpha` outright, as `PopIn` does, so on a shared part the two overwrite each other
    // while it pops up.
    part.object.Add<Effect>([](Widget& widget, float seconds) { widget.alpha = Lerp(1, 0.3f, Swell(seconds, 1.3f)); });
}

void Pulse(Parent part, float scale) {
    part.object.Add<Effect>([scale](Widget& widget, float seconds) {
        widget.Owner().SetLocalScale(Vec3(Lerp(1, scale, Swell(seconds, 1))));
    });
}

void PopIn(Parent part) {
    constexpr float kLength = 0.24f;
    const auto look = [](Widget& widget, float seconds) {
        // Grows from 0.8 to 1 with a slight overshoot on the way. It uses `drawnScale`, which
        // leaves the local scale to `Pulse`. The alpha below is full after 0.08 seconds, a third
        // of the length.
        widget.drawnScale = 0.8f + 0.2f * Eased(Ease::OutBack, seconds / kLength);
        widget.alpha = Lerp(0.3f, 1, 3 * seconds / kLength);
    };
    part.object.Add<Effect>(look, kLength);
}

}  // namespace vallum::Kit
