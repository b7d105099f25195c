/*
 * Creates and frees the counted record that copies of a lifetime share; it goes with its last
 * holder, not with the entity.
 */
#include "engine/scene/Handle.h"

#include <memory>

#include "engine/core/Error.h"

namespace vallum {

Lifetime Lifetime::Begin() {
    Lifetime lifetime;
    lifetime.record_ = std::make_unique<Record>().release();
    return lifetime;
}

void Lifetime::Release() {
    if (--record_->holders == 0) std::default_delete<Record>()(record_);
}

void ThrowDeadHandle(const std::type_info& handleType) {
    throw Error("A {} that is none was used", TypeName(handleType));
}

}  // namespace vallum
