#pragma once
// Memory for the frames of asynchronous routines. A crowded battle starts a routine for every hit,
// hundreds a frame, and most end a frame later: their frames come from free lists kept by size
// (in steps of kStep bytes, up to kLargest) and go back to them, so a routine started after one of
// its size ended allocates nothing. Larger frames come from the heap. Each thread keeps its own
// lists; memory once taken stays with them until the thread ends.
#include <cstddef>

namespace engine {

namespace frame_memory {
inline constexpr std::size_t kStep = 64;
inline constexpr std::size_t kLargest = 2048;

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size);
}  // namespace frame_memory

// A promise type that derives from this has its coroutine frames from the free lists.
struct PooledFrame {
    static void* operator new(std::size_t size) { return frame_memory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) { frame_memory::Free(frame, size); }
};

}  // namespace engine
