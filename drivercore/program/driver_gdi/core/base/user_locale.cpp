/*
 * Reads locale settings as short texts and derives the user's country, units and separator from
 * them; a failed read becomes an empty text, which the callers here turn into 0 or false.
 */
#include "core/base/user_locale.h"

#include "core/base/strings.h"

#include <charconv>

namespace {
constexpr int kUnitedStates = 1;
constexpr int kCanada = 2;
} // namespace

std::wstring UserLocaleText(LCTYPE type)
{
    wchar_t text[32] = {};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, std::size(text)))
        return {};
    return std::wstring(FieldText(text));
}

int UserCountryCode()
{
    const std::string digits = WideToAnsiAcp(UserLocaleText(LOCALE_ICOUNTRY));
    int code = 0;
    // An empty or non-numeric text leaves the code at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

bool IsUsOrCanada(bool modelSupportsIt)
{
    const int country = UserCountryCode();
    return modelSupportsIt && (country == kUnitedStates || country == kCanada);
}

bool IsMetricCountry()
{
    const int country = UserCountryCode();
    // Country codes such as 52 and 55 fall in the first range, 502 and 598 in the second.
    const bool latinAmerica = (country >= 50 && country <= 59) || (country >= 500 && country <= 599);
    // Being above 2 rules out an unread 0 along with both North American codes.
    return country > kCanada && !latinAmerica;
}

bool UserMeasuresInInches()
{
    return UserLocaleText(LOCALE_IMEASURE).starts_with(L'1');
}

wchar_t DecimalSeparator()
{
    const std::wstring separator = UserLocaleText(LOCALE_SDECIMAL);
    return separator.empty() ? L'\0' : separator.front();
}

bool IsWesternOrEastAsianCodePage()
{
    constexpr UINT kCodePages[] = {1252, 932, 936, 949, 950};
    return std::ranges::count(kCodePages, GetACP()) != 0;
}
