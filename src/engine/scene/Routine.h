#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Handle.h"

namespace vallum {

/// What a routine waits for: `co_await NextFrame()`. Every wait lasts until the next frame at least.
struct Wait {
    std::function<bool()> isOver;
};
Wait NextFrame();
/// On the game clock.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Unlike the others it does not wait at all when the condition already holds.
struct Until {
    std::function<bool()> condition;
};

/// An operation that runs over several frames: a coroutine that `Behaviour::StartRoutine` starts, or that another
/// routine awaits. Make it a method and pass arguments by value; a lambda's captures would not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> waitIsOver;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Pause : std::suspend_always {
            bool skip;
            bool await_ready() const noexcept { return skip; }
        };
        Pause await_transform(const Wait& wait);
        Pause await_transform(const Until& until);
        Pause await_transform(Routine&& routine);
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs on to the next wait if the present one is over. Returns whether the routine has ended.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A started routine. A handle to it reads as none once it has ended.
class RunningRoutine : public Entity {
public:
    explicit RunningRoutine(Routine routine) : routine_(std::move(routine)) {}

    void Stop() { EndLife(); }
    void Advance();

private:
    Routine routine_;
};

}  // namespace vallum
