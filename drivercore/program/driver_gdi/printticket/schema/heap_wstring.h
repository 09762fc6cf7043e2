// The growable text on the process heap in which the document layer puts queries and names together.
// Every failure is thrown as CXDException.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

class CHeapWString {
public:
    CHeapWString() = default;
    explicit CHeapWString(std::wstring_view text) { Assign(text); }
    CHeapWString(CHeapWString&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    ~CHeapWString();

    CHeapWString& operator=(CHeapWString&& other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }

    // Never null.
    const wchar_t* Text() const { return text_ ? text_ : L""; }
    operator std::wstring_view() const { return Text(); }
    int GetLength() const;
    // In characters, the terminator included.
    std::size_t Capacity() const;

    // Makes room for that many characters and the terminator.
    void Reserve(std::size_t length);

    // The texts given to these three must lie outside the string itself. A format is always the driver's own text.
    void Format(const wchar_t* format, ...);
    void Assign(std::wstring_view text);
    void Append(std::wstring_view text);

    // The position of the first occurrence, or -1.
    int Find(std::wstring_view text) const;
    // Returns the new length.
    int Delete(int position, int count);

private:
    void CopyN(std::size_t position, std::wstring_view text);

    wchar_t* text_ = nullptr;
};

template <class... Arguments>
CHeapWString Formatted(const wchar_t* format, Arguments... arguments)
{
    CHeapWString text;
    text.Format(format, arguments...);
    return text;
}
