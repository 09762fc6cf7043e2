/*
 * Turns a media record's margins and bounds into lengths in 0.1 mm or 0.01 inch, with the general
 * limits where the record's own do not apply. The functions keep no state, and those that convert
 * dots must be given the resolution that the dots were counted in.
 */
#include "core/model/media_limits.h"

#include "core/base/lengths.h"
#include "core/base/user_locale.h"
#include "core/model/model_data.h"

#include <cmath>

namespace {

// Continuous media and die-cut flags get the general kMaxFeedTenthMm; their LengthBoundDots is
// ignored.
bool HasOwnFeedBound(const MediaRecord& record)
{
    return !IsContinuousMedia(record) && record.Kind != MediaKind::DieCutFlag;
}

} // namespace

std::int32_t MinLabelLengthTenthMm(const MediaRecord& record)
{
    return record.MinLengthTenthMm != 0 ? record.MinLengthTenthMm : kMinLengthTenthMm;
}

std::int32_t MaxLabelLengthTenthMm(const MediaRecord& record)
{
    return record.MaxLengthTenthMm != 0 ? record.MaxLengthTenthMm : kMaxLengthTenthMm;
}

std::int32_t GetMinLengthHundredthInch(const MediaRecord& record)
{
    return TenthMmToHundredthInch(MinLabelLengthTenthMm(record));
}

std::int32_t GetMaxLengthHundredthInch(const MediaRecord& record)
{
    return TenthMmToHundredthInch(MaxLabelLengthTenthMm(record));
}

std::int32_t GetMinLengthTenthMm(const MediaRecord& record, int dpi)
{
    return DotsToTenthMm(record.EndMarginDots, dpi);
}

std::int32_t GetLengthBoundTenthMm(const MediaRecord& record, int dpi)
{
    return HasOwnFeedBound(record) ? DotsToTenthMm(record.LengthBoundDots, dpi) : kMaxFeedTenthMm;
}

std::int32_t GetLengthBoundHundredthInch(const MediaRecord& record, int dpi)
{
    return HasOwnFeedBound(record) ? DotsToHundredthInch(record.LengthBoundDots, dpi)
                                   : TenthMmToHundredthInch(kMaxFeedTenthMm);
}

bool Offers4InchAdjustment(std::uint32_t capabilityWordA)
{
    return IsUsOrCanada((capabilityWordA & WordA::kAdjust4Inch) != 0);
}

std::int64_t HeadWidthInches(const ModelBlock& block)
{
    // Keeps the division below from a zero divisor. A head of 1296 dots at 300 dpi is 4.32 inches
    // and gives 4; 1350 dots, 4.5 inches, give 5.
    if (block.DefaultXDpi() <= 0)
        return 0;
    const float inches = static_cast<float>(block.HeadWidthDots) / static_cast<float>(block.DefaultXDpi());
    return std::llround(inches);
}
