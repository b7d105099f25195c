#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/ScenePool.h"

namespace vallum {

class Collider;
class Object;

/// A piece of conduct or of looks that an object carries. Derive from it, override the callbacks that matter and add it
/// with `Object::Add`. Include "engine/scene/Object.h" to use one.
///
/// Delayed calls and routines go on while the object is hidden, and end when the behaviour is destroyed.
class Behaviour : public Entity, public InScenePool {
public:
    /// Once the whole scene or template is built and wired, shown or hidden, in the order of adding.
    virtual void OnCreate() {}
    /// Whenever it becomes enabled on an active object, and whenever that ends (also before `OnDestroy`).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before its first frame, which waits until it is enabled on an active object.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After every frame callback, routine, tween and animation of this frame.
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    /// A collider of this object and `other`, at least one of them a trigger, begin, go on and cease to touch.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

    /// The object that carries it. Not yet known in the constructor.
    Object& Owner() const { return *owner_; }
    /// The first behaviour of that class on the same object, or none.
    template <class T>
    Handle<T> Sibling() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object.
    bool Running() const { return running_; }

    /// Delayed calls run on the game clock. `CallAfter(2, {this, &Gate::Close})`
    void CallAfter(float seconds, Callback<> call);
    void CallEvery(float firstAfter, float period, Callback<> call);
    bool IsCallPending(const Callback<>& call) const;
    void CancelCall(const Callback<>& call);
    void CancelCalls();

    /// Runs the routine up to its first wait at once, and on from there after each frame's callbacks.
    Handle<RunningRoutine> StartRoutine(Routine routine);
    void StopRoutines();

private:
    friend class Object;
    friend class World;

    void RefreshRunning();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

}  // namespace vallum
