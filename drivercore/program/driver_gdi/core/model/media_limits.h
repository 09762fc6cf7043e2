// The bounds that a medium sets on the label length and the feed, and those that the model sets on its media.
#pragma once

#include "core/model/model_records.h"

// The label length: the record's own bound, else the general one.
std::int32_t MinLabelLengthTenthMm(const MediaRecord& record);
std::int32_t MaxLabelLengthTenthMm(const MediaRecord& record);
std::int32_t GetMinLengthHundredthInch(const MediaRecord& record);
std::int32_t GetMaxLengthHundredthInch(const MediaRecord& record);

// The least feed, which is the medium's end margin.
std::int32_t GetMinLengthTenthMm(const MediaRecord& record, int dpi);

// The greatest feed.
std::int32_t GetLengthBoundTenthMm(const MediaRecord& record, int dpi);
std::int32_t GetLengthBoundHundredthInch(const MediaRecord& record, int dpi);

// Whether the 4-inch print-area adjustment and its media are offered to this user.
bool Offers4InchAdjustment(std::uint32_t capabilityWordA);

// Rounded to whole inches; 0 without a resolution.
std::int64_t HeadWidthInches(const ModelBlock& block);
