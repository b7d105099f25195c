/*
 * Drives the engine frame by frame in a fixed order: time and input first, then posted tasks and
 * new behaviours, physics, pointers, callbacks, and tweens and animation before the after-frame
 * callbacks. Post is the entry for other threads; its queue is emptied once per frame.
 */
#include "engine/Loop.h"

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Interface.h"

namespace vallum::Loop {
namespace {

std::mutex postedMutex;
List<std::function<void()>> posted;
// The time up to which physics has been simulated; it trails Time::Now() by less than one step
// after catching up.
double physicsTime = 0;

void RunPosted() {
    List<std::function<void()>> tasks;
    {
        // The lock covers only the swap. A task may therefore call Post itself without a deadlock,
        // and what it posts runs in the next frame.
        const std::lock_guard lock(postedMutex);
        tasks.swap(posted);
    }
    for (const auto& task : tasks) Guarded(task);
}

void CatchUpPhysics(World& world) {
    Time::SetInPhysicsStep(true);
    for (; physicsTime + Time::kPhysicsStep <= Time::Now(); physicsTime += Time::kPhysicsStep) {
        world.RunPhysicsCallbacks();
        PhysicsWorld::Get().Step();
    }
    Time::SetInPhysicsStep(false);
    // The remainder is passed as a share of a step: with steps of 0.02 and 0.05 seconds to cover,
    // two steps run and 0.5 is left.
    PhysicsWorld::Get().Show(static_cast<float>(Time::Now() - physicsTime) / Time::kPhysicsStep);
}

}  // namespace

void Frame(float unscaledSeconds) {
    World& world = World::Get();
    Time::BeginFrame(unscaledSeconds);
    Input::BeginFrame();
    Scenes::AdvanceLoad();
    RunPosted();
    world.StartNewcomers();

    CatchUpPhysics(world);

    Interface::DispatchPointers();

    world.RunFrameCallbacks();
    world.RunDelayedCalls();
    world.RunRoutines();

    Tweens::Advance();
    Animator::AdvanceAll();

    world.RunAfterFrameCallbacks();
    world.FinishFrame();

    Interface::FinishFrame();
}

void RunFor(float seconds) {
    const int rate = Application::TargetFrameRate();
    // The small subtraction absorbs rounding, so a product of 3.0000001 gives 3 frames and not 4;
    // 1.5 still gives 2.
    for (int frames = CeilToInt(seconds * rate - 1e-3); frames > 0; --frames) Frame(1.0f / rate);
}

void SetPaused(bool paused) {
    World::Get().Broadcast([&](Behaviour& behaviour) { behaviour.OnPause(paused); });
    // Flushed after the broadcast, so that whatever the behaviours store in OnPause is included.
    if (paused) Prefs::Flush();
}

void SetFocused(bool focused) {
    World::Get().Broadcast([&](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

void Shutdown() {
    World::Get().Broadcast(&Behaviour::OnQuit);
    World::Get().DestroyEverything();
    // Comes last to include what is stored while quitting and being destroyed.
    Prefs::Flush();
}

void Post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

}  // namespace vallum::Loop
