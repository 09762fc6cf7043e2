/*
 * Keeps a terminated text in one process-heap block, with its capacity in a header just before the
 * characters. text_ points at the characters, so HeaderOf has to step back before the block is
 * resized or freed. Writers call Reserve first, which may move the block, and then fill it. An
 * object without a block reads as an empty text.
 */
#include "printticket/schema/heap_wstring.h"

#include "printticket/schema/failure.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cwchar>

namespace {

constexpr std::size_t kFirstCapacity = 128;

// The characters follow it in the same block.
struct BlockHeader {
    std::uint64_t Capacity;
};

BlockHeader* HeaderOf(wchar_t* text)
{
    return reinterpret_cast<BlockHeader*>(text) - 1;
}

} // namespace

CHeapWString::~CHeapWString()
{
    if (text_)
        HeapFree(GetProcessHeap(), 0, HeaderOf(text_));
}

int CHeapWString::GetLength() const
{
    return static_cast<int>(std::wcslen(Text()));
}

std::size_t CHeapWString::Capacity() const
{
    return text_ ? HeaderOf(text_)->Capacity : 0;
}

void CHeapWString::Reserve(std::size_t length)
{
    if (length < Capacity())
        return;
    // Capacity counts the terminator: a length of 127 fits into 128, and a length of 128 needs
    // 256.
    std::size_t capacity = kFirstCapacity;
    while (capacity <= length)
        capacity *= 2;

    const bool isFirstBlock = !text_;
    const std::size_t bytes = sizeof(BlockHeader) + capacity * sizeof(wchar_t);
    auto* header = static_cast<BlockHeader*>(isFirstBlock ? HeapAlloc(GetProcessHeap(), 0, bytes)
                                                          : HeapReAlloc(GetProcessHeap(), 0, HeaderOf(text_), bytes));
    // A failed HeapReAlloc keeps the old block, and text_ still points at it, so the string
    // survives the exception.
    if (!header)
        throw CXDException(E_OUTOFMEMORY);
    header->Capacity = capacity;
    text_ = reinterpret_cast<wchar_t*>(header + 1);
    if (isFirstBlock)
        *text_ = L'\0';
}

void CHeapWString::Format(const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = format ? _vscwprintf(format, arguments) : -1;
    va_end(arguments);
    if (length < 0)
        throw CXDException(E_INVALIDARG);

    Reserve(length);
    // Measuring used up the argument list, so it is started again for the writing.
    va_start(arguments, format);
    vswprintf_s(text_, Capacity(), format, arguments);
    va_end(arguments);
}

void CHeapWString::Assign(std::wstring_view text)
{
    CopyN(0, text);
}

void CHeapWString::Append(std::wstring_view text)
{
    CopyN(GetLength(), text);
}

int CHeapWString::Find(std::wstring_view text) const
{
    // Without this, an empty search text would be found at 0 in an empty string.
    if (GetLength() == 0)
        return -1;
    const std::size_t position = std::wstring_view(*this).find(text);
    return position != std::wstring_view::npos ? static_cast<int>(position) : -1;
}

int CHeapWString::Delete(int position, int count)
{
    position = std::max(position, 0);
    count = std::max(count, 0);
    const int length = GetLength();
    if (count > length - position)
        throw CXDException(E_INVALIDARG);
    // The terminator moves along too: Delete(1, 2) on "abcdef" leaves "adef" and returns 4.
    if (count > 0)
        std::copy(text_ + position + count, text_ + length + 1, text_ + position);
    return length - count;
}

void CHeapWString::CopyN(std::size_t position, std::wstring_view text)
{
    Reserve(position + text.size());
    *std::ranges::copy(text, text_ + position).out = L'\0';
}
