#include "core/devmode/merge.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/devmode/conversion.h"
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

// A feed in dots of another resolution means nothing here, so it becomes the medium's least.
void MergeFeed(PrivateDevMode& settings, int callerYDpi, const ModelContext& model)
{
    const MediaTableEntry* medium = model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    if (!medium)
        return;
    const int yDpi = model.Block.DefaultYDpi();
    if (callerYDpi == yDpi) {
        settings.Feed = std::max<int>(settings.Feed, medium->Record.EndMarginDots);
        return;
    }
    const std::int64_t leastTenthMm = GetMinLengthTenthMm(medium->Record, yDpi);
    settings.Feed = static_cast<std::uint16_t>((leastTenthMm * 100000 / kTenthMmPerInch * yDpi + 50000) / 100000);
}

void MergePrinterSettings(PrivateDevMode& settings, const SpoolerPrinter& printer)
{
    const auto& info = printer.PortInfo();
    const bool known = info.ByteCount() > sizeof(PRINTER_INFO_5W);
    settings.BidiEnabled = !known || (info->Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI) != 0;
    if (const auto priority = ReadPrinterDataNumber(printer.Handle(), kSetMediaValue))
        settings.MediaSizePriority = static_cast<std::uint8_t>(*priority);
}

void MergePrivatePart(DriverDevMode& current, const DriverDevMode& caller, const MediaCatalog& catalog)
{
    PrivateDevMode& settings = current.Private;
    settings = caller.Private;
    settings.JobHeader.HeaderSize = JobHeader::kSize;
    settings.LabelLength = current.Public.dmPaperLength;
    settings.Length = LabelLengthToDots(settings.LabelLength, catalog.Model.Block.DefaultYDpi());
    MergeFeed(settings, caller.Public.dmYResolution, catalog.Model);
    MergePrinterSettings(settings, catalog.Printer);

    const std::uint32_t limit = TapeLengthLimitOf(caller);
    settings.TapeLengthLimit = limit;
    settings.TapeLength = std::min(+settings.TapeLength, limit);
}

void EnforceCropPrinting(DriverDevMode& current)
{
    PrivateDevMode& settings = current.Private;
    if (current.Public.dmPaperSize == kCropPaperId && settings.CropPrint != CropMode::OnShipping)
        settings.CropPrint = CropMode::OnProduct;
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
    if (const JobHeader given = copy->Private.JobHeader; !given.IsValid()) {
        // Another driver's private part: ours stands in for it, still marked as having no job header.
        copy->Private = current.Private;
        copy->Private.JobHeader.HeaderSize = given.HeaderSize;
    }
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

    if (copy->Private.IsOurs())
        MergePrivatePart(current, *copy, catalog);
    if (copy->Private.UnitInitialized == 0) {
        current.Private.UnitInitialized = 1;
        current.Private.Unit = copy->Private.Unit;
    }
    RebuildJobHeader(*copy, current.Private, catalog);
    EnforceCropPrinting(current);
    return true;
}

void MergePrinterDevMode(DriverDevMode& current, const MediaCatalog& catalog)
{
    if (const auto& info = catalog.Printer.Info())
        MergeDevMode(current, info->pDevMode, catalog);
}
