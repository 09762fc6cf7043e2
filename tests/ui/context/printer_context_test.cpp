#include "core/base/bytes.h"
#include "tests/support/test_printer.h"
#include "ui/context/display_lengths.h"
#include "ui/context/printer_context.h"

namespace {

using enum LengthUnit;

TEST(Context, OnlyALivingOneIsValid)
{
    const TestPrinter printer(kDesktopModel);
    auto first = CreatePrinterContext(printer.Handle(), nullptr);
    const auto second = CreatePrinterContext(printer.Handle(), nullptr);
    const auto userData = reinterpret_cast<ULONG_PTR>(first.get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(PrinterContextOf(userData), first.get());
    EXPECT_EQ(PrinterContextOf(0), nullptr);
    EXPECT_EQ(PrinterContextOf(0x1234), nullptr);

    first.reset();
    EXPECT_EQ(PrinterContextOf(userData), nullptr);
    EXPECT_EQ(PrinterContextOf(reinterpret_cast<ULONG_PTR>(second.get())), second.get());
}

TEST(Context, CarriesAShortPrinterDataRecord)
{
    const TestPrinter printer(kDesktopModel);
    const std::uint16_t stored[] = {0x0400, 8, 6, 0};
    WritePrinterDataPair(printer.Handle(), BytesOf(stored), PrinterDataPair::Record);
    const PrinterDataRecord record = CreatePrinterContext(printer.Handle(), nullptr)->PrinterDataCopy;
    EXPECT_EQ(std::tuple(record.Version, record.Size, record.Flags, record.FreeMemoryBytes),
              std::tuple(0x0500, 104, 6U, 0U));
}

TEST(DisplayLengths, AreLimitedByTheMediumAndTheFeed)
{
    struct Case {
        std::uint16_t MediaIndex;
        LengthUnit Unit;
        std::uint16_t FeedDots;
        short Dpi;
        std::array<std::uint32_t, 4> Limits; // of the length, then of the feed
    };
    constexpr Case kCases[] = {
        {0, Millimetre, 35, 300, {127, 10000, 30, 1270}},
        {0, Inch, 35, 300, {50, 3937, 12, 500}},
        {2, Millimetre, 0, 300, {64, 30000, 30, 1270}},
        {2, Inch, 0, 300, {25, 11811, 12, 500}},
        {0, Millimetre, 300, 300, {514, 10000, 30, 1270}},
        {0, Inch, 300, 300, {202, 3937, 12, 500}},
        // Neither a missing resolution nor an index outside the table is used.
        {0, Millimetre, 300, 0, {127, 10000, 30, 1270}},
        {8, Millimetre, 35, 300, {127, 10000, 30, 1270}},
    };
    const TestPrinter printer(kDesktopModel);
    const auto context = CreatePrinterContext(printer.Handle(), nullptr);
    for (const Case& each : kCases) {
        PrivateDevMode& settings = context->DevMode.Private;
        settings.MediaIndex = each.MediaIndex;
        settings.Unit = each.Unit;
        settings.Feed = each.FeedDots;
        context->DevMode.Public.dmYResolution = each.Dpi;
        UpdateLengthLimits(*context);
        ComputeMinimumLength(*context);
        EXPECT_EQ(
            (std::array{+settings.DisplayLengthMin, +settings.DisplayLengthMax, context->FeedMin, context->FeedMax}),
            each.Limits)
            << "case " << &each - kCases;
    }
}

TEST(DisplayLengths, RoundAsStoredSettingsExpect)
{
    EXPECT_EQ(LeastLabelLength(Millimetre, 300, 0), 0U);
    EXPECT_EQ(LeastLabelLength(Millimetre, 300, 30), 67U);
    EXPECT_EQ(LeastLabelLength(Inch, 203, 12), 27U);
    EXPECT_EQ(LeastLabelLength(Inch, 0, 12), 0U);

    for (const auto [hundredthInch, tenthMm] :
         {std::array{101U, 256U}, {100, 254}, {50, 127}, {394, 1001}, {1, 64}, {20000, 30000}})
        EXPECT_EQ(InchToTenthsMm(hundredthInch, 64, 30000), tenthMm);
}

} // namespace
