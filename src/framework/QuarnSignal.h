#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/List.h"
#include "engine/scene/Callback.h"

namespace vallum {

/// An event that its owner dispatches to the subscribers, at once and in the order of subscribing.
/// A subscription ends by itself when the subscriber is destroyed.
template <class... Args>
class BasicSignal : public Entity {
public:
    using SignalCallback = Callback<Args...>;

    void AddCallback(SignalCallback callback) { Append(std::move(callback), kLasting); }
    void AddSingleCallback(SignalCallback callback) { Append(std::move(callback), 1); }
    void AddCountedCallback(SignalCallback callback, int count) {
        if (count > 0) Append(std::move(callback), count);
    }

    bool HasCallback(const SignalCallback& callback) const {
        return std::ranges::count(callbackList, callback, &QuarnSignalHandle::callback) > 0;
    }
    /// Whether a dispatch would reach anybody.
    bool HasListeners() const {
        return std::ranges::any_of(callbackList, [](const auto& handle) { return bool(handle.callback); });
    }

    void RemoveCallback(const SignalCallback& callback, bool removeAll = false) {
        do {
            const auto match = std::ranges::find(callbackList, callback, &QuarnSignalHandle::callback);
            if (match == callbackList.end()) return;
            callbackList.erase(match);
        } while (removeAll);
    }
    void RemoveAllCallbacks() { callbackList.clear(); }

    /// A callback that is added meanwhile is reached too, unless the last one in the list added it.
    void Dispatch(Args... values) {
        const Lifetime life = Life();
        std::erase_if(callbackList, [](const auto& handle) { return !handle.callback; });
        for (auto handle = callbackList.begin(); handle != callbackList.end();) {
            const QuarnSignalHandle current = *handle;
            const bool wasLast = handle + 1 == callbackList.end();
            current.callback(values...);
            if (!life.Alive()) return;

            // The callback may have changed the list in any way, so the place is found again by serial number.
            handle = std::ranges::lower_bound(callbackList, current.serial, {}, &QuarnSignalHandle::serial);
            if (handle != callbackList.end() && handle->serial == current.serial) {
                const bool spent = handle->dispatchCount != kLasting && --handle->dispatchCount <= 0;
                handle = spent ? callbackList.erase(handle) : handle + 1;
            }
            if (wasLast) return;
        }
    }
    void Dispatch() requires(sizeof...(Args) > 0) { Dispatch(std::remove_cvref_t<Args>{}...); }

private:
    static constexpr int kLasting = -1;

    struct QuarnSignalHandle {
        SignalCallback callback;
        int dispatchCount;
        std::uint64_t serial;
    };

    void Append(SignalCallback callback, int count) { callbackList.push_back({std::move(callback), count, ++serial_}); }

    List<QuarnSignalHandle> callbackList;
    std::uint64_t serial_ = 0;
};

using QuarnSignal = BasicSignal<>;

template <class T>
using QuarnTypedSignal = BasicSignal<T>;

}  // namespace vallum
