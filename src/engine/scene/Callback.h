#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/scene/Handle.h"

namespace vallum {

/// Something to call later, which dies with its owner: once that is destroyed, calling does nothing.
///
///     {this, &Window::Close}         an operation; equal to every callback of the same object and operation
///     {this, [this, i] { Pick(i); }} a lambda with an owner; equal only to its own copies
///     [] { Log::Info("Hello"); }     a lambda that holds nothing that can die
///
/// An operation may leave out the arguments if it has no use for them.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
        : function_(std::move(function)), operation_{NextSerial()} {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : target_(owner) {
        if constexpr (std::derived_from<Owner, Entity>) {
            life_ = owner->Life();
            target_ = static_cast<const Entity*>(owner);
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof operation_);
            std::memcpy(operation_.data(), &function, sizeof function);
            function_ = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::invocable<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            };
        } else {
            operation_ = {NextSerial()};
            function_ = std::move(function);
        }
    }

    template <class Owner, class Function>
    Callback(const Handle<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return function_ && !life_.Ended(); }

    void operator()(Args... args) const {
        if (*this) function_(args...);
    }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ && operation_ == other.operation_ && life_.Ended() == other.life_.Ended();
    }

private:
    static std::size_t NextSerial() {
        static std::size_t serial = 0;
        return ++serial;
    }

    std::function<void(Args...)> function_;
    Lifetime life_;
    const void* target_ = nullptr;
    std::array<std::size_t, 2> operation_{};
};

}  // namespace vallum
