#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "engine/scene/ScenePool.h"

namespace vallum {

/// A shared note of whether something is still alive. It outlives the thing itself.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : record_(other.record_) {
        if (record_) ++record_->holders;
    }
    Lifetime(Lifetime&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~Lifetime() {
        if (record_) Release();
    }

    static Lifetime Begin();
    void End() { record_->alive = false; }

    bool Alive() const { return record_ && record_->alive; }
    /// False for a lifetime that never began.
    bool Ended() const { return record_ && !record_->alive; }

private:
    struct Record : InNotePool {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    Record* record_ = nullptr;
};

/// Anything that handles can point at and that callbacks can die with: objects, behaviours and shared assets.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { lifetime_.End(); }

    const Lifetime& Life() const { return lifetime_; }
    bool Alive() const { return lifetime_.Alive(); }

protected:
    Entity() = default;
    void EndLife() { lifetime_.End(); }

private:
    Lifetime lifetime_ = Lifetime::Begin();
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& handleType);

/// A weak reference to an entity. It reads as none once that is destroyed, and throws when it is used all the same.
/// It converts to and from a plain pointer, and `T` may be only declared where the handle is a field.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_.Alive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.Alive()) ThrowDeadHandle(typeid(Handle));
        return target_;
    }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace vallum
