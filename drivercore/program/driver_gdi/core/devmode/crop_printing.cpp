/*
 * Puts settings aside when crop printing comes on and brings them back when it goes off.
 * FollowCropSwitch compares the device mode before a ticket with the converted one; coming on
 * fills CropSave, while going off restores into a scratch copy and takes over only what the ticket
 * left alone. KeepSettingsBeforeCrop also serves the default-settings reader, where no ticket is
 * involved.
 */
#include "core/devmode/crop_printing.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/devmode/default_dev_mode.h"

namespace {

// The medium that crop printing put aside, with its length and feed, takes the crop paper's place.
void TakeSavedMedium(DriverDevMode& converted, const DriverDevMode& restored, const MediaCatalog& catalog)
{
    DEVMODEW& paper = converted.Public;
    PrivateDevMode& settings = converted.Private;
    std::uint32_t lengthTenthMm = restored.Private.CropSave.LabelLength;
    paper.dmPaperSize = restored.Public.dmPaperSize;
    paper.dmPaperLength = static_cast<short>(lengthTenthMm);
    settings.Feed = restored.Private.Feed;

    // The saved id and length have to be in place by now, since the search is given this device
    // mode. Without a match the width and form name stay as converted.
    if (const MediaMatch match = FindMediaIndex(converted, catalog); const MediaTableEntry* medium = match.Entry) {
        // Nothing keeps a custom size's width, so it gives way to the medium that the search comes to.
        if (paper.dmPaperSize == kCustomPaperId)
            paper.dmPaperSize = static_cast<short>(medium->PaperId);
        // A fixed-size medium dictates its length; a label format, or a medium without a fixed
        // size, keeps the saved one.
        if (!match.LabelIndex && medium->HasFixedSize())
            lengthTenthMm = medium->Length.TenthMm;
        paper.dmPaperWidth = medium->Width.TenthMm;
        settings.SplitCount = medium->SplitCount;
        if (match.LabelIndex)
            CopyWideField(paper.dmFormName, AnsiToWide(FieldText(catalog.Labels[*match.LabelIndex].Name)));
        else
            CopyWideField(paper.dmFormName, MediaName(medium->Record, settings.Unit));
    }
    paper.dmPaperLength = static_cast<short>(lengthTenthMm);
    settings.LabelLength = lengthTenthMm;
    settings.DisplayLength = lengthTenthMm;
    // At 300 dpi, 1000 tenths of a millimetre become 1181 dots.
    settings.Length = TenthMmToDots(lengthTenthMm, paper.dmYResolution);
}

// A ticket that switches crop printing off may name other settings at the same time, and those stand.
void LeaveCropPrinting(DriverDevMode& converted, const DriverDevMode& before, const MediaCatalog& catalog)
{
    DriverDevMode restored = before;
    RestoreSettingsBeforeCrop(restored);
    PrivateDevMode& settings = converted.Private;
    // A field that still equals its value before the ticket gets the saved one: with Mirror 1
    // during crop printing and 0 saved, a converted 1 becomes 0.
    const auto giveBack = [&]<class Field>(Field PrivateDevMode::*field) {
        if (settings.*field == before.Private.*field)
            settings.*field = restored.Private.*field;
    };
    giveBack(&PrivateDevMode::Mirror);
    giveBack(&PrivateDevMode::CutRearBlank);
    giveBack(&PrivateDevMode::Halftone);
    giveBack(&PrivateDevMode::RotateDegree);
    if (converted.Public.dmPaperSize == kCropPaperId && restored.Public.dmPaperSize != kCropPaperId)
        TakeSavedMedium(converted, restored, catalog);
}

} // namespace

bool UsesCropPrinting(const DriverDevMode& devMode)
{
    return IsCropOn(devMode.Private.CropPrint) || devMode.Public.dmPaperSize == kCropPaperId;
}

void KeepSettingsBeforeCrop(DriverDevMode& devMode, const DriverDevMode& before)
{
    // Only the change to on may save; a second save would overwrite the kept settings with those
    // of crop printing itself.
    if (UsesCropPrinting(devMode) && !UsesCropPrinting(before))
        devMode.Private.CropSave = SettingsBeforeCrop(before);
}

void RestoreSettingsBeforeCrop(DriverDevMode& devMode)
{
    PrivateDevMode& settings = devMode.Private;
    const CropSavedSettings saved = settings.CropSave;
    devMode.Public.dmPaperSize = static_cast<short>(saved.PaperSize);
    settings.Mirror = saved.Mirror;
    settings.CutRearBlank = saved.CutRearBlank;
    settings.Halftone = saved.Halftone;
    settings.RotateDegree = saved.RotateDegree;
    settings.Feed = saved.Feed;
}

void FollowCropSwitch(DriverDevMode& converted, const DriverDevMode& before, const MediaCatalog& catalog)
{
    // At most one of the two steps acts: this one needs crop printing unused before, the next one
    // needs it on.
    KeepSettingsBeforeCrop(converted, before);
    if (IsCropOn(before.Private.CropPrint) && !IsCropOn(converted.Private.CropPrint))
        LeaveCropPrinting(converted, before, catalog);
}
