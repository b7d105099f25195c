/*
 * Builds the conditions that routines wait on and steps the coroutines. Awaiting stores a
 * condition or an inner routine in the promise; each `Advance` checks these and resumes the body
 * only once they are over.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vallum {

Wait NextFrame() {
    return {[frame = Time::FrameCount()] { return Time::FrameCount() > frame; }};
}

Wait Seconds(float seconds) {
    return {[frame = Time::FrameCount(), end = Time::Now() + seconds] {
        return Time::FrameCount() > frame && Time::Now() >= end;
    }};
}

Wait UnscaledSeconds(float seconds) {
    return {[frame = Time::FrameCount(), end = Time::UnscaledNow() + seconds] {
        return Time::FrameCount() > frame && Time::UnscaledNow() >= end;
    }};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    waitIsOver = wait.isOver;
    return {{}, false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Until& until) {
    if (until.condition()) return {{}, true};
    waitIsOver = until.condition;
    return {{}, false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
    // Runs the inner routine to its first wait at once; if it ends there, the outer one goes on
    // without a pause.
    if (routine.Advance()) return {{}, true};
    inner = std::make_unique<Routine>(std::move(routine));
    return {{}, false};
}

bool Routine::Advance() {
    promise_type& promise = coroutine_.promise();
    if (promise.inner && !promise.inner->Advance()) return false;
    if (promise.waitIsOver && !promise.waitIsOver()) return false;
    promise.inner.reset();
    promise.waitIsOver = nullptr;

    // A finished coroutine must not be resumed, so callers have to stop once this function has
    // returned true or thrown.
    coroutine_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return coroutine_.done();
}

void RunningRoutine::Advance() {
    // Stays true if `Advance` throws before assigning, so a failed routine counts as ended.
    bool ended = true;
    Guarded([&] { ended = routine_.Advance(); });
    if (ended) Stop();
}

}  // namespace vallum
