#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Error.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Told of the entered object, or of none. An operation without parameters will do as well.
using DelegatedInjection = Callback<Entity*>;

/// One of the registry's two tables: its entries and the callbacks that wait for them.
template <class Key>
class InjectionTable {
public:
    struct Queue {
        List<DelegatedInjection> callbacks;
        int changes = 0;
    };
    using Queues = std::map<Key, std::shared_ptr<Queue>>;

    void Set(const Key& key, Entity* instance);
    void Remove(const Key& key, bool clearLiveDelegations);
    /// Nothing when the key has no entry; an entry may hold none.
    const Handle<Entity>* Find(const Key& key) const;
    void TryOrDelegate(const Key& key, DelegatedInjection function);

    static void EnqueDelegation(Queues& queues, const Key& key, DelegatedInjection function);
    static void RemoveDelegation(Queues& queues, const Key& key, const DelegatedInjection& function);
    static void RemoveAllDelegation(Queues& queues, const Key& key);

    Queues delegatedCalls;
    Queues liveDelegatedCalls;

private:
    void CallDelegations(const Key& key, Entity* instance);

    std::map<Key, Handle<Entity>> objects;
};

/// Where the game's shared objects find each other, by exact type or by a text key. It owns nothing: an entry whose
/// object was destroyed holds none. Whoever may come before a provider leaves a callback, for once or for every
/// entering.
class QuarnInjector {
public:
    static QuarnInjector& the();
    static void Initialize() { the(); }

    template <class T>
    static Handle<T> GetAndSetObjectComponent(Object& gameObject) {
        const Handle<T> component = gameObject.Get<T>();
        the().SetObject<T>(component);
        return component;
    }
    template <class T>
    static Handle<T> GetAndSetObjectComponent(Object& gameObject, const std::string& key) {
        const Handle<T> component = gameObject.Get<T>();
        the().SetObject(key, component);
        return component;
    }

    // By type.
    void SetObject(std::type_index objectType, Entity* instance) { byType_.Set(objectType, instance); }
    void RemoveObject(std::type_index objectType, bool clearLiveDelegations = false) {
        byType_.Remove(objectType, clearLiveDelegations);
    }
    template <class T>
    void SetObject(std::type_identity_t<T>* instance) {
        SetObject(typeid(T), instance);
    }
    /// The flag is not acted on: one controller's end must not drop the live callbacks of every other type.
    template <class T>
    void RemoveObject(bool /*clearLiveDelegations*/ = false) {
        RemoveObject(typeid(T));
    }
    template <class T>
    Handle<T> InjectInstance() const {
        return As<T>(byType_.Find(typeid(T)));
    }
    template <class T>
    bool TryInjectInstance(Handle<T>& instance) const {
        instance = InjectInstance<T>();
        return HasInstance<T>();
    }
    bool HasInstance(std::type_index objectType) const { return byType_.Find(objectType); }
    template <class T>
    bool HasInstance() const {
        return HasInstance(typeid(T));
    }
    template <class T>
    void TryOrDelegateInjection(DelegatedInjection function) {
        byType_.TryOrDelegate(typeid(T), std::move(function));
    }
    template <class T>
    void LiveReferenceDelegation(DelegatedInjection function) {
        byType_.EnqueDelegation(byType_.liveDelegatedCalls, typeid(T), std::move(function));
    }
    template <class T>
    void RemoveDelegatedInjection(const DelegatedInjection& function) {
        byType_.RemoveDelegation(byType_.delegatedCalls, typeid(T), function);
    }
    template <class T>
    void RemoveAllDelegatedInjection(const DelegatedInjection& /*function*/ = {}) {
        byType_.RemoveAllDelegation(byType_.delegatedCalls, typeid(T));
    }
    template <class T>
    void RemoveLiveDelegation(const DelegatedInjection& function) {
        byType_.RemoveDelegation(byType_.liveDelegatedCalls, typeid(T), function);
    }
    template <class T>
    void RemoveAllLiveDelegation() {
        byType_.RemoveAllDelegation(byType_.liveDelegatedCalls, typeid(T));
    }

    // By key.
    void SetObject(const std::string& key, Entity* instance);
    void RemoveObject(const std::string& key, bool clearLiveDelegations = false);
    template <class T>
    Handle<T> InjectInstance(const std::string& key) const {
        return As<T>(byKey_.Find(key));
    }
    template <class T>
    bool TryInjectInstance(const std::string& key, Handle<T>& instance) const {
        instance = InjectInstance<T>(key);
        return HasInstance(key);
    }
    bool HasInstance(const std::string& key) const;
    void TryOrDelegateInjection(const std::string& key, DelegatedInjection function);
    void LiveReferenceDelegation(const std::string& key, DelegatedInjection function);
    void RemoveDelegatedInjection(const std::string& key, const DelegatedInjection& function);
    void RemoveAllDelegatedInjection(const std::string& key, const DelegatedInjection& function = {});
    void RemoveLiveDelegation(const std::string& key, const DelegatedInjection& function);
    void RemoveAllLiveDelegation(const std::string& key);

    void ClearAllDelegations();

private:
    [[noreturn]] static void ThrowInvalidCast(const Entity& entry, const std::type_info& wanted);

    template <class T>
    static Handle<T> As(const Handle<Entity>* entry) {
        if (!entry || !*entry) return nullptr;
        T* instance = dynamic_cast<T*>(entry->Get());
        if (!instance) ThrowInvalidCast(**entry, typeid(T));
        return instance;
    }

    InjectionTable<std::type_index> byType_;
    InjectionTable<std::string> byKey_;
};

/// Short for the look-up by type: `Inject<MainController>()`.
template <class T>
Handle<T> Inject() {
    return QuarnInjector::the().InjectInstance<T>();
}

}  // namespace vallum
