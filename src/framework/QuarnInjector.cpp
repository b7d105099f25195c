/*
 * Keeps objects and the callbacks that wait for them in two tables, one by type and one by text
 * key, which share the code of `InjectionTable`. Entering an object stores it, runs and drops the
 * callbacks that wait for one entering, then runs the live ones, which stay. Asking with a
 * callback calls it at once if the key has an entry and queues it otherwise.
 */
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

/// Calls the key's queue, if there is one. The queue is kept alive, since a callback may drop it from its table.
template <class Queues, class Key>
void RunQueue(const Queues& queues, const Key& key, Entity* instance) {
    const auto entry = queues.find(key);
    if (entry == queues.end()) return;

    const auto queue = entry->second;
    // Dropping empty callbacks does not raise `changes`, so it cannot trip the check in the loop.
    std::erase_if(queue->callbacks, [](const DelegatedInjection& callback) { return !callback; });
    const int changes = queue->changes;
    // The loop walks a copy, since a callback may add to or remove from the queue itself.
    const List<DelegatedInjection> callbacks = queue->callbacks;
    // With two callbacks, a change by the first throws before the second runs. Dropping the whole
    // queue leaves `changes` alone, so the rest are still called.
    for (std::size_t next = 0; next < callbacks.size(); ++next) {
        // What the last callback changes is left for the next entering.
        if (queue->changes != changes) throw Error("A registry callback changed the queue that it was called from");
        callbacks[next](instance);
    }
}

}  // namespace

template <class Key>
void InjectionTable<Key>::Set(const Key& key, Entity* instance) {
    // Stored before any callback runs, so that a callback can already look the object up.
    objects.insert_or_assign(key, instance);
    CallDelegations(key, instance);
}

template <class Key>
void InjectionTable<Key>::Remove(const Key& key, bool clearLiveDelegations) {
    objects.erase(key);
    // With the flag, this key's waiting and live callbacks are called with none, and then the live
    // callbacks of every key in this table are dropped.
    if (!clearLiveDelegations) return;
    CallDelegations(key, nullptr);
    liveDelegatedCalls.clear();
}

template <class Key>
const Handle<Entity>* InjectionTable<Key>::Find(const Key& key) const {
    const auto entry = objects.find(key);
    return entry == objects.end() ? nullptr : &entry->second;
}

template <class Key>
void InjectionTable<Key>::TryOrDelegate(const Key& key, DelegatedInjection function) {
    // An entry that holds none counts as found, so the function may be called with none.
    if (const Handle<Entity>* entry = Find(key)) {
        function(*entry);
    } else {
        EnqueDelegation(delegatedCalls, key, std::move(function));
    }
}

template <class Key>
void InjectionTable<Key>::CallDelegations(const Key& key, Entity* instance) {
    RunQueue(delegatedCalls, key, instance);
    // Dropped before the live ones run, so a live callback that enters the same key again does not
    // call these twice.
    RemoveAllDelegation(delegatedCalls, key);
    RunQueue(liveDelegatedCalls, key, instance);
}

template <class Key>
void InjectionTable<Key>::EnqueDelegation(Queues& queues, const Key& key, DelegatedInjection function) {
    auto& queue = queues[key];
    if (!queue) queue = std::make_shared<Queue>();
    queue->callbacks.push_back(std::move(function));
    ++queue->changes;
}

template <class Key>
void InjectionTable<Key>::RemoveDelegation(Queues& queues, const Key& key, const DelegatedInjection& function) {
    const auto entry = queues.find(key);
    if (entry == queues.end()) return;
    std::erase(entry->second->callbacks, function);
    // Raised even if nothing matched, so any such call from a callback counts as a change.
    ++entry->second->changes;
}

template <class Key>
void InjectionTable<Key>::RemoveAllDelegation(Queues& queues, const Key& key) {
    queues.erase(key);
}

// The member templates are defined in this file, so both key types are instantiated here for other
// files to link.
template class InjectionTable<std::type_index>;
template class InjectionTable<std::string>;

QuarnInjector& QuarnInjector::the() {
    static QuarnInjector _instance;
    return _instance;
}

void QuarnInjector::SetObject(const std::string& key, Entity* instance) {
    byKey_.Set(key, instance);
}

void QuarnInjector::RemoveObject(const std::string& key, bool clearLiveDelegations) {
    byKey_.Remove(key, clearLiveDelegations);
}

bool QuarnInjector::HasInstance(const std::string& key) const {
    // Tests for the entry, not its object: an entry that holds none still gives true.
    return byKey_.Find(key);
}

void QuarnInjector::TryOrDelegateInjection(const std::string& key, DelegatedInjection function) {
    byKey_.TryOrDelegate(key, std::move(function));
}

void QuarnInjector::LiveReferenceDelegation(const std::string& key, DelegatedInjection function) {
    byKey_.EnqueDelegation(byKey_.liveDelegatedCalls, key, std::move(function));
}

void QuarnInjector::RemoveDelegatedInjection(const std::string& key, const DelegatedInjection& function) {
    byKey_.RemoveDelegation(byKey_.delegatedCalls, key, function);
}

void QuarnInjector::RemoveAllDelegatedInjection(const std::string& key, const DelegatedInjection&) {
    // The function is ignored, and all callbacks waiting once for the key go.
    byKey_.RemoveAllDelegation(byKey_.delegatedCalls, key);
}

void QuarnInjector::RemoveLiveDelegation(const std::string& key, const DelegatedInjection& function) {
    byKey_.RemoveDelegation(byKey_.liveDelegatedCalls, key, function);
}

void QuarnInjector::RemoveAllLiveDelegation(const std::string& key) {
    byKey_.RemoveAllDelegation(byKey_.liveDelegatedCalls, key);
}

void QuarnInjector::ClearAllDelegations() {
    // Only callbacks go; the entered objects stay.
    byType_.delegatedCalls.clear();
    byType_.liveDelegatedCalls.clear();
    byKey_.delegatedCalls.clear();
    byKey_.liveDelegatedCalls.clear();
}

void QuarnInjector::ThrowInvalidCast(const Entity& entry, const std::type_info& wanted) {
    throw Error("The registry holds a {} where a {} is asked for", TypeName(typeid(entry)), TypeName(wanted));
}

}  // namespace vallum
