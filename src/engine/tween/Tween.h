#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace vallum {

/// A change spread over time. It belongs to an object, dies with it and goes on while it is hidden.
/// It takes its starting value when its delay is over.
///
///     Tweens::Scale(panel, kOne, 0.3f).With(Ease::OutBack).Unscaled().Then({this, &Window::Opened});
class Tween : public Entity {
public:
    /// Sets the tweened thing for a progress from 0 to 1.
    using Setter = std::function<void(float progress)>;
    static constexpr int kForever = -1;

    Tween(Object& owner, float seconds, std::function<Setter()> begin);

    Tween& With(Ease ease);
    Tween& After(float delaySeconds);
    Tween& Unscaled(bool unscaled = true);
    /// Runs that many times, from the start each time.
    Tween& Repeat(int times = kForever);
    /// Runs there and back that many times.
    Tween& PingPong(int times = kForever);
    /// Called at the end; not when it is cancelled.
    Tween& Then(Callback<> done);

    void Cancel() { EndLife(); }
    bool BelongsTo(const Object* object) const { return owner_ == object; }
    void Advance();

private:
    Handle<Object> owner_;
    std::function<Setter()> begin_;
    Setter set_;
    Callback<> done_;
    float seconds_;
    float delay_ = 0;
    double elapsed_ = 0;
    int legs_ = 1;
    Ease ease_ = Ease::Linear;
    bool pingPong_ = false;
    bool unscaled_ = false;
};

namespace Tweens {

Tween& Start(Object& owner, float seconds, std::function<Tween::Setter()> begin);

Tween& Move(Object& object, Vec3 position, float seconds);
Tween& MoveLocal(Object& object, Vec3 localPosition, float seconds);
/// Along one axis (0 to 2) only, leaving the others free.
Tween& MoveAxis(Object& object, int axis, float coordinate, float seconds);
Tween& MoveLocalAxis(Object& object, int axis, float coordinate, float seconds);
/// Along the curve of start, two control points and end, in the world.
Tween& MoveAlong(Object& object, const Array<Vec3, 4>& path, float seconds);
/// To these Euler angles, each the shorter way round.
Tween& RotateLocal(Object& object, Vec3 degrees, float seconds);
Tween& RotateAroundLocal(Object& object, Vec3 axis, float degrees, float seconds);
Tween& Scale(Object& object, Vec3 scale, float seconds);
Tween& Value(Object& owner, float from, float to, float seconds, Callback<float> set);
Tween& Delay(Object& owner, float seconds, Callback<> call);

/// For any behaviour with a `color` field: images, labels, sprites.
template <class T>
Tween& Tint(T& target, Color color, float seconds) {
    return Start(target.Owner(), seconds, [target = Handle<T>(target), color]() -> Tween::Setter {
        return [target, from = target ? target->color : color, color](float t) {
            if (target) target->color = Mix(from, color, t);
        };
    });
}
template <class T>
Tween& Fade(T& target, float alpha, float seconds) {
    return Start(target.Owner(), seconds, [target = Handle<T>(target), alpha]() -> Tween::Setter {
        return [target, from = target ? target->color.a : alpha, alpha](float t) {
            if (target) target->color.a = from + (alpha - from) * t;
        };
    });
}

/// Ends every tween of the object where it stands. None is ignored.
void Cancel(const Object* object);
inline void Cancel(const Object& object) {
    Cancel(&object);
}
bool IsTweening(const Object* object);

/// For the loop.
void Advance();

}  // namespace Tweens
}  // namespace vallum
