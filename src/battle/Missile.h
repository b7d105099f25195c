#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class LineRenderer;

/// What everything that flies has in common: its damage, and that it sticks where it lands and lies there a while.
/// Its object carries a swept trigger.
class Missile : public Behaviour {
public:
    float arrowATK = 0;
    /// Seconds that it stays once it is stuck.
    float timeToDestroy = 0;

    bool IsStucked() const { return isStucked_; }

protected:
    /// Ends the flight where it touched, and takes its trigger and body away.
    void Stick();
    /// Stuck, it counts down its stay and then destroys its object.
    void Linger();
    /// Wounds the soldier whose hit box that is. The missile may be gone afterwards, with the box that it stuck in.
    static void Strike(Object& hitBox, float damage);

private:
    bool isStucked_ = false;
};

/// The streak behind a missile: a line from its head through three places where it lately was.
class Trail {
public:
    Handle<LineRenderer> line;
    /// Seconds between those places.
    float timeTrailFlag = 0.05f;

    void Begin(Vec3 position) { places_.fill(position); }
    void Follow(Vec3 head, Vec3 position);

private:
    Array<Vec3, 3> places_;
    float time_ = 0;
};

}  // namespace vallum
