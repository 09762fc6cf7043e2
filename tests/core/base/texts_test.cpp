/*
 * Checks decimal parsing and formatting, code-page and country helpers, fixed-width text fields
 * and port classes against literal results. The tests call free functions and share no fixture.
 * The separator follows the user's locale, so the suites named after a country expect other
 * results for the same text than the rest.
 */
#include "core/base/decimal_text.h"
#include "core/base/strings.h"
#include "core/base/user_locale.h"
#include "core/spooler/ports.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalTexts, AreReadUpToTheirLastDecimal)
{
    // Surplus decimals are cut, not rounded: 1.25 gives 12 tenths. A comma is no separator here,
    // so 7,5 keeps just its 7 and gives 70.
    const struct {
        const wchar_t* Text;
        unsigned Tenths, Hundredths;
    } cases[] = {
        {L"12", 120, 1200},  {L"12.3", 123, 1230}, {L"1.25", 12, 125},
        {L"12.", 120, 1200}, {L"", 0, 0},          {L"1234567", 1234560, 12345600},
        {L"1..5", 15, 150},  {L"7,5", 70, 700},    {L"12345.6", 123450, 1234500},
    };
    for (const auto& [text, tenths, hundredths] : cases) {
        EXPECT_EQ(ParseTenths(text), tenths) << text;
        EXPECT_EQ(ParseHundredths(text), hundredths) << text;
    }
    EXPECT_EQ(FormatTenths(5, L'.'), L"0.5");
    EXPECT_EQ(FormatHundredths(1205, L','), L"12,05");
}

TEST(DecimalTexts, HoldDigitsAndAtMostOneSeparator)
{
    for (const wchar_t* text : {L"", L"12", L".5", L"1."})
        EXPECT_TRUE(IsDecimalText(text, true)) << text;
    for (const wchar_t* text : {L"1.2.", L"-1", L"1,5", L"1 "})
        EXPECT_FALSE(IsDecimalText(text, true)) << text;
    EXPECT_FALSE(IsDecimalText(L"1.5", false));
    EXPECT_FALSE(IsDecimalText(nullptr, true));
    // 87 is ERROR_INVALID_PARAMETER, left by the null text; a call in between could overwrite it.
    EXPECT_EQ(GetLastError(), 87U);
}

TEST(LocaleInGermany, IsMetricWithADecimalComma)
{
    EXPECT_EQ(ParseTenths(L"7,5"), 75U);
    EXPECT_FALSE(IsDecimalText(L"7.5", true));
    EXPECT_TRUE(IsMetricCountry());
    EXPECT_FALSE(IsUsOrCanada(true));
}

TEST(LocaleInJapan, ReadsNamesInItsOwnCodePage)
{
    EXPECT_EQ(AnsiToWide("\x83\x89\x83\x78\x83\x8B"), L"\u30E9\u30D9\u30EB");
    EXPECT_EQ(UserCountryCode(), 81);
}

TEST(TextFields, AreCutAndFilledWithZeros)
{
    wchar_t field[4] = {L'a', L'b', L'c', L'd'};
    EXPECT_EQ(FieldText(field), L"abcd");
    CopyWideField(field, L"123456");
    EXPECT_STREQ(field, L"123");
    CopyWideField(field, L"x");
    // Comparing all four characters shows that the 2 and 3 of the earlier text are gone; a string
    // comparison would stop at the first zero.
    EXPECT_EQ(std::wstring(field, 4), std::wstring(L"x\0\0\0", 4));
}

TEST(Ports, AreClassedByPrefixWhateverTheCase)
{
    const std::pair<const wchar_t*, unsigned> cases[] = {
        {L"usb001", 0x20000}, {L"XNUSB1", 0x20000},   {L"xncom2", 0x200000}, {L"COMX", 0x100000},
        {L"TBP1", 0x2000000}, {L"KQSPL:", 0x1000000}, {L"US", 0x10000},      {nullptr, 0x10000},
    };
    for (const auto& [port, portClass] : cases)
        EXPECT_EQ(static_cast<unsigned>(ClassifyPortName(port)), portClass) << port;
}

} // namespace
