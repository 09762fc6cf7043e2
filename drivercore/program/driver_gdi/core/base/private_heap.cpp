/*
 * Serves memory-resource requests from a Win32 heap of its own; a failed creation shows only at
 * the first allocation, which then throws std::bad_alloc.
 */
#include "core/base/private_heap.h"

#include <new>

namespace {
constexpr SIZE_T kInitialBytes = 8192;
}

PrivateHeap::PrivateHeap() : heap_(HeapCreate(0, kInitialBytes, 0)) {}

void* PrivateHeap::do_allocate(std::size_t bytes, std::size_t)
{
    void* block = heap_ ? HeapAlloc(heap_.get(), HEAP_ZERO_MEMORY, bytes) : nullptr;
    if (!block)
        throw std::bad_alloc();
    return block;
}

void PrivateHeap::do_deallocate(void* block, std::size_t, std::size_t)
{
    HeapFree(heap_.get(), 0, block);
}
