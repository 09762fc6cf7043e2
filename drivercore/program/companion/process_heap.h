// Memory for a module that has no operator new.
#pragma once

#include <windows.h>

#include <memory>

struct ProcessHeapFree {
    void operator()(void* block) const noexcept { HeapFree(GetProcessHeap(), 0, block); }
};

template <class T>
using HeapBlock = std::unique_ptr<T, ProcessHeapFree>;

// Zero-filled; null when memory is short.
template <class T>
HeapBlock<T> AllocateBlock(std::size_t bytes)
{
    return HeapBlock<T>(static_cast<T*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes)));
}
