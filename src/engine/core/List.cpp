/*
 * Keeps the throw out of the header, which thus needs no Error.h.
 */
#include "engine/core/List.h"

#include "engine/core/Error.h"

namespace vallum {

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
    throw Error("Index {} is out of range for {} elements", index, size);
}

}  // namespace vallum
