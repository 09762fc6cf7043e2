// Conversions between dots, millimetres and inches. Stored settings depend on each one's rounding, so two that round
// differently stay two. Products are formed in 64 bits, and a resolution of 0 gives 0.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kTenthMmPerInch = 254;

// The bounds of a label whose medium gives none.
inline constexpr std::int32_t kMinLengthTenthMm = 64;
inline constexpr std::int32_t kMaxLengthTenthMm = 30000;
inline constexpr std::int32_t kMaxFeedTenthMm = 1270;

constexpr std::int32_t DotsToTenthMm(std::int64_t dots, std::int64_t dpi)
{
    return dpi == 0 ? 0 : static_cast<std::int32_t>((dots * 254000 / dpi + 500) / 1000);
}

// To the nearest hundredth, as the label-format file keeps margins.
constexpr std::int32_t DotsToHundredthMm(std::int64_t dots, std::int64_t dpi)
{
    return dpi <= 0 ? 0 : static_cast<std::int32_t>((dots * kTenthMmPerInch * 20 + dpi) / (2 * dpi));
}

constexpr std::int32_t DotsToHundredthInch(std::int64_t dots, std::int64_t dpi)
{
    return dpi == 0 ? 0 : static_cast<std::int32_t>((dots * 10000 / dpi + 50) / 100);
}

constexpr std::int32_t TenthMmToHundredthInch(std::int64_t tenthMm)
{
    return static_cast<std::int32_t>((tenthMm * 1000 / kTenthMmPerInch + 5) / 10);
}

constexpr std::int32_t HundredthMmToTenthMm(std::int64_t hundredthMm)
{
    return static_cast<std::int32_t>((hundredthMm + 5) / 10);
}

// The sheets and the print tickets multiply by the resolution first.
constexpr std::int32_t TenthMmToDots(std::int64_t tenthMm, std::int64_t dpi)
{
    return static_cast<std::int32_t>((dpi * tenthMm * 1000 / kTenthMmPerInch + 500) / 1000);
}

// The job header's length goes through ten-thousandths of an inch.
constexpr std::uint32_t LabelLengthToDots(std::int64_t tenthMm, std::int64_t dpi)
{
    return static_cast<std::uint32_t>((tenthMm * 10000 / kTenthMmPerInch * dpi + 5000) / 10000);
}

// Dots counted at one resolution, counted at another, to the nearest.
constexpr std::int64_t RescaleDots(std::int64_t dots, std::int64_t fromDpi, std::int64_t toDpi)
{
    return fromDpi == 0 ? 0 : (dots * toDpi * 2 + fromDpi) / (fromDpi * 2);
}

// The feed of a medium of fixed size: half of the length that cannot be printed on.
constexpr std::uint16_t FixedSizeFeedDots(std::int64_t lengthTenthMm, std::int64_t printableTenthMm, std::int64_t dpi)
{
    return static_cast<std::uint16_t>(((lengthTenthMm - printableTenthMm + 1) / 2 * dpi + 127) / kTenthMmPerInch);
}
