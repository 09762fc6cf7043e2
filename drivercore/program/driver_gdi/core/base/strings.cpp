/*
 * Fits text into fixed fields, compares it by ordinal value and converts it between UTF-16 and the
 * ANSI code page, with lengths carried explicitly because views need no terminator. Copies on a
 * private heap reuse the fixed-field routine, which supplies the terminator.
 */
#include "core/base/strings.h"

void CopyWideField(std::span<wchar_t> field, std::wstring_view source)
{
    if (field.empty())
        return;
    // At most one character fewer than the field holds: "ABCDE" in a field of 4 becomes "ABC" and
    // a zero.
    const std::size_t copied = source.copy(field.data(), field.size() - 1);
    std::ranges::fill(field.subspan(copied), L'\0');
}

bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right)
{
    const auto length = static_cast<int>(left.size());
    // Differing lengths settle it before the call; an empty view may hold a null pointer, so it
    // never gets there.
    return left.size() == right.size() &&
           (left.empty() || CompareStringOrdinal(left.data(), length, right.data(), length, TRUE) == CSTR_EQUAL);
}

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix)
{
    // Clamping makes a text shorter than its prefix differ in length, hence not match.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::wstring AnsiToWide(std::string_view text)
{
    // No code page turns a byte into more than one character.
    const auto size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string WideToAnsiAcp(std::wstring_view text)
{
    const auto convert = [&](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes, size, nullptr,
                                   nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

wchar_t* DupWideOnHeap(std::wstring_view text, PrivateHeap& heap)
{
    const auto copy = heap.NewArray<wchar_t>(text.size() + 1);
    CopyWideField(copy, text);
    return copy.data();
}

std::wstring LoadResourceString(HMODULE module, UINT id)
{
    // A null module would mean the host's own string table.
    if (!module)
        return {};
    // Without a buffer size, LoadStringW hands out the address of the unterminated text.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}
