/*
 * Reads decimal texts into whole tenths or hundredths and writes such numbers back as text. One
 * fixed-point reader serves both precisions and drops surplus decimals without rounding. Reading
 * uses the user's separator, while formatting takes it from the caller.
 */
#include "core/base/decimal_text.h"

#include "core/base/user_locale.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

constexpr std::size_t kMaxParsedCharacters = 6;

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

std::uint32_t ParseFixedPoint(std::wstring_view text, int decimals)
{
    const wchar_t separator = DecimalSeparator();
    std::uint32_t value = 0;
    bool afterSeparator = false;
    // The separator counts towards the six characters. Six digits scaled to hundredths give at
    // most 99999900, which fits the result.
    for (const wchar_t character : text.substr(0, kMaxParsedCharacters)) {
        if (character == separator) {
            afterSeparator = true;
            continue;
        }
        if (!IsDigit(character))
            break;
        value = value * 10 + (character - L'0');
        if (afterSeparator && --decimals == 0)
            break;
    }
    // Missing decimals are filled with zeros: as hundredths, "12.3" goes from 123 to 1230.
    for (; decimals > 0; --decimals)
        value *= 10;
    return value;
}

} // namespace

bool IsDecimalText(const wchar_t* text, bool allowSeparator)
{
    if (!text) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const std::wstring_view characters = text;
    const auto separators = allowSeparator ? std::ranges::count(characters, DecimalSeparator()) : 0;
    // A separator that is not allowed is not counted, so the sum falls short of the length.
    return separators <= 1 && std::ranges::count_if(characters, IsDigit) + separators == std::ssize(characters);
}

std::uint32_t ParseTenths(std::wstring_view text)
{
    return ParseFixedPoint(text, 1);
}

std::uint32_t ParseHundredths(std::wstring_view text)
{
    return ParseFixedPoint(text, 2);
}

std::wstring FormatTenths(std::uint32_t tenths, wchar_t separator)
{
    return (boost::wformat(L"%d%c%d") % (tenths / 10) % separator % (tenths % 10)).str();
}

std::wstring FormatHundredths(std::uint32_t hundredths, wchar_t separator)
{
    return (boost::wformat(L"%d%c%02d") % (hundredths / 100) % separator % (hundredths % 100)).str();
}
