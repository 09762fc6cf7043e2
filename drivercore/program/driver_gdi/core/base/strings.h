// Fixed-size text fields, code-page conversion, and strings on a private heap.
#pragma once

#include "core/base/private_heap.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// The text of a field that may lack its terminator.
template <class Char, std::size_t Size>
std::basic_string_view<Char> FieldText(const Char (&field)[Size])
{
    return {field, std::find(field, field + Size, Char{})};
}

// Copies as much as leaves room for a terminator, and fills the rest of the field with zeros.
void CopyWideField(std::span<wchar_t> field, std::wstring_view source);

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix);
bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right);

// Both use the system's ANSI code page.
std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsiAcp(std::wstring_view text);

// A terminated copy that lives as long as the heap.
wchar_t* DupWideOnHeap(std::wstring_view text, PrivateHeap& heap);

// A string of a module's string table; empty when the string or the module is missing.
std::wstring LoadResourceString(HMODULE module, UINT id);
