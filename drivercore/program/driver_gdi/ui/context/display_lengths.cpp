/*
 * Converts between printer dots and the lengths that the user sees, in tenths of a millimetre or
 * hundredths of an inch, and works out the limits for them. UpdateLengthLimits stores the length
 * and feed limits of the current medium, and ComputeMinimumLength writes the minimum length again,
 * this time allowing for the feed. Both read the current unit and medium, so a change of either
 * makes the stored limits stale.
 */
#include "ui/context/display_lengths.h"

#include "core/base/decimal_text.h"
#include "core/base/lengths.h"
#include "core/base/user_locale.h"
#include "core/model/media_limits.h"
#include "ui/context/printer_context.h"

namespace {

// The caller works out both lengths. A negative one becomes 0 rather than wrapping to a huge
// unsigned number.
std::uint32_t InUnit(LengthUnit unit, std::int64_t tenthMm, std::int64_t hundredthInch)
{
    return static_cast<std::uint32_t>(std::max<std::int64_t>(unit == LengthUnit::Inch ? hundredthInch : tenthMm, 0));
}

constexpr std::int64_t DivideRoundingUp(std::int64_t value, std::int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace

std::uint32_t TenthMmToDisplay(std::int64_t tenthMm, LengthUnit unit)
{
    return InUnit(unit, tenthMm, TenthMmToHundredthInch(tenthMm));
}

std::uint32_t HundredthMmToDisplay(std::int64_t hundredthMm, LengthUnit unit)
{
    // Goes through ten-thousandths of an inch to round to the nearest hundredth: 2540 becomes
    // 10000, then 100.
    return InUnit(unit, HundredthMmToTenthMm(hundredthMm), (hundredthMm * 1000 / kTenthMmPerInch + 50) / 100);
}

std::uint32_t DotsToDisplay(std::int64_t dots, int dpi, LengthUnit unit)
{
    return InUnit(unit, DotsToTenthMm(dots, dpi), DotsToHundredthInch(dots, dpi));
}

std::uint16_t DisplayToFeedDots(std::uint32_t feed, int dpi, LengthUnit unit)
{
    return static_cast<std::uint16_t>(InUnit(unit, TenthMmToDots(feed, dpi), (std::int64_t{feed} * dpi + 50) / 100));
}

std::uint32_t DisplayFeedOf(const DriverDevMode& devMode)
{
    return DotsToDisplay(devMode.Private.Feed, devMode.Public.dmYResolution, devMode.Private.Unit);
}

std::uint32_t InchToTenthsMm(std::uint32_t hundredthInch, std::uint32_t minTenthMm, std::uint32_t maxTenthMm)
{
    // The length that stands in for an unknown medium's comes back from inches unchanged.
    const bool fallback = hundredthInch == TenthMmToHundredthInch(kFallbackLengthTenthMm);
    // Other lengths are rounded to the nearest tenth: 400 gives (400 * 254 + 50) / 100 = 1016.
    const std::uint32_t tenthMm = fallback ? kFallbackLengthTenthMm : (hundredthInch * kTenthMmPerInch + 50) / 100;
    return LimitLength(tenthMm, minTenthMm, maxTenthMm);
}

std::wstring FormatDisplayLength(std::uint32_t length, LengthUnit unit)
{
    return (unit == LengthUnit::Inch ? FormatHundredths : FormatTenths)(length, DecimalSeparator());
}

std::uint32_t ParseDisplayLength(std::wstring_view text, LengthUnit unit)
{
    return unit == LengthUnit::Inch ? ParseHundredths(text) : ParseTenths(text);
}

// Room for the feed twice plus half a millimetre, each rounded up to whole dots. At 300 dpi a feed
// of 12 hundredths of an inch is 36 dots and half a millimetre is 6, so 78 dots make 260
// thousandths, and the result is 26.
std::uint32_t LeastLabelLength(LengthUnit unit, int dpi, std::uint32_t feed)
{
    // With 0 from here, MinimumLengthFor falls back on the medium's own minimum. The check also
    // prevents a division by zero.
    if (feed == 0 || dpi <= 0)
        return 0;
    const std::int64_t scaledFeed = std::int64_t{feed} * dpi;
    const std::int64_t hundredthDots = unit == LengthUnit::Inch ? scaledFeed : scaledFeed * 100 / kTenthMmPerInch;
    const std::int64_t halfMmDots = DivideRoundingUp(dpi * 5, kTenthMmPerInch);
    const std::int64_t thousandthInch = (2 * DivideRoundingUp(hundredthDots, 100) + halfMmDots) * 1000 / dpi;
    return InUnit(unit, DivideRoundingUp(thousandthInch * kTenthMmPerInch, 1000), DivideRoundingUp(thousandthInch, 10));
}

std::uint32_t MinimumLengthFor(const MediaRecord& record, LengthUnit unit, int dpi, std::uint32_t feed)
{
    return std::max(LeastLabelLength(unit, dpi, feed), TenthMmToDisplay(MinLabelLengthTenthMm(record), unit));
}

void UpdateLengthLimits(PrinterContext& context)
{
    PrivateDevMode& settings = context.DevMode.Private;
    const MediaRecord& record = context.CurrentMedium().Record;
    const LengthUnit unit = settings.Unit;
    const int dpi = context.ModelInfo.DefaultYResolution();
    settings.DisplayLengthMin = InUnit(unit, MinLabelLengthTenthMm(record), GetMinLengthHundredthInch(record));
    settings.DisplayLengthMax = InUnit(unit, MaxLabelLengthTenthMm(record), GetMaxLengthHundredthInch(record));
    context.FeedMin = DotsToDisplay(record.EndMarginDots, dpi, unit);
    context.FeedMax = InUnit(unit, GetLengthBoundTenthMm(record, dpi), GetLengthBoundHundredthInch(record, dpi));
}

void ComputeMinimumLength(PrinterContext& context)
{
    DriverDevMode& devMode = context.DevMode;
    // Takes the resolution set in the device mode, where UpdateLengthLimits takes the model's
    // default. The call made last decides DisplayLengthMin.
    devMode.Private.DisplayLengthMin = MinimumLengthFor(context.CurrentMedium().Record, devMode.Private.Unit,
                                                        devMode.Public.dmYResolution, DisplayFeedOf(devMode));
}
