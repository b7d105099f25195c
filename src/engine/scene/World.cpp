/*
 * Drives the life of behaviours and of the object tree that holds them. A behaviour is enlisted,
 * gets OnCreate once its builder is through, OnStart before its first frame callback, and
 * OnDestroy when it is retired after creation. Callbacks may add or destroy things meanwhile, so
 * the lists hold handles that turn null, and walks go by index or over a separate list. Destroyed
 * things move to the graveyard, which keeps their memory valid until FinishFrame or the end of a
 * scene empties it.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vallum {

World& World::Get() {
    // Never destructed: behaviours must not be torn down after the statics that they use.
    static World* const world = std::make_unique<World>().release();
    return *world;
}

// The list is a local of the outermost call, so the pointer to it must be cleared on a throw too.
// It is cleared before Create, so that what OnCreate adds is created at once rather than joining a
// finished list.
void World::Build(const std::function<void()>& builder) {
    if (beingBuilt_) return builder();

    List<Handle<Behaviour>> built;
    beingBuilt_ = &built;
    try {
        builder();
    } catch (...) {
        beingBuilt_ = nullptr;
        throw;
    }
    beingBuilt_ = nullptr;
    Create(built);
}

void World::Enlist(Behaviour& behaviour, Object::Callbacks callbacks) {
    if (callbacks.frame) frameListeners_.push_back(behaviour);
    if (callbacks.afterFrame) afterFrameListeners_.push_back(behaviour);
    if (callbacks.physicsStep) physicsListeners_.push_back(behaviour);
    if (beingBuilt_) {
        beingBuilt_->push_back(behaviour);
    } else {
        Create({behaviour});
    }
}

// Goes in two passes, so that OnCreate has been called on the whole batch before RefreshRunning is
// called on the first.
void World::Create(const List<Handle<Behaviour>>& behaviours) {
    for (Behaviour* behaviour : behaviours) {
        if (!behaviour) continue;
        Guarded([&] { behaviour->OnCreate(); });
        behaviour->created_ = true;
    }
    for (Behaviour* behaviour : behaviours) {
        if (behaviour) behaviour->RefreshRunning();
    }
}

void World::StartNewcomers() {
    // The lists of this class are walked by index, since callbacks add to them.
    for (int i = 0; i < newcomers_.Count(); ++i) {
        Behaviour* behaviour = newcomers_[i];
        if (!behaviour || !behaviour->running_ || behaviour->started_) continue;
        behaviour->started_ = true;
        Guarded([&] { behaviour->OnStart(); });
    }
    // Those that were not running are dropped as well and must be listed again to be started.
    newcomers_.clear();
}

void World::Run(List<Handle<Behaviour>>& listeners, void (Behaviour::*callback)()) {
    StartNewcomers();
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
    for (int i = 0; i < listeners.Count(); ++i) {
        Behaviour* behaviour = listeners[i];
        if (behaviour && behaviour->running_ && behaviour->started_) Guarded([&] { (behaviour->*callback)(); });
    }
}

// Calls added meanwhile lie beyond count and wait for the next pass. The entry is updated and its
// callback copied beforehand, since an added call can move the list under the reference.
void World::RunDelayedCalls() {
    for (int i = 0, count = delayedCalls_.Count(); i < count; ++i) {
        DelayedCall& delayed = delayedCalls_[i];
        if (!delayed.owner || delayed.time > Time::Now()) continue;
        const Callback<> call = delayed.call;
        if (delayed.period > 0) {
            // Steps from the due time, not from now: a call due at 2.0 with period 0.5, run at
            // 3.2, is next due at 2.5, and so catches up one call per pass.
            delayed.time += delayed.period;
        } else {
            delayed.owner = nullptr;
        }
        Guarded(call);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void World::RunRoutines() {
    const auto isOver = [](const OwnedRoutine& owned) { return !owned.owner || !owned.routine->Alive(); };
    for (int i = 0, count = routines_.Count(); i < count; ++i) {
        if (!isOver(routines_[i])) routines_[i].routine->Advance();
    }
    std::erase_if(routines_, isOver);
}

void World::FinishFrame() {
    for (int i = 0; i < doomed_.Count(); ++i) {
        // Taken out before it is called, since the call may add to the list; the emptied entry is
        // erased below.
        if (doomed_[i].time <= Time::Now()) std::exchange(doomed_[i].destroy, nullptr)();
    }
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.destroy; });
    graveyard_.clear();
}

void World::Broadcast(const std::function<void(Behaviour&)>& call) {
    List<Handle<Behaviour>> all;
    for (const Object* root : roots_) root->VisitBehaviours([&](Behaviour& behaviour) { all.push_back(behaviour); });
    for (Behaviour* behaviour : all) {
        if (behaviour && behaviour->running_) Guarded([&] { call(*behaviour); });
    }
}

// Frees the graveyard at once, so it must not be called from within a behaviour's callback.
void World::DestroyScene() {
    // Destruction callbacks may make new objects, so look again after each.
    const auto next = [this] { return std::ranges::find(roots_, false, &Object::kept_); };
    for (auto root = next(); root != roots_.end(); root = next()) Destroy(**root);
    graveyard_.clear();
}

void World::DestroyEverything() {
    DestroyScene();
    while (!roots_.empty()) Destroy(*roots_.back());
    routines_.clear();
    graveyard_.clear();
}

void World::DestroyLater(Callback<> destroy, float afterSeconds) {
    doomed_.push_back({std::move(destroy), Time::Now() + afterSeconds});
}

void World::Retire(Behaviour& behaviour) {
    if (std::exchange(behaviour.dying_, true)) return;
    behaviour.RefreshRunning();
    if (behaviour.created_) Guarded([&] { behaviour.OnDestroy(); });
}

void World::Destroy(Behaviour& behaviour) {
    if (behaviour.dying_) return;
    Retire(behaviour);
    // OnDestroy may have destroyed the owner, which has then buried this behaviour with it.
    if (!behaviour.Alive()) return;

    behaviour.EndLife();
    auto& siblings = behaviour.Owner().behaviours_;
    const auto slot = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
    graveyard_.push_back(std::move(*slot));
    siblings.erase(slot);
    ++treeVersion_;
}

void World::Destroy(Object& object) {
    if (std::exchange(object.dying_, true)) return;

    // All are told first, while every handle into the tree still works.
    for (Behaviour* behaviour : object.GetAllBelow<Behaviour>()) {
        if (behaviour) Retire(*behaviour);
    }
    // A callback may have destroyed an ancestor, whose burial took this object too.
    if (!object.Alive()) return;

    object.LeaveSiblings();
    Bury(object);
    ++treeVersion_;
}

void World::Bury(Object& object) {
    for (Object* child : std::exchange(object.children_, {})) Bury(*child);
    // A move of a dead object, through a pointer kept somewhere, then reaches none of its former children.
    object.freshChild_ = nullptr;
    object.freshChildren_ = false;
    // Reaches behaviours that callbacks added after the first round; for the others Retire returns
    // at once.
    for (int i = 0; i < object.behaviours_.Count(); ++i) {
        Retire(*object.behaviours_[i]);
        object.behaviours_[i]->EndLife();
    }
    object.SetTag("");
    object.dying_ = true;
    object.active_ = false;
    object.parent_ = nullptr;
    object.EndLife();
    // Moves the ownership without freeing, so the reference stays valid for the callers.
    graveyard_.push_back(std::move(objects_.extract(&object).mapped()));
}

// Even with a delay of zero this waits for FinishFrame, while DestroyNow acts within the call.
void Destroy(Object* object, float afterSeconds) {
    if (object) World::Get().DestroyLater({object, [object] { DestroyNow(object); }}, afterSeconds);
}

void Destroy(Behaviour* behaviour, float afterSeconds) {
    if (behaviour) World::Get().DestroyLater({behaviour, [behaviour] { DestroyNow(behaviour); }}, afterSeconds);
}

void DestroyNow(Object* object) {
    if (object) World::Get().Destroy(*object);
}

void DestroyNow(Behaviour* behaviour) {
    if (behaviour) World::Get().Destroy(*behaviour);
}

}  // namespace vallum
