// The medium of a device mode or a ticket, with its length, feed, orientation, rotation and unit.
#pragma once

#include "printticket/handlers/settings.h"

namespace XDPrintSchema::PageMediaSize {
enum class EPaperTypeOption { ContinuousLengthTape, DiecutLabel, HeatShrinkTube, PVCTube, DiecutFlag };
}
using XDPrintSchema::PageMediaSize::EPaperTypeOption;

constexpr bool IsDieCut(EPaperTypeOption paper)
{
    return paper == EPaperTypeOption::DiecutLabel || paper == EPaperTypeOption::DiecutFlag;
}

// The two papers that can be neither mirrored nor left uncut.
constexpr bool IsPvcTubeOrFlag(EPaperTypeOption paper)
{
    return paper == EPaperTypeOption::PVCTube || paper == EPaperTypeOption::DiecutFlag;
}

inline constexpr std::uint32_t kMicronsPerTenthMm = 100;

inline constexpr OptionRow kLandscapeRow = 0;
inline constexpr OptionRow kPortraitRow = 1;
inline constexpr OptionRow kMillimetreRow = 0;
inline constexpr OptionRow kInchRow = 1;

// One direction of the page, in microns.
struct PageExtent {
    std::uint32_t ImageableSize = 0;
    std::uint32_t Origin = 0;
    std::uint32_t Extent = 0;
};

struct PageExtents {
    PageExtent Width;
    PageExtent Height;
};

struct MediaSizeSettings {
    OptionRow OrientationIndex = kPortraitRow;
    OptionRow UnitIndex = kMillimetreRow;
    OptionRow RotateIndex = kOffRow;
    MediaEntry Media; // its id is 0 while there is none
    std::uint32_t LengthMicrons = 0;
    std::uint32_t HeightOffsetMicrons = 0; // the feed
    std::optional<CountedDots> FeedDots;   // the device mode's, while no ticket has given another feed
    EPaperTypeOption PaperType = EPaperTypeOption::ContinuousLengthTape;
    bool Adjusted4Inch = false; // the device mode's, which picks one of two 4-inch variants

    void Set(const MediaEntry& media, std::uint32_t lengthMicrons, std::uint32_t heightOffsetMicrons)
    {
        SetMedium(media, lengthMicrons);
        SetFeed(heightOffsetMicrons);
    }
    // Keeps the feed.
    void SetMedium(const MediaEntry& media, std::uint32_t lengthMicrons)
    {
        Media = media;
        LengthMicrons = lengthMicrons;
    }
    void SetFeed(std::uint32_t heightOffsetMicrons)
    {
        HeightOffsetMicrons = heightOffsetMicrons;
        FeedDots.reset();
    }
    std::uint32_t PaperId() const { return Media.MediaId; }

    // The page and its imageable area in the present orientation and rotation.
    PageExtents ComputePageExtents() const;
};

EPaperTypeOption ToPaperTypeOption(const MediaEntry& media);

// The name of a medium's option, in the private namespace.
CHeapWString MakeMediaOptionName(std::uint32_t paperId);
const MediaEntry* FindMediaByOptionName(const MediaList& list, std::wstring_view name);
// Also a variant that the list leaves out, found as its twin.
const MediaEntry* FindMediaOrTwinByOptionName(const MediaList& list, std::wstring_view name);
