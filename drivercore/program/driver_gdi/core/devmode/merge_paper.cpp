#include "core/devmode/merge_paper.h"

#include "core/base/lengths.h"
#include "core/model/media_limits.h"

namespace {

// The comparison is unsigned, so a negative length counts as too long.
using WantedLength = std::optional<std::uint64_t>;

WantedLength FlaggedLength(const DEVMODEW& paper)
{
    if ((paper.dmFields & DM_PAPERLENGTH) == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(paper.dmPaperLength);
}

WantedLength HeaderOrFlaggedLength(const DriverDevMode& caller, const ModelBlock& block)
{
    const JobHeader& header = caller.Private.JobHeader;
    const auto xDpi = static_cast<std::uint32_t>(block.DefaultXDpi());
    if (!header.Gives(JobField::kLength) || xDpi == 0)
        return FlaggedLength(caller.Public);
    constexpr std::uint64_t kScale = 100000;
    const std::uint64_t scaled = header.JobLength * kScale / xDpi * kTenthMmPerInch;
    return scaled / kScale + (scaled % kScale > kScale / 2 ? 1 : 0);
}

void SetLimitedLength(DriverDevMode& current, std::uint64_t wantedTenthMm, const MediaRecord& record)
{
    const std::uint64_t least = static_cast<std::uint32_t>(MinLabelLengthTenthMm(record));
    const std::uint64_t most = static_cast<std::uint32_t>(MaxLabelLengthTenthMm(record));
    const auto length = static_cast<std::uint32_t>(std::min(std::max(wantedTenthMm, least), most));
    current.Private.LabelLength = length;
    current.Private.Length = LabelLengthToDots(length, current.Public.dmYResolution);
}

void ApplyEntry(DriverDevMode& current, PrivateDevMode& callerSettings, const MediaTableEntry& entry,
                WantedLength length)
{
    callerSettings.MediaIndex = entry.Index;
    if (entry.TapeCategory == 0)
        callerSettings.Category0MediaIndex = entry.Index;
    callerSettings.SplitCount = entry.SplitCount;
    current.Public.dmPaperWidth = entry.Width.TenthMm;
    if (entry.HasFixedSize()) {
        current.Private.LabelLength = entry.Length.TenthMm;
        current.Private.Length = entry.Length.Dots;
    } else if (length) {
        SetLimitedLength(current, *length, entry.Record);
    }
    current.Public.dmPaperLength = static_cast<short>(current.Private.LabelLength);
}

void ApplyMedium(DriverDevMode& current, PrivateDevMode& callerSettings, const MediaTableEntry& entry,
                 WantedLength length)
{
    callerSettings.TapeCategory = entry.TapeCategory;
    callerSettings.LabelFormatIndex = 0;
    ApplyEntry(current, callerSettings, entry, length);
}

// A paper that the model does not have, such as an application's Letter, gives way to the user's own choice.
void ApplyStoredPaper(DriverDevMode& current, PrivateDevMode& callerSettings, const DriverDevMode& stored, int position,
                      const MediaCatalog& catalog)
{
    DEVMODEW& paper = current.Public;
    if (PaperIdInMediaList(catalog.Model, stored.Public.dmPaperSize)) {
        paper.dmPaperSize = stored.Public.dmPaperSize;
        paper.dmPaperWidth = stored.Public.dmPaperWidth;
        paper.dmPaperLength = stored.Public.dmPaperLength;
        callerSettings.MediaIndex = stored.Private.MediaIndex;
    } else if (const auto fallback = GetMediaRecordByPaperId(catalog.Printer, catalog.DefaultPaperId)) {
        paper.dmPaperSize = static_cast<short>(fallback->Record.PaperId);
        paper.dmPaperWidth = fallback->Record.Width.TenthMm;
        // An endless medium has no length of its own to replace the current one with.
        if (fallback->Record.Length.TenthMm != 0)
            paper.dmPaperLength = fallback->Record.Length.TenthMm;
        else
            paper.dmPaperLength = static_cast<short>(current.Private.LabelLength);
        callerSettings.MediaIndex = fallback->Index;
    } else {
        return;
    }

    const bool groupExists = !catalog.Model.Group(stored.Private.FirstMediaIndex).empty();
    callerSettings.FirstMediaIndex = groupExists ? stored.Private.FirstMediaIndex : 0;
    callerSettings.LabelLength = stored.Private.LabelLength;
    callerSettings.TapeCategory = stored.Private.TapeCategory;
    callerSettings.SplitCount = stored.Private.SplitCount;
    callerSettings.LabelFormatIndex = 0;
    const MediaTableEntry* entry = catalog.Model.EntryAt(callerSettings.FirstMediaIndex, position);
    if (entry && entry->TapeCategory == 0)
        callerSettings.Category0MediaIndex = entry->Index;
}

// A custom page goes on the medium that the caller's size chooses. A medium that changes the page's size, as the widest
// does for a page wider than every medium, gives way to the one that the page it leaves chooses, so that a merge of the
// result chooses the same.
void MergeCustomPage(DriverDevMode& current, DriverDevMode& caller, const MediaCatalog& catalog)
{
    constexpr int kMostChoices = 3;
    current.Public.dmPaperSize = kCustomPaperId;
    DriverDevMode page = caller;
    WantedLength length = FlaggedLength(caller.Public);
    std::optional<int> applied;
    for (int choice = 0; choice < kMostChoices; ++choice) {
        const int position = ChooseUserSizeMedia(page, catalog);
        const MediaTableEntry* entry = catalog.Model.EntryAt(caller.Private.FirstMediaIndex, position);
        if (position == applied || !entry)
            return;
        ApplyMedium(current, caller.Private, *entry, length);
        applied = position;
        page.Public.dmPaperWidth = current.Public.dmPaperWidth;
        page.Public.dmPaperLength = current.Public.dmPaperLength;
        page.Public.dmFields = current.Public.dmFields;
        length = FlaggedLength(current.Public);
    }
}

} // namespace

void MergePaperSize(DriverDevMode& current, DriverDevMode& caller, const MediaCatalog& catalog)
{
    if (caller.Public.dmPaperSize == kCustomPaperId) {
        MergeCustomPage(current, caller, catalog);
        return;
    }

    const auto [position, entry, labelIndex] = FindMediaIndex(caller, catalog);
    if (!entry)
        return;
    if (labelIndex) {
        caller.Private.LabelFormatIndex = *labelIndex + 1;
        current.Public.dmPaperSize = LabelFormatPaperId(*labelIndex);
        ApplyEntry(current, caller.Private, *entry,
                   HundredthMmToTenthMm(catalog.Labels[*labelIndex].LengthHundredthMm));
        return;
    }

    const bool known = static_cast<std::uint16_t>(caller.Public.dmPaperSize) == entry->PaperId;
    if (const auto stored = known ? std::nullopt : UserDevMode(catalog.Printer)) {
        ApplyStoredPaper(current, caller.Private, *stored, position, catalog);
        return;
    }
    current.Public.dmPaperSize = static_cast<short>(entry->PaperId);
    ApplyMedium(current, caller.Private, *entry, HeaderOrFlaggedLength(caller, catalog.Model.Block));
}
