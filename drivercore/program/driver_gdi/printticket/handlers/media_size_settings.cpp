#include "printticket/handlers/media_size_settings.h"

#include <algorithm>

namespace {

// Turned by 180 degrees, the imageable area starts at what the margin leaves on the other side.
PageExtent FixedExtent(std::uint32_t sizeTenthMm, std::uint32_t printableTenthMm, std::uint32_t marginTenthMm,
                       bool rotated)
{
    const std::uint32_t originTenthMm = rotated ? sizeTenthMm - marginTenthMm - printableTenthMm : marginTenthMm;
    return {sizeTenthMm * kMicronsPerTenthMm, originTenthMm * kMicronsPerTenthMm,
            printableTenthMm * kMicronsPerTenthMm};
}

} // namespace

void MediaSizeSettings::Set(const MediaEntry& media, std::uint32_t lengthMicrons, std::uint32_t heightOffsetMicrons)
{
    Media = media;
    LengthMicrons = lengthMicrons;
    HeightOffsetMicrons = heightOffsetMicrons;
}

PageExtents MediaSizeSettings::ComputePageExtents() const
{
    if (PaperId() == 0)
        return {};
    const bool rotated = RotateIndex == kOnRow;
    const PageExtent across =
        FixedExtent(Media.WidthTenthMm, Media.PrintableWidthTenthMm, Media.SideMarginTenthMm, rotated);
    const PageExtent along =
        HasFreeLength(Media)
            ? PageExtent{LengthMicrons, HeightOffsetMicrons, LengthMicrons - 2 * HeightOffsetMicrons}
            : FixedExtent(Media.LengthTenthMm, Media.PrintableLengthTenthMm, Media.EndMarginTenthMm, rotated);
    return OrientationIndex == kPortraitRow ? PageExtents{across, along} : PageExtents{along, across};
}

EPaperTypeOption ToPaperTypeOption(const MediaEntry& media)
{
    switch (media.Kind) {
    case MediaEntryKind::ContinuousTape:
    case MediaEntryKind::UserLabelFormat:
        return EPaperTypeOption::ContinuousLengthTape;
    case MediaEntryKind::HeatShrinkTube:
        return EPaperTypeOption::HeatShrinkTube;
    case MediaEntryKind::PvcTube:
        return EPaperTypeOption::PVCTube;
    case MediaEntryKind::DieCutFlag:
        return EPaperTypeOption::DiecutFlag;
    default:
        return EPaperTypeOption::DiecutLabel;
    }
}

CHeapWString MakeMediaOptionName(std::uint32_t paperId)
{
    return Formatted(L"CustomMediaSize%01d", static_cast<int>(paperId));
}

const MediaEntry* FindMediaByOptionName(const MediaList& list, std::wstring_view name)
{
    const auto found = std::ranges::find_if(list.Entries(), [name](const MediaEntry& media) {
        return IsSameText(MakeMediaOptionName(media.MediaId), name);
    });
    return found != list.Entries().end() ? &*found : nullptr;
}
