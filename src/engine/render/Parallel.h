#pragma once

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vallum {

/// The allocator keeps what each thread has freed; after large work on several threads that is tens of megabytes.
inline void ReturnFreedMemory() {
    malloc_trim(0);
}

/// Calls `work(i)` for every i below `count`, on as many threads as help, and waits for all. It must not throw.
template <class Work>
void InParallel(int count, Work&& work) {
    constexpr int kMostThreads = 6;
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> helpers;
    const int threads = std::min({count, kMostThreads, static_cast<int>(std::thread::hardware_concurrency())});
    for (int i = 1; i < threads; ++i) helpers.emplace_back(drain);
    drain();
}

}  // namespace vallum
