// Lengths in the display unit (0.1 mm or 0.01 inch): their conversions, their texts and their limits.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_records.h"

#include <algorithm>
#include <string>
#include <string_view>

struct PrinterContext;

// What would be negative is 0.
std::uint32_t TenthMmToDisplay(std::int64_t tenthMm, LengthUnit unit);
std::uint32_t HundredthMmToDisplay(std::int64_t hundredthMm, LengthUnit unit);
std::uint32_t DotsToDisplay(std::int64_t dots, int dpi, LengthUnit unit);
std::uint16_t DisplayToFeedDots(std::uint32_t feed, int dpi, LengthUnit unit);

// The working device mode's feed.
std::uint32_t DisplayFeedOf(const DriverDevMode& devMode);

std::uint32_t InchToTenthsMm(std::uint32_t hundredthInch, std::uint32_t minTenthMm, std::uint32_t maxTenthMm);

// Both use the user's decimal separator.
std::wstring FormatDisplayLength(std::uint32_t length, LengthUnit unit);
std::uint32_t ParseDisplayLength(std::wstring_view text, LengthUnit unit);

// A large feed can push the minimum above the maximum; then the maximum holds.
constexpr std::uint32_t LimitLength(std::uint32_t length, std::uint32_t minimum, std::uint32_t maximum)
{
    return std::min(std::max(length, minimum), maximum);
}

// Twice the feed and half a millimetre to print on.
std::uint32_t LeastLabelLength(LengthUnit unit, int dpi, std::uint32_t feed);

// The same, but not below the medium's own minimum.
std::uint32_t MinimumLengthFor(const MediaRecord& record, LengthUnit unit, int dpi, std::uint32_t feed);

// Sets the bounds of the length and of the feed to those of the current medium.
void UpdateLengthLimits(PrinterContext& context);

// Sets the length's lower bound from the working feed and the current medium.
void ComputeMinimumLength(PrinterContext& context);
