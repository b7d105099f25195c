#pragma once

#include <cstddef>
#include <new>

namespace vallum {

/// Where objects and behaviours live. A crowd's are read all over every frame, so they are kept together on large
/// pages, where walking them costs the processor few page look-ups. A freed place goes to the next of its size.
///
/// A class takes its memory from here by deriving from this.
class InScenePool {
public:
    /// False under the address sanitizer, which sees freed places only on the ordinary heap.
    static bool Pooled();

    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* place, std::size_t size) noexcept;
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment) noexcept;
};

/// The same, packed closer, for the small notes that every handle reads to learn whether its thing is alive.
class InNotePool {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* place, std::size_t size) noexcept;
};

}  // namespace vallum
