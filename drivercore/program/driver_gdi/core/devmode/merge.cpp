#include "core/devmode/merge.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/devmode/conversion.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/job_header.h"
#include "core/devmode/merge_paper.h"
#include "core/model/media_limits.h"
#include "core/spooler/printer_data.h"

namespace {

constexpr short kFallbackXDpi = 203;

void MergePublicFields(DriverDevMode& current, DriverDevMode& caller, const MediaCatalog& catalog)
{
    DEVMODEW& merged = current.Public;
    const DEVMODEW& given = caller.Public;
    const auto takes = [&](DWORD field) {
        merged.dmFields |= given.dmFields & field;
        return (given.dmFields & field) != 0;
    };
    if (takes(DM_ORIENTATION))
        merged.dmOrientation = given.dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (takes(DM_PAPERLENGTH))
        merged.dmPaperLength = given.dmPaperLength;
    if (takes(DM_PAPERWIDTH))
        merged.dmPaperWidth = given.dmPaperWidth;
    if (takes(DM_PAPERSIZE))
        MergePaperSize(current, caller, catalog);
    if (takes(DM_FORMNAME))
        CopyWideField(merged.dmFormName, FieldText(given.dmFormName));
    if (takes(DM_COPIES))
        merged.dmCopies = given.dmCopies >= 1 && given.dmCopies <= kMaxCopies ? given.dmCopies : short{1};
}

constexpr std::size_t kFeedEnd = offsetof(PrivateDevMode, Feed) + sizeof(PrivateDevMode::Feed);
constexpr std::size_t kTapeLengthEnd = offsetof(PrivateDevMode, TapeLength) + sizeof(PrivateDevMode::TapeLength);
constexpr std::size_t kJobFeedEnd = offsetof(JobHeader, JobFeed) + sizeof(JobHeader::JobFeed);

// The resolutions at which the dots of the merged private part were counted: a field that the caller gave is counted
// at the caller's, one that the current device mode stood in for at the current one's.
class DotsOrigin {
public:
    DotsOrigin(const DEVMODEW& caller, std::size_t callerPrivateBytes, int currentYDpi)
        : callerYDpi_(caller.dmYResolution), callerBytes_(callerPrivateBytes), currentYDpi_(currentYDpi)
    {
    }

    // The field is given by the end of its bytes in the private part.
    int YDpiOf(std::size_t fieldEnd) const { return fieldEnd <= callerBytes_ ? callerYDpi_ : currentYDpi_; }

private:
    int callerYDpi_;
    std::size_t callerBytes_;
    int currentYDpi_;
};

// The feed of a medium's end margin, through 0.1 mm as tickets carry it.
std::uint16_t EndMarginFeedDots(const MediaRecord& record, int yDpi)
{
    return static_cast<std::uint16_t>(TenthMmToDots(GetMinLengthTenthMm(record, yDpi), yDpi));
}

// A medium of fixed size feeds by its end margin, as its tickets say and the windows show. A feed of unknown
// resolution means nothing here, so it becomes the medium's least; any other is counted anew, and is never less than
// the medium's end margin.
void MergeFeed(PrivateDevMode& settings, int fromYDpi, const ModelContext& model)
{
    const MediaTableEntry* medium = model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    const int yDpi = model.Block.DefaultYDpi();
    if (medium && (fromYDpi == 0 || (medium->HasFixedSize() && settings.LabelFormatIndex == 0))) {
        settings.Feed = EndMarginFeedDots(medium->Record, yDpi);
        return;
    }
    if (fromYDpi == 0)
        return;
    const std::int64_t feed = std::min<std::int64_t>(RescaleDots(settings.Feed, fromYDpi, yDpi), UINT16_MAX);
    settings.Feed =
        static_cast<std::uint16_t>(medium ? std::max<std::int64_t>(feed, medium->Record.EndMarginDots) : feed);
}

// A reel of unknown resolution keeps its dots.
void MergeTapeLength(PrivateDevMode& settings, std::uint32_t limit, int fromYDpi, int yDpi)
{
    const std::int64_t length = fromYDpi == 0 ? settings.TapeLength : RescaleDots(settings.TapeLength, fromYDpi, yDpi);
    settings.TapeLengthLimit = limit;
    settings.TapeLength = static_cast<std::uint32_t>(std::min<std::int64_t>(length, limit));
}

void MergePrinterSettings(PrivateDevMode& settings, const SpoolerPrinter& printer)
{
    const auto& info = printer.PortInfo();
    const bool known = info.ByteCount() > sizeof(PRINTER_INFO_5W);
    settings.BidiEnabled = !known || (info->Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI) != 0;
    if (const auto priority = ReadPrinterDataNumber(printer.Handle(), kSetMediaValue))
        settings.MediaSizePriority = static_cast<std::uint8_t>(*priority);
}

void MergePrivatePart(DriverDevMode& current, DriverDevMode& caller, const DotsOrigin& origin,
                      const MediaCatalog& catalog)
{
    PrivateDevMode& settings = current.Private;
    const int yDpi = catalog.Model.Block.DefaultYDpi();
    settings = caller.Private;
    settings.JobHeader.HeaderSize = JobHeader::kSize;
    settings.LabelLength = current.Public.dmPaperLength;
    settings.Length = LabelLengthToDots(settings.LabelLength, yDpi);
    MergeFeed(settings, origin.YDpiOf(kFeedEnd), catalog.Model);
    MergePrinterSettings(settings, catalog.Printer);
    MergeTapeLength(settings, TapeLengthLimitOf(caller), origin.YDpiOf(kTapeLengthEnd), yDpi);

    // A feed in dots that the application gave in the job header is the one the header ends with.
    JobHeader& given = caller.Private.JobHeader;
    if (given.IsValid() && given.Gives(JobField::kFeedInDots)) {
        const int fromYDpi = origin.YDpiOf(kJobFeedEnd);
        if (fromYDpi != 0)
            given.JobFeed = static_cast<std::uint16_t>(
                std::min<std::int64_t>(RescaleDots(given.JobFeed, fromYDpi, yDpi), UINT16_MAX));
    }
}

// Crop printing that the paper switches on keeps the settings that the device mode had before the merge.
void EnforceCropPrinting(DriverDevMode& current, const DriverDevMode& before)
{
    PrivateDevMode& settings = current.Private;
    if (current.Public.dmPaperSize == kCropPaperId && !IsCropOn(settings.CropPrint)) {
        settings.CropPrint = CropMode::OnProduct;
        settings.CropSave = SettingsBeforeCrop(before);
    }
    if (settings.CropPrint == CropMode::OnProduct) {
        settings.Mirror = 0;
        settings.CutRearBlank = 0;
        settings.Halftone = HalftoneMethod::Binary;
    }
}

} // namespace

bool MergeDevMode(DriverDevMode& current, const DEVMODEW* caller, const MediaCatalog& catalog)
{
    if (!caller)
        return true;
    auto copy = ConvertOnto(caller, current);
    if (!copy)
        return false;
    const DriverDevMode before = current;
    const bool callersPart = copy->Private.JobHeader.IsValid();
    if (const JobHeader given = copy->Private.JobHeader; !given.IsValid()) {
        // Another driver's private part: ours stands in for it, still marked as having no job header.
        copy->Private = current.Private;
        copy->Private.JobHeader.HeaderSize = given.HeaderSize;
    }
    const DotsOrigin origin(copy->Public, callersPart ? ReadPublicPart(caller)->dmDriverExtra : WORD{0},
                            current.Public.dmYResolution);
    if (copy->Private.FirstMediaIndex != 0)
        return false;

    ApplyJobHeader(*copy, catalog);
    MergePublicFields(current, *copy, catalog);

    const ModelBlock& block = catalog.Model.Block;
    if (block.DefaultYDpi() == 0)
        return false;
    current.Public.dmPrintQuality = block.DefaultXDpi() != 0 ? block.DefaultXDpi() : kFallbackXDpi;
    current.Public.dmYResolution = block.DefaultYDpi();
    current.Public.dmFields |= copy->Public.dmFields & (DM_PRINTQUALITY | DM_YRESOLUTION);

    const bool takesPrivatePart = copy->Private.IsOurs();
    if (takesPrivatePart)
        MergePrivatePart(current, *copy, origin, catalog);
    if (copy->Private.UnitInitialized == 0) {
        current.Private.UnitInitialized = 1;
        current.Private.Unit = copy->Private.Unit;
    }
    RebuildJobHeader(*copy, current.Private, catalog);
    if (takesPrivatePart) {
        // The printing side reads the reel from the header.
        JobTapeBlock& tape = current.Private.JobHeader.Tape;
        tape.JobTapeLength = current.Private.TapeLength;
        tape.JobTapeLengthLimit = current.Private.TapeLengthLimit;
    }
    EnforceCropPrinting(current, before);
    return true;
}

void MergePrinterDevMode(DriverDevMode& current, const MediaCatalog& catalog)
{
    if (const auto& info = catalog.Printer.Info())
        MergeDevMode(current, info->pDevMode, catalog);
}
