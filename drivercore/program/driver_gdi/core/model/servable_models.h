// What the driver can serve of a model: the model file's reader refuses a file that asks for more.
#pragma once

#include <algorithm>
#include <cstdint>

struct Resolution {
    std::int32_t X;
    std::int32_t Y;

    bool operator==(const Resolution&) const = default;
};

// The resolutions that print tickets carry, in the order in which the capabilities offer them.
inline constexpr Resolution kTicketResolutions[] = {
    {300, 300}, {203, 203}, {180, 180}, {180, 360}, {360, 180}, {360, 360}, {360, 720},
};

constexpr bool IsTicketResolution(Resolution dpi)
{
    return std::ranges::find(kTicketResolutions, dpi) != std::end(kTicketResolutions);
}

// The reel lengths that the device mode keeps are counted in dots at this resolution.
inline constexpr Resolution kReelResolution{300, 300};

// Media that are never offered as an output size of crop printing.
inline constexpr std::uint32_t kHiddenMediaIds[] = {
    273, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292,
    293, 294, 296, 297, 300, 301, 304, 305, 362, 363, 386, 387, 465, 466, 467, 468, 472,
};
static_assert(std::size(kHiddenMediaIds) == 34);

// Whether a medium may be offered as an output size of crop printing.
constexpr bool IsMediaShown(std::uint32_t id)
{
    return !std::ranges::binary_search(kHiddenMediaIds, id);
}
