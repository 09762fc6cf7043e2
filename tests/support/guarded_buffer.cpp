/*
 * Reserves whole pages, commits all but the last and places the buffer directly against that one.
 */
#include "tests/support/guarded_buffer.h"

#include "tools/installer/installer.h"

#include <algorithm>

GuardedBuffer::GuardedBuffer(std::size_t size)
{
    constexpr std::size_t kPage = 4096;
    // Always one page more than the full ones: 4096 bytes get two, and 0 bytes still get one.
    const std::size_t usable = (size / kPage + 1) * kPage;
    pages_ = static_cast<std::byte*>(VirtualAlloc(nullptr, usable + kPage, MEM_RESERVE, PAGE_NOACCESS));
    Require(pages_ && VirtualAlloc(pages_, usable, MEM_COMMIT, PAGE_READWRITE), "allocate a guarded buffer");
    bytes_ = {pages_ + usable - size, size};
}

GuardedBuffer::GuardedBuffer(std::span<const std::byte> content) : GuardedBuffer(content.size())
{
    std::ranges::copy(content, bytes_.begin());
}

GuardedBuffer::~GuardedBuffer()
{
    VirtualFree(pages_, 0, MEM_RELEASE);
}
