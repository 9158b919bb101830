#pragma once
// Asks the processor to start bringing memory into its caches before it is read: for loops over
// objects scattered in the heap, which would otherwise wait on each one in turn.
#include <cstddef>

namespace engine {

inline void PrefetchBytes(const void* start, size_t bytes) {
    constexpr size_t kCacheLine = 64;
    const char* first = static_cast<const char*>(start);
    for (size_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(first + at);
}

}  // namespace engine
