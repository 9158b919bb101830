#include "engine/routine/FrameMemory.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FRAME_MEMORY_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define FRAME_MEMORY_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define FRAME_MEMORY_POISON(block, size) ((void)(block), (void)(size))
#define FRAME_MEMORY_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine::frame_memory {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kClasses = kLargest / kStep;

// Class c holds blocks of (c + 1) * kStep bytes.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }
std::size_t BlockSize(std::size_t c) { return (c + 1) * kStep; }

// Set once the thread's lists have ended: a frame freed after that (a routine kept in a static
// that outlives them) goes straight back to the heap.
thread_local bool listsEnded = false;

// The blocks of each class, freed and waiting; handed back to the heap when the thread ends.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    ~FreeLists() {
        listsEnded = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            while (FreeBlock* block = heads[c]) {
                FRAME_MEMORY_UNPOISON(block, BlockSize(c));
                heads[c] = block->next;
                ::operator delete(block);
            }
    }
};

thread_local FreeLists lists;

bool Pooled(std::size_t size) { return size > 0 && size <= kLargest && !listsEnded; }

}  // namespace

// A pooled block is allocated at its class's full size, so any frame of the class fits it. A
// waiting block is poisoned for the address sanitizer, which then still sees a freed frame used.
void* Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    std::size_t c = ClassOf(size);
    FreeBlock* block = lists.heads[c];
    if (!block) return ::operator new(BlockSize(c));
    FRAME_MEMORY_UNPOISON(block, BlockSize(c));
    lists.heads[c] = block->next;
    return block;
}

void Free(void* frame, std::size_t size) {
    if (!frame) return;
    if (!Pooled(size)) {
        ::operator delete(frame);
        return;
    }
    std::size_t c = ClassOf(size);
    lists.heads[c] = new (frame) FreeBlock{lists.heads[c]};
    FRAME_MEMORY_POISON(frame, BlockSize(c));
}

}  // namespace engine::frame_memory
