/*
 * Hands out copies of a template, preferring inactive ones to new ones. Disabling a copy puts it
 * at the back of the inactive list. A full pool either gives nothing or, with `fifoWhenFull`, the
 * copy handed out longest ago, even if it is still active.
 */
#include "framework/QuarnPool.h"

#include "engine/core/Time.h"

namespace vallum {

void PoolInstance::OnDisable() {
    if (pool) pool->inactiveObjects.push_back(this);
}

Handle<PoolInstance> QuarnPool::GetInstance(bool setActive) {
    Handle<PoolInstance> instance;
    if (!TryToGetFromPool(instance)) {
        if (maxPoolSize == kUnbounded || poolObjects.Count() < maxPoolSize) {
            instance = CreateInstance();
        } else if (fifoWhenFull) {
            GetFIFOInstance(instance);
        }
    }
    if (!instance) return nullptr;

    instance->lastInstancedTime = static_cast<float>(Time::Now());
    if (setActive) instance->Owner().SetActive(true);
    return instance;
}

bool QuarnPool::TryToGetFromPool(Handle<PoolInstance>& instance) {
    // Empty handles are popped and skipped. The copy that is found is popped too, because the step
    // runs before the condition ends the loop.
    for (; !instance && !inactiveObjects.empty(); inactiveObjects.pop_front()) instance = inactiveObjects.front();
    return instance;
}

Handle<PoolInstance> QuarnPool::CreateInstance() {
    PoolInstance& instance = Instantiate(poolTemplate)->Add<PoolInstance>();
    instance.pool = this;
    return poolObjects.emplace_back(instance);
}

void QuarnPool::GetFIFOInstance(Handle<PoolInstance>& instance) const {
    for (PoolInstance* copy : poolObjects) {
        if (copy && (!instance || copy->lastInstancedTime < instance->lastInstancedTime)) instance = copy;
    }
}

}  // namespace vallum
