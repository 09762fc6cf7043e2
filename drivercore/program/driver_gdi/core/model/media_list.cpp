/*
 * Turns media records and the user's label formats into one list of entries in 0.1 mm, and finds
 * entries by id or by size. Load clears everything, converts the records, then builds each label
 * format on the entry whose id it names. Adjusted 4-inch variants that are not offered go to a
 * side list, through which FindMediaOrTwin still leads their ids to the listed twin. The pointers
 * returned point into entries_, so whatever changes that vector can end their use.
 */
#include "core/model/media_list.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/devmode/label_formats.h"
#include "core/model/media_limits.h"

namespace {

MediaEntryKind KindOf(const MediaRecord& record)
{
    switch (record.Kind) {
    case MediaKind::HeatShrinkTube:
        return MediaEntryKind::HeatShrinkTube;
    case MediaKind::PvcTube:
        return MediaEntryKind::PvcTube;
    case MediaKind::DieCutFlag:
        return MediaEntryKind::DieCutFlag;
    // The remaining kinds are told apart by length alone, where 0 means endless.
    default:
        return record.Length.TenthMm != 0 ? MediaEntryKind::DieCutLabel : MediaEntryKind::ContinuousTape;
    }
}

FourInchVariant VariantOf(const MediaRecord& record)
{
    if (record.HasFlag(MediaFlag::kAdjusted4Inch))
        return FourInchVariant::Adjusted;
    return record.HasFlag(MediaFlag::kOrdinary4Inch) ? FourInchVariant::Ordinary : FourInchVariant::None;
}

MediaEntry BuiltInEntry(const MediaRecord& record, int dpi, std::span<const MediaRecord> records)
{
    MediaEntry entry;
    entry.Name = FieldText(record.Name);
    entry.DisplayName = FieldText(record.DisplayName);
    entry.MediaId = record.PaperId;
    entry.WidthTenthMm = record.Width.TenthMm;
    entry.LengthTenthMm = record.Length.TenthMm;
    entry.PrintableWidthTenthMm = record.Width.PrintableTenthMm;
    entry.PrintableLengthTenthMm = record.Length.PrintableTenthMm;
    entry.SideMarginTenthMm = DotsToTenthMm(record.SideMarginDots, dpi);
    entry.EndMarginTenthMm = DotsToTenthMm(record.EndMarginDots, dpi);
    entry.SplitCount = MAKEWORD(record.SplitCount, record.SplitCountHigh);
    entry.Kind = KindOf(record);
    entry.MinLengthTenthMm = MinLabelLengthTenthMm(record);
    entry.MaxLengthTenthMm = MaxLabelLengthTenthMm(record);
    entry.Variant = VariantOf(record);
    // AlternateEntry is an index into the full record list. It is turned into a paper id because
    // entries_ may leave records out, so positions there can differ. An index out of range leaves
    // TwinId at 0.
    if (entry.Variant != FourInchVariant::None && record.AlternateEntry < records.size())
        entry.TwinId = records[record.AlternateEntry].PaperId;
    return entry;
}

// The base comes in as a copy, so whatever is not overwritten here, such as the width, the side
// margin and the length limits, stays that of the underlying medium.
MediaEntry LabelFormatEntry(MediaEntry base, const LabelFormatRecord& format, int index)
{
    base.Name = base.DisplayName = AnsiToWide(FieldText(format.Name));
    base.MediaId = LabelFormatPaperId(index);
    base.LengthTenthMm = format.LengthHundredthMm / 10;
    base.EndMarginTenthMm = HundredthMmToTenthMm(format.MarginHundredthMm);
    // A length of 10000 and a margin of 300, both in 0.01 mm, become 1000 and 30, which leaves 940
    // printable.
    base.PrintableLengthTenthMm = base.LengthTenthMm - 2 * base.EndMarginTenthMm;
    base.Kind = MediaEntryKind::UserLabelFormat;
    // Without a variant, VariantFor hands the format back unchanged and never swaps it for the
    // base medium's twin.
    base.Variant = FourInchVariant::None;
    base.TwinId = 0;
    return base;
}

std::int64_t MicronsToTenthMm(std::int64_t microns)
{
    // Rounds to the nearest 0.1 mm: 61950 microns give 620, 61949 give 619.
    return (microns + 50) / 100;
}

} // namespace

MediaList::MediaList(const ISetupPaths& paths, const IModelInfo& modelInfo) : paths_(paths), modelInfo_(modelInfo)
{
    // A virtual call from a constructor does not reach a derived override; the qualified name
    // makes that plain.
    MediaList::Load();
}

int MediaList::Load()
{
    Clear();
    // Label formats are based on built-in media, so those come first.
    const int builtIn = LoadBuiltInMedia();
    return builtIn + LoadUserLabelFormats();
}

int MediaList::LoadBuiltInMedia()
{
    records_ = modelInfo_.QueryInfoList();
    const bool withAdjusted = Offers4InchAdjustment(modelInfo_.CapabilityWordA());
    for (const MediaRecord& record : records_) {
        const bool offered = withAdjusted || !record.HasFlag(MediaFlag::kAdjusted4Inch);
        (offered ? entries_ : leftOutVariants_)
            .push_back(BuiltInEntry(record, modelInfo_.DefaultYResolution(), records_));
    }
    // Counts the records, so variants that were left out are included and the result can exceed
    // the number of entries.
    return static_cast<int>(records_.size());
}

int MediaList::LoadUserLabelFormats()
{
    labelFormats_ = ReadLabelFormats(paths_.PathByKind(SetupKind::LabelFormatFile));
    const auto count = static_cast<int>(labelFormats_.size());
    for (int index = 0; index < count; ++index) {
        // The paper id is made from the format's index in the file, so a format without a base is
        // skipped without shifting the ids after it. The base points into entries_ and is copied
        // before push_back can move the elements.
        if (const MediaEntry* base = FindMediaOrTwin(labelFormats_[index].BasePaperId))
            entries_.push_back(LabelFormatEntry(*base, labelFormats_[index], index));
    }
    return count;
}

void MediaList::DropUserLabelFormats()
{
    std::erase_if(entries_, [](const MediaEntry& entry) { return entry.Kind == MediaEntryKind::UserLabelFormat; });
}

const MediaEntry* MediaList::FindMediaById(std::uint32_t id) const
{
    const auto found = std::ranges::find(entries_, id, &MediaEntry::MediaId);
    return found != entries_.end() ? &*found : nullptr;
}

const MediaEntry* MediaList::FindMediaOrTwin(std::uint32_t id) const
{
    if (const MediaEntry* media = FindMediaById(id))
        return media;
    const auto leftOut = std::ranges::find(leftOutVariants_, id, &MediaEntry::MediaId);
    // Only entries_ is searched for the twin, so the result is null when the twin is not listed
    // either.
    return leftOut != leftOutVariants_.end() ? FindMediaById(leftOut->TwinId) : nullptr;
}

const MediaEntry* MediaList::FindMediaBySize(std::int32_t widthMicrons, std::int32_t lengthMicrons,
                                             const HeldMedium& held) const
{
    const std::int64_t widthTenthMm = MicronsToTenthMm(widthMicrons);
    const std::int64_t lengthTenthMm = MicronsToTenthMm(lengthMicrons);
    const auto fits = [&](const MediaEntry& entry) {
        return entry.WidthTenthMm == widthTenthMm && (HasFreeLength(entry) || entry.LengthTenthMm == lengthTenthMm);
    };
    if (held.Media && fits(*held.Media)) {
        // The held medium may belong to another list, so it is looked up by id and the pointer
        // returned is this list's own. It is returned as it is, without regard to Adjusted4Inch;
        // if the id is not here, the search goes on.
        if (const MediaEntry* media = FindMediaById(held.Media->MediaId))
            return media;
    }

    const MediaEntry* sameSize = nullptr;
    const MediaEntry* freeLength = nullptr;
    const MediaEntry* sameWidth = nullptr;
    for (const MediaEntry& entry : entries_) {
        // The width must match exactly. For 62 x 100 mm, a 62 x 100 label wins over endless 62 mm
        // tape, and the tape over a 62 x 29 label, whatever their order in the list.
        if (entry.WidthTenthMm != widthTenthMm)
            continue;
        if (!sameSize && entry.LengthTenthMm == lengthTenthMm)
            sameSize = &entry;
        if (!freeLength && HasFreeLength(entry))
            freeLength = &entry;
        if (!sameWidth)
            sameWidth = &entry;
    }
    const MediaEntry* found = sameSize ? sameSize : freeLength ? freeLength : sameWidth;
    return found ? &VariantFor(*found, held.Adjusted4Inch) : nullptr;
}

const MediaEntry& MediaList::VariantFor(const MediaEntry& media, bool adjusted4Inch) const
{
    // A medium also stays when its twin is not in this list, so there is always a result.
    if (media.Variant == FourInchVariant::None || (media.Variant == FourInchVariant::Adjusted) == adjusted4Inch)
        return media;
    const MediaEntry* twin = FindMediaById(media.TwinId);
    return twin ? *twin : media;
}

// Copies the loaded list instead of querying the module again. Only the formats' entries are
// dropped; the copied labelFormats_ stays until the next Load.
BuiltInMediaList::BuiltInMediaList(const MediaList& allMedia) : MediaList(allMedia)
{
    DropUserLabelFormats();
}

// Without this override, a reload through a MediaList pointer would bring the label formats back.
int BuiltInMediaList::Load()
{
    Clear();
    return LoadBuiltInMedia();
}

ResolutionList::ResolutionList(const IModelInfo& modelInfo) : modelInfo_(modelInfo)
{
    const ResolutionValues values = modelInfo.GetResolutions();
    for (std::size_t index = 0; index < values.size(); index += 2) {
        // The values alternate between X and Y, hence the step of two.
        const Resolution pair{values[index], values[index + 1]};
        if (pair != Resolution{})
            pairs_.push_back(pair);
    }
}
