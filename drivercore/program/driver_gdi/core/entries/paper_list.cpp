#include "core/entries/paper_list.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/model/media_limits.h"
#include "core/setup/driver_files.h"
#include "resource_module/strings/common.h"

namespace {

constexpr std::size_t kMaxInchNameLength = 32;

Paper MediumPaper(const MediaTableEntry& entry, LengthUnit unit, LONG endlessLength)
{
    const std::wstring_view name = MediaName(entry.Record, unit).substr(0, kMaxInchNameLength);
    return {entry.PaperId,
            {entry.Width.TenthMm, entry.HasFixedSize() ? entry.Length.TenthMm : endlessLength},
            std::wstring(name)};
}

Paper LabelFormatPaper(const LabelFormatRecord& format, int index, std::span<const MediaTableEntry> group)
{
    Paper paper{static_cast<WORD>(LabelFormatPaperId(index)),
                {0, HundredthMmToTenthMm(format.LengthHundredthMm)},
                AnsiToWide(FieldText(format.Name))};
    const auto base =
        std::ranges::find_if(group, [&](const MediaTableEntry& entry) { return entry.PaperId == format.BasePaperId; });
    if (base != group.end()) {
        paper.SizeTenthMm.x = base->Width.TenthMm;
        if (base->HasFixedSize())
            paper.SizeTenthMm.y = base->Length.TenthMm;
    }
    return paper;
}

} // namespace

std::vector<Paper> EnumPaperList(const DriverDevMode& devMode, const DriverDevMode& reference,
                                 const MediaCatalog& catalog)
{
    const PrivateDevMode& settings = devMode.Private;
    const auto group = catalog.Model.Group(settings.FirstMediaIndex);
    const std::uint8_t category = settings.TapeCategory == 1 ? 1 : 0;
    const bool withAdjusted = Offers4InchAdjustment(catalog.Model.Block.CapabilityWordA);

    std::vector<Paper> papers;
    for (const MediaTableEntry& entry : group) {
        if (category == 0 && (withAdjusted || !entry.Record.HasFlag(MediaFlag::kAdjusted4Inch)))
            papers.push_back(MediumPaper(entry, settings.Unit, static_cast<LONG>(reference.Private.LabelLength)));
    }
    // A label format keeps the id of its place in the file, as everywhere else, also when others are left out.
    for (int labelIndex = 0; const LabelFormatRecord& format : catalog.Labels) {
        if (format.IsListedIn(category))
            papers.push_back(LabelFormatPaper(format, labelIndex, group));
        ++labelIndex;
    }
    const MediaTableEntry* current = catalog.Model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    const LONG width = current ? current->Width.TenthMm : kFallbackWidthTenthMm;
    papers.push_back({kCustomPaperId, {width, static_cast<LONG>(settings.LabelLength)}, {}});
    return papers;
}

void FillPaperNames(wchar_t* names, std::span<const Paper> papers, const SpoolerPrinter& printer)
{
    const std::wstring customName = LoadResourceString(LoadResourceModule(printer).get(), IDS_CUSTOM_SIZE);
    for (const Paper& paper : papers) {
        CopyWideField({names, kPaperNameLength}, &paper == &papers.back() ? customName : paper.Name);
        names += kPaperNameLength;
    }
}
