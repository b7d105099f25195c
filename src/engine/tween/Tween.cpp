/*
 * Runs changes over time: Start() puts a tween into a shared list, the caller sets it up through
 * the chained methods, and Tweens::Advance() moves the living ones on. A tween waits out its
 * delay, calls `begin_` once to get its setter, and then feeds that setter eased progress until
 * its legs are done. Cancelling only marks a tween as ended. It leaves the list after the walk in
 * Tweens::Advance(), so callbacks may start and cancel tweens during it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vallum {

// The lower limit keeps Advance() from dividing by zero.
Tween::Tween(Object& owner, float seconds, std::function<Setter()> begin)
    : owner_(owner), begin_(std::move(begin)), seconds_(seconds > 1e-6f ? seconds : 1e-6f) {}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    delay_ = delaySeconds;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::Repeat(int times) {
    legs_ = times;
    return *this;
}

Tween& Tween::PingPong(int times) {
    pingPong_ = true;
    // There and back are two legs, so 3 times make 6. Forever is passed on as it is, because
    // doubling -1 would give a number that no longer means forever.
    return Repeat(times == kForever ? kForever : 2 * times);
}

Tween& Tween::Then(Callback<> done) {
    done_ = std::move(done);
    return *this;
}

void Tween::Advance() {
    if (!owner_) return Cancel();
    elapsed_ += unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed_ < delay_) return;
    if (!set_) set_ = begin_();

    const double legsDone = (elapsed_ - delay_) / seconds_;
    if (legs_ != kForever && legsDone >= legs_) {
        // Ended before the last calls, so IsTweening() no longer counts this tween when `done_`
        // runs. The setter gets the exact end, not the point where the last step happened to land.
        Cancel();
        set_(pingPong_ ? 0 : 1);
        done_();
        return;
    }
    // The second leg of a ping-pong mirrors the first. With 2 seconds and a delay of 1, an elapsed
    // time of 4 makes 1.5 legs, so the progress is 2 - 1.5 = 0.5.
    const double t = std::fmod(legsDone, pingPong_ ? 2 : 1);
    set_(Eased(ease_, static_cast<float>(t > 1 ? 2 - t : t)));
}

namespace Tweens {
namespace {

List<std::unique_ptr<Tween>> tweens;

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

/// Tweens the axes of a vector that `mask` marks with 1.
Tween& Vector(Object& object, Getter get, Setter set, Vec3 to, Vec3 mask, float seconds) {
    return Start(object, seconds, [=, &object]() -> Tween::Setter {
        // Axes that are not marked are read anew at each step, so other code can move them
        // meanwhile: with the mask (1, 0, 0) only x comes from the tween. The object is held by
        // reference, which relies on Advance() checking the owner before it calls the setter.
        return [=, &object, from = (object.*get)()](float t) {
            (object.*set)((from * (1 - t) + to * t) * mask + (object.*get)() * (kOne - mask));
        };
    });
}

Vec3 AxisMask(int axis) {
    return {axis == 0, axis == 1, axis == 2};
}

}  // namespace

Tween& Start(Object& owner, float seconds, std::function<Tween::Setter()> begin) {
    // The list holds pointers, so the returned reference outlasts its growth and ends when the
    // finished tween is erased.
    return *tweens.emplace_back(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

Tween& Move(Object& object, Vec3 position, float seconds) {
    return Vector(object, &Object::Position, &Object::SetPosition, position, kOne, seconds);
}

Tween& MoveLocal(Object& object, Vec3 localPosition, float seconds) {
    return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, kOne, seconds);
}

Tween& MoveAxis(Object& object, int axis, float coordinate, float seconds) {
    return Vector(object, &Object::Position, &Object::SetPosition, Vec3(coordinate), AxisMask(axis), seconds);
}

Tween& MoveLocalAxis(Object& object, int axis, float coordinate, float seconds) {
    return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, Vec3(coordinate), AxisMask(axis), seconds);
}

Tween& Scale(Object& object, Vec3 scale, float seconds) {
    return Vector(object, &Object::LocalScale, &Object::SetLocalScale, scale, kOne, seconds);
}

// A cubic Bézier curve: halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8. It starts at
// path[0], wherever the object is by then.
Tween& MoveAlong(Object& object, const Array<Vec3, 4>& path, float seconds) {
    return Start(object, seconds, [path, &object]() -> Tween::Setter {
        return [path, &object](float t) {
            const float s = 1 - t;
            object.SetPosition(s * s * s * path[0] + 3 * s * s * t * path[1] + 3 * s * t * t * path[2] +
                               t * t * t * path[3]);
        };
    });
}

Tween& RotateLocal(Object& object, Vec3 degrees, float seconds) {
    return Start(object, seconds, [degrees, &object]() -> Tween::Setter {
        const Vec3 from = EulerAngles(object.LocalRotation());
        Vec3 turn = degrees - from;
        // Brings each turn into -180 to 180. From 350 to 10 the difference of -340 becomes 20, and
        // the tween ends at 370, which is the same angle.
        for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0f);
        return [from, turn, &object](float t) { object.SetLocalRotation(Euler(from + turn * t)); };
    });
}

// Scales the angle instead of blending two rotations, so 720 degrees make two full turns.
Tween& RotateAroundLocal(Object& object, Vec3 axis, float degrees, float seconds) {
    return Start(object, seconds, [axis, degrees, &object]() -> Tween::Setter {
        return [axis, degrees, &object, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(from * AngleAxis(degrees * t, axis));
        };
    });
}

Tween& Value(Object& owner, float from, float to, float seconds, Callback<float> set) {
    return Start(owner, seconds, [=]() -> Tween::Setter { return [=](float t) { set(from * (1 - t) + to * t); }; });
}

Tween& Delay(Object& owner, float seconds, Callback<> call) {
    // The length of an empty tween is the wait, so cancelling it or losing the owner drops the
    // call.
    return Start(owner, seconds, []() -> Tween::Setter { return [](float) {}; }).Then(std::move(call));
}

void Cancel(const Object* object) {
    for (const auto& tween : tweens) {
        if (tween->BelongsTo(object)) tween->Cancel();
    }
}

// Ended tweens stay listed until they are swept out, hence the check for life. One still in its
// delay counts.
bool IsTweening(const Object* object) {
    return object &&
           std::ranges::any_of(tweens, [&](const auto& tween) { return tween->Alive() && tween->BelongsTo(object); });
}

void Advance() {
    // The count is taken beforehand, so tweens started by a callback wait for the next call. Such
    // a start may move the list's storage, which an index survives and an iterator would not.
    for (int i = 0, count = tweens.Count(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.Alive()) continue;
        try {
            tween.Advance();
        } catch (const std::exception& exception) {
            // Ending the tween that threw keeps it from throwing again at each step, and the
            // others still get their turn.
            Log::Exception(exception);
            tween.Cancel();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Alive(); });
}

}  // namespace Tweens
}  // namespace vallum
