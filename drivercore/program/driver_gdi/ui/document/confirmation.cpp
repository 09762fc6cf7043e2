#include "ui/document/confirmation.h"

#include "core/base/files.h"
#include "core/base/lengths.h"
#include "core/devmode/job_header.h"
#include "core/model/media_limits.h"
#include "ui/context/display_lengths.h"
#include "ui/sheets/basic/media_choices.h"

namespace {

// The file may hold more than was read, be unreadable just now, or have been changed by the label-format tool.
bool SavingLosesNothing(const LabelFormats& formats, const std::wstring& path)
{
    const auto content = CreateLabelFormatFile(formats);
    if (const auto held = ReadFileStart(path, content.size() + 1))
        return std::ranges::mismatch(*held, content).in1 == held->end();
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::uint32_t ConfirmedLengthTenthMm(const PrivateDevMode& settings, const MediaRecord& record)
{
    if (settings.Unit != LengthUnit::Inch)
        return settings.DisplayLength;
    const std::int32_t tenthMm =
        HundredthMmToTenthMm((std::int64_t{settings.DisplayLength} * kTenthMmPerInch + 5) / 10);
    return LimitLength(tenthMm, MinLabelLengthTenthMm(record), MaxLabelLengthTenthMm(record));
}

void TakeDisplayLength(DriverDevMode& devMode, const MediaRecord& record)
{
    devMode.Private.LabelLength = ConfirmedLengthTenthMm(devMode.Private, record);
    devMode.Public.dmPaperLength = static_cast<short>(devMode.Private.LabelLength);
}

// A medium of fixed size and a label format bring their own length and feed, which the way through inches would round.
void TakeOwnSize(DriverDevMode& devMode, const OwnSize& size, bool lengthEdited, bool feedEdited)
{
    if (lengthEdited) {
        devMode.Private.LabelLength = size.LengthTenthMm;
        devMode.Public.dmPaperLength = static_cast<short>(size.LengthTenthMm);
    }
    if (feedEdited)
        devMode.Private.Feed = size.FeedDots;
}

// The way through the display unit would round a length that the user never touched.
void KeepUneditedLength(DriverDevMode& devMode, const DriverDevMode& saved, std::optional<std::uint32_t> chosen)
{
    DEVMODEW& paper = devMode.Public;
    const std::uint32_t savedLength = saved.Private.LabelLength; // the packed field cannot be referred to
    devMode.Private.LabelLength = LimitLength(chosen.value_or(savedLength), kMinLengthTenthMm, kMaxLengthTenthMm);
    if (chosen)
        paper.dmPaperLength = static_cast<short>(devMode.Private.LabelLength);
    else
        paper.dmPaperLength = std::clamp<short>(saved.Public.dmPaperLength, kMinLengthTenthMm, kMaxLengthTenthMm);
    paper.dmFields |= DM_PAPERLENGTH;
}

// The sheet can be confirmed while its main settings window is still open and has not told of its edits.
void NoteEditsOfOpenWindow(PrinterContext& context)
{
    const PrivateDevMode& settings = context.DevMode.Private;
    context.LengthEdited |= FormatDisplayLength(settings.DisplayLength, settings.Unit) != context.ShownLengthText;
    context.FeedEdited |= settings.Feed != context.SavedDevMode.Private.Feed;
}

} // namespace

void ConfirmSettings(PrinterContext& context)
{
    DriverDevMode& devMode = context.DevMode;
    const MediaMatch match = FindMediaIndex(devMode, context.Catalog());
    const MediaTableEntry& medium = match.Entry ? *match.Entry : context.CurrentMedium();
    if (SavingLosesNothing(context.LabelTable, context.SetupPaths.PathByKind(SetupKind::LabelFormatFile)))
        SaveLabelFormats(context.LabelTable, context.Printer);

    TakeLabelFormatPaper(devMode);
    devMode.Public.dmPaperWidth = medium.Width.TenthMm;
    if (match.LabelIndex)
        CopyWideField(devMode.Public.dmFormName, AnsiToWide(FieldText(context.LabelTable[*match.LabelIndex].Name)));
    else
        CopyWideField(devMode.Public.dmFormName, MediaName(medium.Record, devMode.Private.Unit));

    if (context.Embedded && context.MainDialogWindow)
        NoteEditsOfOpenWindow(context);
    const bool freeSize = !match.LabelIndex && !medium.HasFixedSize();
    if (!context.LengthEdited)
        KeepUneditedLength(devMode, context.SavedDevMode, context.ChosenLabelLength);
    else if (freeSize)
        TakeDisplayLength(devMode, medium.Record);
    if (!freeSize)
        TakeOwnSize(devMode, OwnSizeOf(context, match.LabelIndex, medium), context.LengthEdited, context.FeedEdited);
    else if (!context.FeedEdited && context.SavedYResolution == devMode.Public.dmYResolution)
        devMode.Private.Feed = context.SavedJobFeed;
    SyncJobHeader(devMode, context.Catalog());

    context.SavedDevMode = devMode;
    context.ChosenLabelLength.reset();
    context.SavedJobFeed = devMode.Private.Feed;
    context.SavedYResolution = devMode.Public.dmYResolution;
    // The application's own Apply button confirms without the main settings window, which renews the texts itself.
    if (!context.MainDialogWindow)
        TakeShownTexts(context);
}

void TakeLabelFormatPaper(DriverDevMode& devMode)
{
    if (devMode.Private.LabelFormatIndex != 0)
        devMode.Public.dmPaperSize = LabelFormatPaperId(devMode.Private.LabelFormatIndex - 1);
}

void TakeShownTexts(PrinterContext& context)
{
    const PrivateDevMode& settings = context.DevMode.Private;
    context.ShownLengthText = FormatDisplayLength(settings.DisplayLength, settings.Unit);
    context.ShownFeedText = FormatDisplayLength(DisplayFeedOf(context.DevMode), settings.Unit);
}
