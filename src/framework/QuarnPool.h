#pragma once

#include <deque>

#include "engine/scene/Template.h"

namespace vallum {

class QuarnPool;

/// Marks a copy as belonging to a pool. Hiding the copy gives it back.
class PoolInstance : public Behaviour {
public:
    Handle<QuarnPool> pool;
    float lastInstancedTime = 0;

    void OnDisable() override;
};

/// Hands out copies of one template and reuses them once they are hidden. Destroyed copies are passed over.
class QuarnPool : public Behaviour {
public:
    static constexpr int kUnbounded = -1;

    Template poolTemplate;
    int maxPoolSize = kUnbounded;
    /// When it may make no more copies, it hands out again the one that has been in use for longest.
    bool fifoWhenFull = false;

    /// None when the pool is full.
    Handle<PoolInstance> GetInstance(bool setActive = true);

private:
    friend class PoolInstance;

    bool TryToGetFromPool(Handle<PoolInstance>& instance);
    Handle<PoolInstance> CreateInstance();
    void GetFIFOInstance(Handle<PoolInstance>& instance) const;

    List<Handle<PoolInstance>> poolObjects;
    std::deque<Handle<PoolInstance>> inactiveObjects;
};

}  // namespace vallum
