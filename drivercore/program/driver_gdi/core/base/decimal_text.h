// Lengths as decimal texts with the user's decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whether the text holds only digits and, when allowed, one separator. An empty text does.
bool IsDecimalText(const wchar_t* text, bool allowSeparator);

// Both read at most six characters and stop at the first that is neither a digit nor the separator.
std::uint32_t ParseTenths(std::wstring_view text);
std::uint32_t ParseHundredths(std::wstring_view text);

std::wstring FormatTenths(std::uint32_t tenths, wchar_t separator);
std::wstring FormatHundredths(std::uint32_t hundredths, wchar_t separator);
