#include "engine/scene/ScenePool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vallum {
namespace {

/// Every place of an object or behaviour starts on a cache line and takes whole lines; a note takes less.
constexpr std::size_t kLine = 64;
constexpr std::size_t kNote = 16;
/// One large page at a time. Bigger things than a few lines come from the ordinary heap.
constexpr std::size_t kChunk = std::size_t{2} << 20;
constexpr std::size_t kLargest = 16 * kLine;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

/// Places in whole units, each size with its own list of freed ones.
class Pool {
public:
    explicit Pool(std::size_t unit) : unit_(unit), free_(kLargest / unit + 1) {}

    void* Allocate(std::size_t size) {
        const std::size_t units = (size + unit_ - 1) / unit_;
        const std::lock_guard lock(mutex_);
        if (std::vector<void*>& free = free_[units]; !free.empty()) {
            void* place = free.back();
            free.pop_back();
            return place;
        }
        const std::size_t bytes = units * unit_;
        if (!next_ || next_ + bytes > end_) NewChunk();
        return std::exchange(next_, next_ + bytes);
    }

    void Free(void* place, std::size_t size) {
        const std::lock_guard lock(mutex_);
        free_[(size + unit_ - 1) / unit_].push_back(place);
    }

private:
    void NewChunk() {
        // Mapped twice as large, so that a whole large page can be cut out of it.
        void* mapped = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        auto* const start = static_cast<std::byte*>(mapped);
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        std::byte* const aligned = start + ((kChunk - address % kChunk) % kChunk);
        if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
        if (std::byte* const tail = aligned + kChunk; tail < start + 2 * kChunk) {
            munmap(tail, static_cast<std::size_t>(start + 2 * kChunk - tail));
        }
        madvise(aligned, kChunk, MADV_HUGEPAGE);
        next_ = aligned;
        end_ = aligned + kChunk;
    }

    const std::size_t unit_;
    std::mutex mutex_;
    std::vector<std::vector<void*>> free_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
};

// Never destructed: objects and their notes may outlive any other static.
Pool& Lines() {
    static Pool* const pool = std::make_unique<Pool>(kLine).release();
    return *pool;
}

Pool& Notes() {
    static Pool* const pool = std::make_unique<Pool>(kNote).release();
    return *pool;
}

bool InPool(std::size_t size, std::size_t alignment) {
    return kPooled && size <= kLargest && alignment <= kLine;
}

void* Allocate(std::size_t size, std::size_t alignment) {
    if (InPool(size, alignment)) return Lines().Allocate(size);
    return ::operator new (size, std::align_val_t{std::max(alignment, kLine)});
}

void Free(void* place, std::size_t size, std::size_t alignment) noexcept {
    if (!place) return;
    if (InPool(size, alignment)) return Lines().Free(place, size);
    ::operator delete (place, std::align_val_t{std::max(alignment, kLine)});
}

}  // namespace

bool InScenePool::Pooled() {
    return kPooled;
}

void* InScenePool::operator new(std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}

void* InScenePool::operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void InScenePool::operator delete(void* place, std::size_t size) noexcept {
    Free(place, size, alignof(std::max_align_t));
}

void InScenePool::operator delete(void* place, std::size_t size, std::align_val_t alignment) noexcept {
    Free(place, size, static_cast<std::size_t>(alignment));
}

void* InNotePool::operator new(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    return Notes().Allocate(size);
}

void InNotePool::operator delete(void* place, std::size_t size) noexcept {
    if (!place) return;
    if (!kPooled || size > kLargest) return ::operator delete(place);
    Notes().Free(place, size);
}

}  // namespace vallum
