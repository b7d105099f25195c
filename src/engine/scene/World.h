#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace vallum {

/// Owns every object and calls their behaviours. It is the engine's own: the game speaks to objects, not to this.
class World {
public:
    static World& Get();

    /// Runs a builder, then the creation callbacks of all that it added. A builder inside a builder joins it.
    void Build(const std::function<void()>& builder);

    // The stages of a frame.
    void StartNewcomers();
    void RunPhysicsCallbacks() { Run(physicsListeners_, &Behaviour::OnPhysicsStep); }
    void RunFrameCallbacks() { Run(frameListeners_, &Behaviour::OnFrame); }
    void RunDelayedCalls();
    void RunRoutines();
    void RunAfterFrameCallbacks() { Run(afterFrameListeners_, &Behaviour::OnAfterFrame); }
    void FinishFrame();

    /// Calls every running behaviour.
    void Broadcast(const std::function<void(Behaviour&)>& call);
    void DestroyScene();
    void DestroyEverything();
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    void Destroy(Object& object);
    void Destroy(Behaviour& behaviour);
    void DestroyLater(Callback<> destroy, float afterSeconds);

private:
    friend class Behaviour;
    friend class Object;

    struct DelayedCall {
        Handle<Behaviour> owner;
        Callback<> call;
        double time;
        float period;
    };
    struct OwnedRoutine {
        Handle<Behaviour> owner;
        std::unique_ptr<RunningRoutine> routine;
    };
    struct Doom {
        Callback<> destroy;
        double time;
    };

    void Enlist(Behaviour& behaviour, Object::Callbacks callbacks);
    void Create(const List<Handle<Behaviour>>& behaviours);
    void Run(List<Handle<Behaviour>>& listeners, void (Behaviour::*callback)());
    static void Retire(Behaviour& behaviour);
    void Bury(Object& object);

    std::unordered_map<Object*, std::unique_ptr<Object>> objects_;
    List<Object*> roots_;
    std::map<std::string, List<Object*>, std::less<>> tagged_;
    std::uint64_t treeVersion_ = 0;

    List<Handle<Behaviour>>* beingBuilt_ = nullptr;
    List<Handle<Behaviour>> newcomers_;
    List<Handle<Behaviour>> frameListeners_;
    List<Handle<Behaviour>> afterFrameListeners_;
    List<Handle<Behaviour>> physicsListeners_;
    List<DelayedCall> delayedCalls_;
    List<OwnedRoutine> routines_;
    List<Doom> doomed_;
    /// What was destroyed in this frame. A callback that is still on the stack may be using it.
    List<std::unique_ptr<Entity>> graveyard_;
};

}  // namespace vallum
