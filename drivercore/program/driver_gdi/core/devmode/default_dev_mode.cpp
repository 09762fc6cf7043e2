/*
 * Builds the device mode in layers, each overwriting parts of the one below: fixed values with
 * locale and model flags, the default medium, its 4-inch variant, then the settings file.
 * ApplyMediaRecord copies a medium into the public part, the private settings and the embedded job
 * header together, because length, feed and paper id are kept in several places. It needs the
 * vertical resolution to be set already, so the public part comes first. SwitchToAlternateMedia
 * runs both before and after the file, since the file may change the paper and the adjustment.
 */
#include "core/devmode/default_dev_mode.h"

#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/base/user_locale.h"
#include "core/devmode/default_settings.h"
#include "core/model/media_limits.h"
#include "core/model/model_info.h"

namespace {

constexpr std::uint32_t kPrivateFlags = 0x3000;
constexpr std::uint32_t kPrivateCodePageFlags = 0xA0;
constexpr WORD kNeutralGamma = 10000;
constexpr WORD kFullWhite = 10000;

constexpr std::uint16_t ThreeMillimetresInDots(int dpi)
{
    // 3 mm are 0.11811 inch, so 300 dpi give 3593300 / 100000, or 35 dots, rounded to the nearest.
    return static_cast<std::uint16_t>((dpi * 11811 + 50000) / 100000);
}

DEVMODEW DefaultPublicPart(const ModelBlock& block)
{
    DEVMODEW mode{};
    mode.dmSpecVersion = kSpecVersion;
    mode.dmDriverVersion = kDriverVersion;
    mode.dmSize = sizeof(DEVMODEW);
    mode.dmDriverExtra = sizeof(PrivateDevMode);
    mode.dmFields = kSupportedFields;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = kFallbackPaperId;
    mode.dmPaperWidth = kFallbackWidthTenthMm;
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmColor = DMCOLOR_MONOCHROME;
    mode.dmDuplex = DMDUP_SIMPLEX;
    mode.dmYResolution = block.DefaultYDpi();
    mode.dmTTOption = DMTT_SUBDEV;
    return mode;
}

JobHeader DefaultJobHeader(const ModelBlock& block)
{
    JobHeader header{};
    header.HeaderSize = JobHeader::kSize;
    header.OutputMask = JobField::kPaperId | JobField::kLength | JobField::kCategoryWord | JobField::kFlags |
                        JobField::kSplitCount | JobField::kFeedInDots;
    header.JobPaperId = kFallbackPaperId;
    header.JobFeed = block.DefaultFeed;
    header.JobSplitCount = 1;
    header.TapeBlockSize = JobHeader::kSize;
    header.JobFlags = JobFlag::kCutEvery;
    header.Tag = kHeaderSignature;
    header.Tape.JobTapeLength = kShortReelDots;
    header.Tape.JobTapeLengthLimit = kLongReelDots;
    return header;
}

PrivateDevMode DefaultPrivatePart(const ModelBlock& block)
{
    PrivateDevMode settings{};
    settings.JobHeader = DefaultJobHeader(block);
    settings.Tag = kPrivateSignature;
    settings.PrivateFlags = kPrivateFlags | (IsWesternOrEastAsianCodePage() ? kPrivateCodePageFlags : 0);
    settings.ColorAdjustment = {
        sizeof(COLORADJUSTMENT), 0, 0, kNeutralGamma, kNeutralGamma, kNeutralGamma, 0, kFullWhite, 0, 0, 0, 0};
    settings.Halftone = HalftoneMethod::ErrorDiffusion;
    settings.AutoCut = block.HasA(WordA::kAutoCutByDefault);
    settings.Unit = UserMeasuresInInches() ? LengthUnit::Inch : LengthUnit::Millimetre;
    settings.FeedInDots = 1;
    settings.Feed = ThreeMillimetresInDots(block.DefaultYDpi());
    settings.BidiEnabled = 1;
    settings.CutAtEnd = block.HasA(WordA::kCutAtEnd);
    settings.CutEvery = block.HasA(WordA::kCutEvery);
    // The interval starts equal to the switch, so both are zero on a model that cannot cut every
    // label.
    settings.CutEveryNum = settings.CutEvery;
    settings.StartPrinting = 1;
    settings.RotateDegree = kRotatedDegrees;
    settings.TapeLength = kShortReelDots;
    settings.TapeLengthLimit = kLongReelDots;
    settings.CropOutputPaperSize = static_cast<std::int16_t>(block.DefaultCropOutputSize);
    // Without this, restoring settings that were never put aside would leave paper id 0.
    settings.CropSave.PaperSize = kFallbackPaperId;
    return settings;
}

// Keeps the four copies of the length in step, two in tenths of a millimetre and two in dots.
// Nothing is converted, so the caller has to pass a matching pair.
void SetLength(DriverDevMode& devMode, std::int16_t tenthMm, std::int16_t dots)
{
    devMode.Public.dmPaperLength = tenthMm;
    devMode.Private.LabelLength = tenthMm;
    devMode.Private.Length = dots;
    devMode.Private.JobHeader.JobLength = dots;
}

std::int16_t ModelDefaultPaperId(const SpoolerPrinter& printer, const ModelBlock& block)
{
    return ModelInfo(printer, MakeLanguageService(SetupPaths(printer)), block).DefaultPaperId();
}

void ApplyDefaultMedia(DriverDevMode& devMode, const ModelContext& model, std::int16_t paperId)
{
    CopyWideField(devMode.Public.dmDeviceName, FieldText(model.Block.ModelName));
    // The model's length goes in first because a record replaces it only when BringsItsLength says
    // so; an unknown paper id leaves it and the fallback paper standing.
    SetLength(devMode, model.Block.DefaultLengthTenthMm, model.Block.DefaultLengthDots);
    if (const auto index = FindMediaRecord(model, paperId))
        ApplyMediaRecord(devMode, model, *index, false);
    devMode.Public.dmPrintQuality = static_cast<short>(model.Block.Resolutions[0]);
    devMode.Public.dmYResolution = static_cast<short>(model.Block.Resolutions[1]);
}

// Media cut to size bring their length on every model, the remaining kinds just where the model
// kind is the character '1' or '2'. A length of 0 never counts, so the device mode then keeps the
// one it has.
bool BringsItsLength(const MediaRecord& record, std::uint8_t modelKind)
{
    const bool cutToSize =
        record.Kind == MediaKind::CutTape || record.Kind == MediaKind::Sheet || record.Kind == MediaKind::DieCut;
    return (cutToSize || modelKind == '1' || modelKind == '2') && record.Length.TenthMm > 0;
}

} // namespace

DriverDevMode BuildDefaultDevMode(const ModelContext& model, const SpoolerPrinter& printer)
{
    DriverDevMode devMode{DefaultPublicPart(model.Block), DefaultPrivatePart(model.Block)};
    ApplyDefaultMedia(devMode, model, ModelDefaultPaperId(printer, model.Block));

    const bool offers4Inch = Offers4InchAdjustment(model.Block.CapabilityWordA);
    devMode.Private.Adjust4Inch = offers4Inch;
    // Done before the file is read, so that a file without a paper size falls back to the right
    // variant.
    SwitchToAlternateMedia(devMode, model, offers4Inch);

    ReadDefaultSettings(devMode, model, printer);
    // The file can switch the adjustment off, but not on.
    if (!offers4Inch)
        devMode.Private.Adjust4Inch = 0;
    // A label format or a custom size has no variant, and must not turn into the first medium's.
    if (PaperIdInMediaList(model, devMode.Public.dmPaperSize))
        SwitchToAlternateMedia(devMode, model, devMode.Private.Adjust4Inch == 1);
    return devMode;
}

void ApplyMediaRecord(DriverDevMode& devMode, const ModelContext& model, std::uint16_t index, bool keepPaperId)
{
    const MediaRecord& record = model.Records[index];
    PrivateDevMode& settings = devMode.Private;
    if (!keepPaperId)
        devMode.Public.dmPaperSize = static_cast<short>(record.PaperId);
    devMode.Public.dmPaperWidth = record.Width.TenthMm;
    if (BringsItsLength(record, model.Block.Kind())) {
        SetLength(devMode, record.Length.TenthMm, record.Length.Dots);
        // With a length of 900, a printable 840 and 300 dpi this gives (30 * 300 + 127) / 254, or
        // 35 dots.
        settings.Feed =
            FixedSizeFeedDots(record.Length.TenthMm, record.Length.PrintableTenthMm, devMode.Public.dmYResolution);
        settings.JobHeader.JobFeed = settings.Feed;
    }
    settings.MediaIndex = index;
    settings.Category0MediaIndex = index;
    settings.SplitCount = record.SplitCount;
    settings.JobHeader.JobPaperId = record.PaperId;
    // The header counts one more than the record, so a record's 0 becomes 1, the value that
    // DefaultJobHeader starts with.
    settings.JobHeader.JobSplitCount = record.SplitCount + 1;
}

void SwitchToAlternateMedia(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch)
{
    // An id without a record is treated as the first record, hence the check in
    // BuildDefaultDevMode before its second call.
    const MediaRecord& current = model.Records[FindMediaRecord(model, devMode.Public.dmPaperSize).value_or(0)];
    const MediaTableEntry* alternate = model.EntryAt(0, current.AlternateEntry);
    // The flag looked for is that of the opposite variant, so a medium without it, such as one
    // already in the wanted form, stays as it is.
    if (!alternate || !current.HasFlag(adjusted4Inch ? MediaFlag::kOrdinary4Inch : MediaFlag::kAdjusted4Inch))
        return;
    devMode.Public.dmPaperSize = static_cast<short>(alternate->PaperId);
    devMode.Private.MediaIndex = alternate->Index;
    devMode.Private.Feed = alternate->Record.EndMarginDots;
}

CropSavedSettings SettingsBeforeCrop(const DriverDevMode& before)
{
    const PrivateDevMode& settings = before.Private;
    // On the crop paper the current id is the crop paper itself, and saving it would lose the
    // medium to go back to.
    if (before.Public.dmPaperSize == kCropPaperId)
        return settings.CropSave;
    return {
        .PaperSize = static_cast<std::uint16_t>(before.Public.dmPaperSize),
        .Mirror = settings.Mirror,
        .CutRearBlank = settings.CutRearBlank,
        .Halftone = settings.Halftone,
        .RotateDegree = settings.RotateDegree,
        .LabelLength = settings.LabelLength,
        .Feed = settings.Feed,
    };
}
