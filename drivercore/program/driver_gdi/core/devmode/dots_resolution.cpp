#include "core/devmode/dots_resolution.h"

#include "core/base/lengths.h"
#include "core/model/model_records.h"

#include <cstdlib>

namespace {

// The writers of a length round it each in their own way, by a dot or two; at another resolution it is off by half
// or more, so a sixteenth on top of those dots tells the resolutions apart.
constexpr std::int64_t kRoundingDots = 2;
constexpr std::int64_t kToleratedShare = 16;

bool IsCountedAt(const PrivateDevMode& settings, int dpi)
{
    const std::int64_t expected = LabelLengthToDots(settings.LabelLength, dpi);
    return dpi > 0 && std::abs(std::int64_t{settings.Length} - expected) <= kRoundingDots + expected / kToleratedShare;
}

} // namespace

int CountedYResolution(const PrivateDevMode& settings, int modelYDpi, std::uint32_t capabilityWordB)
{
    const int candidates[] = {
        modelYDpi,
        (capabilityWordB & WordB::kDoubleResolution) != 0 ? 2 * modelYDpi : 0,
        (capabilityWordB & WordB::kHalfResolution) != 0 ? modelYDpi / 2 : 0,
    };
    for (const int dpi : candidates) {
        if (IsCountedAt(settings, dpi))
            return dpi;
    }
    return modelYDpi;
}
