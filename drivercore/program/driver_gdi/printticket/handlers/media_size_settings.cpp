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

// The paper id that an option name was made of.
std::optional<std::uint32_t> PaperIdOfOptionName(std::wstring_view name)
{
    constexpr std::wstring_view prefix = L"CustomMediaSize";
    constexpr std::size_t maxDigits = 9;
    if (name.size() <= prefix.size() || name.size() > prefix.size() + maxDigits ||
        !IsSameText(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    std::uint32_t id = 0;
    for (const wchar_t digit : name.substr(prefix.size())) {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        id = id * 10 + static_cast<std::uint32_t>(digit - L'0');
    }
    if (!IsSameText(MakeMediaOptionName(id), name))
        return std::nullopt;
    return id;
}

} // namespace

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

const MediaEntry* FindMediaOrTwinByOptionName(const MediaList& list, std::wstring_view name)
{
    if (const MediaEntry* media = FindMediaByOptionName(list, name))
        return media;
    const auto id = PaperIdOfOptionName(name);
    return id ? list.FindMediaOrTwin(*id) : nullptr;
}
