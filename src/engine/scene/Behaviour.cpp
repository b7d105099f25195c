/*
 * Works out whether a behaviour runs, and keeps its delayed calls and routines in lists held by
 * the world, each entry marked with its owner. Cancelling and stopping disarm the owner's entries
 * in place and erase nothing, so the lists keep their size and order.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace vallum {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Behaviour::RefreshRunning() {
    const bool running = created_ && enabled_ && !dying_ && owner_->Active();
    // The new state is stored before the callback runs, so a callback that itself calls
    // `SetEnabled` is compared with the present state.
    if (std::exchange(running_, running) == running) return;
    if (running && !started_) World::Get().newcomers_.push_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::CallAfter(float seconds, Callback<> call) {
    CallEvery(seconds, 0, std::move(call));
}

void Behaviour::CallEvery(float firstAfter, float period, Callback<> call) {
    World::Get().delayedCalls_.push_back({this, std::move(call), Time::Now() + firstAfter, period});
}

bool Behaviour::IsCallPending(const Callback<>& call) const {
    return std::ranges::any_of(World::Get().delayedCalls_,
                               [&](const auto& delayed) { return delayed.owner == this && delayed.call == call; });
}

void Behaviour::CancelCall(const Callback<>& call) {
    for (auto& delayed : World::Get().delayedCalls_) {
        if (delayed.owner == this && delayed.call == call) delayed.owner = nullptr;
    }
}

void Behaviour::CancelCalls() {
    for (auto& delayed : World::Get().delayedCalls_) {
        if (delayed.owner == this) delayed.owner = nullptr;
    }
}

Handle<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    auto& routines = World::Get().routines_;
    routines.push_back({this, std::make_unique<RunningRoutine>(std::move(routine))});
    // Points at the routine's own allocation, not at the list entry, so it holds even if the first
    // step starts more routines and the list grows.
    const Handle<RunningRoutine> running = routines.back().routine.get();
    running->Advance();
    return running;
}

void Behaviour::StopRoutines() {
    for (auto& owned : World::Get().routines_) {
        if (owned.owner == this) owned.routine->Stop();
    }
}

}  // namespace vallum
