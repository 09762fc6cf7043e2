/*
 * Puts the settings that crop printing overrides aside in CropSave, replaces them, and brings them
 * back afterwards. The label length travels separately, in tenths of a millimetre, so that it
 * survives a change of unit in between. The rest decides what a given head and resolution can
 * offer.
 */
#include "ui/sheets/crop/crop_settings.h"

#include "core/devmode/crop_printing.h"
#include "core/model/media_limits.h"
#include "core/model/media_list.h"
#include "resource_module/pictures/pictures.h"
#include "ui/context/display_lengths.h"

namespace {

constexpr int kShippingHeadInches = 4;

// 3.88 inches.
constexpr int LeastShippingWidthDots(int dpi)
{
    // 3.88 x 300 = 1164 and 3.88 x 203 = 787.64, rounded up to 788. At another resolution the
    // limit is 0, which rules out no size.
    return dpi == 300 ? 1164 : dpi == 203 ? 788 : 0;
}

} // namespace

void EnterCropMode(DriverDevMode& devMode, bool rotatedFeed)
{
    PrivateDevMode& settings = devMode.Private;
    if (devMode.Public.dmPaperSize != kCropPaperId) {
        // The whole record is replaced, so the length saved earlier is handed over explicitly;
        // left out, it would be reset.
        settings.CropSave = {
            .PaperSize = static_cast<std::uint16_t>(devMode.Public.dmPaperSize),
            .Mirror = settings.Mirror,
            .CutRearBlank = settings.CutRearBlank,
            .Halftone = settings.Halftone,
            .RotateDegree = settings.RotateDegree,
            .LabelLength = settings.CropSave.LabelLength,
            .Feed = settings.Feed,
        };
    }
    ResumeCropMode(devMode, rotatedFeed);
}

void ResumeCropMode(DriverDevMode& devMode, bool rotatedFeed)
{
    PrivateDevMode& settings = devMode.Private;
    devMode.Public.dmPaperSize = kCropPaperId;
    settings.Mirror = 0;
    settings.CutRearBlank = 0;
    settings.Halftone = HalftoneMethod::Binary;
    settings.RotateDegree = rotatedFeed ? kRotatedDegrees : 0;
}

void SaveShownLength(PrivateDevMode& settings)
{
    const std::uint32_t shown =
        LimitLength(settings.DisplayLength, settings.DisplayLengthMin, settings.DisplayLengthMax);
    // In millimetres the shown number already counts tenths, so only inches need converting.
    settings.LabelLength =
        settings.Unit == LengthUnit::Inch ? InchToTenthsMm(shown, 0, UINT32_MAX) : +settings.DisplayLength;
    settings.CropSave.LabelLength = settings.LabelLength;
}

void LeaveCropMode(DriverDevMode& devMode)
{
    RestoreSettingsBeforeCrop(devMode);
    PrivateDevMode& settings = devMode.Private;
    // Converted to the unit of this moment, which need not be the one in which the length was put
    // aside.
    settings.DisplayLength = TenthMmToDisplay(settings.CropSave.LabelLength, settings.Unit);
}

bool IsCropOutputSize(const MediaRecord& record, CropMode mode, int dpi)
{
    // The width limit concerns shipping labels alone: at 300 dpi a medium with 1100 printable dots
    // is offered for product labels but not for shipping labels.
    const bool tooNarrow = mode == CropMode::OnShipping && record.Width.PrintableDots < LeastShippingWidthDots(dpi);
    return IsMediaShown(record.PaperId) && !tooNarrow;
}

bool PrintsShippingLabels(const ModelBlock& block)
{
    return HeadWidthInches(block) >= kShippingHeadInches;
}

CropMode ShownCropMode(CropMode stored, const ModelBlock& block)
{
    return MakeCropMode(IsCropOn(stored), IsShippingLabel(stored) && PrintsShippingLabels(block));
}

int CropPictureId(CropMode mode, std::uint8_t printOrder)
{
    const bool horizontal = printOrder == 1;
    if (IsShippingLabel(mode))
        return horizontal ? IDB_CROP_SHIPPING_HORIZONTAL : IDB_CROP_SHIPPING_VERTICAL;
    return horizontal ? IDB_CROP_PRODUCT_HORIZONTAL : IDB_CROP_PRODUCT_VERTICAL;
}
