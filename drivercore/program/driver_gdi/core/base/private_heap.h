// A heap of one's own, whose destruction frees everything on it at once.
#pragma once

#include "core/base/handles.h"

#include <memory_resource>
#include <span>

// Blocks come zero-filled. Allocating throws std::bad_alloc, also when the heap could not be created.
class PrivateHeap final : public std::pmr::memory_resource {
public:
    PrivateHeap();

    // Plain structures that stay until the heap goes, for Windows interfaces that keep pointers to them.
    template <class T>
    std::span<T> NewArray(std::size_t count)
    {
        static_assert(std::is_trivial_v<T>);
        return {std::pmr::polymorphic_allocator<T>(this).allocate(count), count};
    }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    UniqueOf<HANDLE, HeapDestroy> heap_;
};
