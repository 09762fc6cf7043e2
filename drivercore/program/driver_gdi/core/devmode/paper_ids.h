// The paper ids that mean the same on every model.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kCustomPaperId = 256;
inline constexpr std::int16_t kFirstLabelFormatPaperId = 317;
inline constexpr std::int16_t kLastLabelFormatPaperId = 336; // the last that the job header and the defaults know
inline constexpr std::int16_t kFallbackPaperId = 422;
inline constexpr std::int16_t kShortReelPaperId = 459;
inline constexpr std::int16_t kCropPaperId = 472;

// The size that stands in until a medium is known.
inline constexpr std::int16_t kFallbackWidthTenthMm = 508;
inline constexpr std::int16_t kFallbackLengthTenthMm = 256;

// Label formats are indexed from 0; a device mode's LabelFormatIndex is the index plus 1.
constexpr std::int16_t LabelFormatPaperId(int index)
{
    return static_cast<std::int16_t>(kFirstLabelFormatPaperId + index);
}
