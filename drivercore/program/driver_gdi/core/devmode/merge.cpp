#include "core/devmode/merge.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/devmode/conversion.h"
#include "core/devmode/crop_printing.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/dots_resolution.h"
#include "core/devmode/job_header.h"
#include "core/devmode/merge_paper.h"
#include "core/model/media_limits.h"
#include "core/spooler/printer_data.h"

namespace {

constexpr short kFallbackXDpi = 203;
constexpr DWORD kPaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;

// A caller that does not flag its paper keeps the current one, and the medium of its private part gives way to the
// current one's. The merge then goes on as if the caller had given that paper, at the length or width it flags.
void KeepCurrentPaper(DriverDevMode& caller, const DriverDevMode& current)
{
    DEVMODEW& paper = caller.Public;
    if ((paper.dmFields & DM_PAPERLENGTH) == 0)
        paper.dmPaperLength = current.Public.dmPaperLength;
    if ((paper.dmFields & DM_PAPERWIDTH) == 0)
        paper.dmPaperWidth = current.Public.dmPaperWidth;
    paper.dmPaperSize = current.Public.dmPaperSize;
    paper.dmFields |= kPaperFields;

    PrivateDevMode& settings = caller.Private;
    const PrivateDevMode& medium = current.Private;
    settings.MediaIndex = medium.MediaIndex;
    settings.Category0MediaIndex = medium.Category0MediaIndex;
    settings.TapeCategory = medium.TapeCategory;
    settings.SplitCount = medium.SplitCount;
    settings.LabelFormatIndex = medium.LabelFormatIndex;
}

// The job header and the reel's limit follow the paper that the merge settled on.
void FollowMergedPaper(DriverDevMode& caller, const DriverDevMode& current)
{
    caller.Public.dmPaperSize = current.Public.dmPaperSize;
    caller.Public.dmPaperWidth = current.Public.dmPaperWidth;
    caller.Public.dmPaperLength = current.Public.dmPaperLength;
}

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
constexpr std::size_t kLabelLengthEnd = offsetof(PrivateDevMode, LabelLength) + sizeof(PrivateDevMode::LabelLength);

int CountedYResolution(const PrivateDevMode& settings, const ModelBlock& block)
{
    return CountedYResolution(settings, block.DefaultYDpi(), block.CapabilityWordB);
}

// The resolutions at which the dots of the merged private part were counted: a field that the caller gave at the one
// that the caller's private part tells, one that the current device mode stood in for at the current one's. A caller
// that gives too little of its part to tell has counted at the model's.
class DotsOrigin {
public:
    DotsOrigin(const DriverDevMode& copy, std::size_t callerPrivateBytes, const DriverDevMode& current,
               const ModelBlock& block)
        : callerYDpi_(callerPrivateBytes >= kLabelLengthEnd ? CountedYResolution(copy.Private, block)
                                                            : block.DefaultYDpi()),
          callerBytes_(callerPrivateBytes), currentYDpi_(CountedYResolution(current.Private, block))
    {
    }

    // The field is given by the end of its bytes in the private part.
    int YDpiOf(std::size_t fieldEnd) const { return fieldEnd <= callerBytes_ ? callerYDpi_ : currentYDpi_; }

private:
    int callerYDpi_;
    std::size_t callerBytes_;
    int currentYDpi_;
};

// The feed of a medium's end margin, through 0.1 mm as tickets carry it, in dots at dotsYDpi. The margin's own dots
// are the model's.
std::uint16_t EndMarginFeedDots(const MediaRecord& record, int yDpi, int dotsYDpi)
{
    return static_cast<std::uint16_t>(TenthMmToDots(GetMinLengthTenthMm(record, yDpi), dotsYDpi));
}

// The medium of fixed size that feeds by its end margin, or none where the job decides the feed.
const MediaRecord* EndMarginFeedMedium(const PrivateDevMode& settings, const ModelContext& model)
{
    const MediaTableEntry* medium = model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    return medium && medium->HasFixedSize() && settings.LabelFormatIndex == 0 ? &medium->Record : nullptr;
}

// Dots of a feed counted anew, and no longer than any feed can be.
std::uint16_t RescaleFeed(std::uint16_t feed, int fromYDpi, int yDpi)
{
    return static_cast<std::uint16_t>(
        std::clamp<std::int64_t>(RescaleDots(feed, fromYDpi, yDpi), 0, LabelLengthToDots(kMaxFeedTenthMm, yDpi)));
}

// A medium of fixed size feeds by its end margin, as its tickets say and the windows show. Any other feed is counted
// anew, and is never less than the medium's end margin.
void MergeFeed(PrivateDevMode& settings, int fromYDpi, const ModelContext& model)
{
    const int yDpi = model.Block.DefaultYDpi();
    if (const MediaRecord* fixed = EndMarginFeedMedium(settings, model)) {
        settings.Feed = EndMarginFeedDots(*fixed, yDpi, yDpi);
        return;
    }
    const MediaTableEntry* medium = model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    const std::uint16_t feed = RescaleFeed(settings.Feed, fromYDpi, yDpi);
    settings.Feed =
        static_cast<std::uint16_t>(medium ? std::max<std::int64_t>(feed, medium->Record.EndMarginDots) : feed);
}

void MergeTapeLength(PrivateDevMode& settings, std::uint32_t limit, int fromYDpi, int yDpi)
{
    settings.TapeLengthLimit = limit;
    settings.TapeLength = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(RescaleDots(settings.TapeLength, fromYDpi, yDpi), 0, limit));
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
    MergeTapeLength(settings, TapeLengthLimitOf(caller, catalog.Model), origin.YDpiOf(kTapeLengthEnd), yDpi);

    // A feed in dots that the application gave in the job header is the one the header ends with.
    JobHeader& given = caller.Private.JobHeader;
    if (given.IsValid() && given.Gives(JobField::kFeedInDots))
        given.JobFeed = RescaleFeed(given.JobFeed, origin.YDpiOf(kJobFeedEnd), yDpi);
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
        // The printing side takes the mirror from the header.
        settings.JobHeader.JobFlags &= ~JobFlag::kMirror;
    }
}

// A merge counts dots at the model's resolution, so its rules are applied there; a value that they change is counted
// back at the device mode's own.
void SettleDots(DriverDevMode& converted, const ModelContext& model)
{
    const int yDpi = model.Block.DefaultYDpi();
    if (yDpi == 0)
        return;
    const int dotsYDpi = converted.Public.dmYResolution > 0 ? converted.Public.dmYResolution : yDpi;
    PrivateDevMode& settings = converted.Private;
    PrivateDevMode merged = settings;
    MergeFeed(merged, dotsYDpi, model);
    MergeTapeLength(merged, TapeLengthLimitOf(converted, model), dotsYDpi, yDpi);
    const auto countedBack = [&](std::int64_t dots, std::int64_t mergedDots) {
        return RescaleDots(dots, dotsYDpi, yDpi) == mergedDots ? dots : RescaleDots(mergedDots, yDpi, dotsYDpi);
    };
    // The end margin's feed is counted from its 0.1 mm, as a ticket's is, and not again from the model's dots.
    const MediaRecord* fixed = EndMarginFeedMedium(settings, model);
    settings.Feed = fixed ? EndMarginFeedDots(*fixed, yDpi, dotsYDpi)
                          : static_cast<std::uint16_t>(countedBack(settings.Feed, merged.Feed));
    settings.TapeLength = static_cast<std::uint32_t>(countedBack(settings.TapeLength, merged.TapeLength));
    settings.TapeLengthLimit = merged.TapeLengthLimit;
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
    const DotsOrigin origin(*copy, callersPart ? ReadPublicPart(caller)->dmDriverExtra : WORD{0}, current,
                            catalog.Model.Block);
    if (copy->Private.FirstMediaIndex != 0)
        return false;

    ApplyJobHeader(*copy, catalog);
    if ((copy->Public.dmFields & DM_PAPERSIZE) == 0)
        KeepCurrentPaper(*copy, current);
    MergePublicFields(current, *copy, catalog);
    FollowMergedPaper(*copy, current);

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
    // Of another driver's private part nothing was taken, but the current header still follows the merged settings.
    if (!callersPart)
        copy->Private.JobHeader.HeaderSize = JobHeader::kSize;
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

void SettleConvertedDevMode(DriverDevMode& converted, const DriverDevMode& before, const MediaCatalog& catalog)
{
    FollowCropSwitch(converted, before, catalog);
    // The unit is the device mode's own from the first merge on, whichever it is.
    converted.Private.UnitInitialized = 1;
    const MediaMatch match = PointAtConvertedMedium(converted, catalog);
    SettleDots(converted, catalog.Model);
    EnforceCropPrinting(converted, before);
    WriteConvertedJobHeader(converted, match, catalog.Model.Block);
}
