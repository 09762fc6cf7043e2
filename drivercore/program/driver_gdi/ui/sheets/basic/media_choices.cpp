/*
 * Decides which media and label formats the basic sheet lists, and which size and feed belong to a
 * chosen one. List entries carry paper ids, which StandardMedium and BaseMediumOf help to turn
 * back into table entries, using the first entry when nothing matches. Sizes then pass through
 * FixedSizeOf or SizeOfLabelFormat into the display unit, and TakeChosenSize makes the result the
 * state against which later edits are compared. The model's table must not be empty.
 */
#include "ui/sheets/basic/media_choices.h"

#include "core/base/lengths.h"
#include "core/devmode/default_dev_mode.h"
#include "ui/context/display_lengths.h"

// Adjust4Inch hides one of the two 4 inch variants: 1 leaves out the ordinary one, 0 the adjusted
// one.
bool IsLeftOut(const MediaRecord& record, const PrivateDevMode& settings)
{
    return (record.HasFlag(MediaFlag::kCropPrintOnly) && !IsCropOn(settings.CropPrint)) ||
           (record.HasFlag(MediaFlag::kOrdinary4Inch) && settings.Adjust4Inch == 1) ||
           (record.HasFlag(MediaFlag::kAdjusted4Inch) && settings.Adjust4Inch == 0);
}

namespace {

// The margin's dots have to be converted with the resolution they are counted in; callers pass on
// the model's default for this.
std::uint32_t EndMarginOf(const MediaRecord& record, int dpi, LengthUnit unit)
{
    return TenthMmToDisplay(DotsToTenthMm(record.EndMarginDots, dpi), unit);
}

} // namespace

std::vector<MediaChoice> StandardMediaChoices(const ModelContext& model, const PrivateDevMode& settings)
{
    std::vector<MediaChoice> choices;
    for (const MediaTableEntry& entry : model.Group()) {
        if (!IsLeftOut(entry.Record, settings))
            choices.push_back({std::wstring(MediaName(entry.Record, settings.Unit)), entry.PaperId});
    }
    return choices;
}

std::vector<MediaChoice> LabelFormatChoices(const LabelFormats& formats)
{
    std::vector<MediaChoice> choices;
    for (int index = 0; index < std::ssize(formats); ++index) {
        // The paper id comes from the index in the whole table, not from the place in the list. If
        // only formats 0 and 2 are listed, they keep the ids for 0 and 2, and SelectCustomLabel
        // finds the right records.
        if (formats[index].IsListedIn(0))
            choices.push_back({AnsiToWide(FieldText(formats[index].Name)), LabelFormatPaperId(index)});
    }
    return choices;
}

void ChooseListedPaper(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch)
{
    const MediaTableEntry* current = model.EntryAt(devMode.Private.FirstMediaIndex, devMode.Private.MediaIndex);
    // The custom id is replaced first, because SwitchTo4InchVariant leaves a paper that is not in
    // the media list alone.
    if (current && devMode.Public.dmPaperSize == kCustomPaperId)
        devMode.Public.dmPaperSize = static_cast<short>(current->PaperId);
    SwitchTo4InchVariant(devMode, model, adjusted4Inch);
}

void SwitchTo4InchVariant(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch)
{
    if (!PaperIdInMediaList(model, devMode.Public.dmPaperSize))
        return;
    // A feed that was chosen stays, as far as the other variant's end margin allows.
    const std::uint16_t chosenFeed = devMode.Private.Feed;
    SwitchToAlternateMedia(devMode, model, adjusted4Inch);
    // After the switch the feed is taken as the least the medium allows. With 35 dots there, a
    // chosen feed of 40 stays and one of 20 becomes 35.
    const std::uint16_t endMargin = devMode.Private.Feed;
    devMode.Private.Feed = std::max(chosenFeed, endMargin);
}

int FallbackPaperId(const PrinterContext& context)
{
    // A copy, so that looking for the fallback leaves the stored defaults untouched. The 4 inch
    // variant follows the working settings, like the list itself.
    DriverDevMode defaults = context.DefaultDevMode;
    if (const MediaTableEntry* medium = FindMediaIndex(defaults, context.Catalog()).Entry)
        defaults.Public.dmPaperSize = static_cast<short>(medium->PaperId);
    ChooseListedPaper(defaults, context.Model, context.DevMode.Private.Adjust4Inch == 1);
    return defaults.Public.dmPaperSize;
}

const MediaTableEntry& StandardMedium(const ModelContext& model, int paperId)
{
    const MediaTableEntry* medium = model.EntryOfPaper(static_cast<std::uint16_t>(paperId));
    return medium ? *medium : model.Table.front();
}

const MediaTableEntry& BaseMediumOf(const LabelFormatRecord& format, const ModelContext& model,
                                    const PrivateDevMode& settings)
{
    // The paper id alone is not enough: the entry must also have the tape category of the
    // settings.
    for (const MediaTableEntry& entry : model.Group(settings.FirstMediaIndex)) {
        if (entry.TapeCategory == settings.TapeCategory && entry.PaperId == format.BasePaperId)
            return entry;
    }
    return model.Table.front();
}

LengthAndFeed FixedSizeOf(const MediaTableEntry& medium, int dpi, LengthUnit unit)
{
    return {TenthMmToDisplay(medium.Record.Length.TenthMm, unit), EndMarginOf(medium.Record, dpi, unit)};
}

LengthAndFeed SizeOfLabelFormat(const LabelFormatRecord& format, const MediaTableEntry& medium, int dpi,
                                LengthUnit unit)
{
    std::int64_t lengthHundredthMm = format.LengthHundredthMm;
    std::int64_t marginHundredthMm = format.MarginHundredthMm;
    // A medium of fixed size overrides the format's own numbers. With 290 tenths of a millimetre,
    // 260 of them printable, each end gets 30 * 10 / 2 = 150 hundredths, or 1.5 mm.
    if (medium.HasFixedSize()) {
        lengthHundredthMm = medium.Record.Length.TenthMm * 10;
        marginHundredthMm = (medium.Length.TenthMm - medium.Length.PrintableTenthMm) * 10 / 2;
    }
    // Continuous media take the end margin from the medium, whatever margin was worked out above.
    return {HundredthMmToDisplay(lengthHundredthMm, unit), IsContinuousMedia(medium.Record)
                                                               ? EndMarginOf(medium.Record, dpi, unit)
                                                               : HundredthMmToDisplay(marginHundredthMm, unit)};
}

OwnSize OwnSizeOf(const PrinterContext& context, std::optional<int> labelIndex, const MediaTableEntry& medium)
{
    // Two resolutions are needed: the medium's margin is converted with the model's default, while
    // the resulting feed is in dots of the device mode.
    const int modelDpi = context.ModelInfo.DefaultYResolution();
    const int dpi = context.DevMode.Public.dmYResolution;
    const LengthAndFeed size =
        labelIndex ? SizeOfLabelFormat(context.LabelTable.at(*labelIndex), medium, modelDpi, LengthUnit::Millimetre)
                   : FixedSizeOf(medium, modelDpi, LengthUnit::Millimetre);
    // As the default device mode has it.
    const std::uint16_t feed = medium.HasFixedSize()
                                   ? FixedSizeFeedDots(medium.Length.TenthMm, medium.Length.PrintableTenthMm, dpi)
                                   : DisplayToFeedDots(size.Feed, dpi, LengthUnit::Millimetre);
    return {size.Length, feed};
}

void TakeChosenSize(PrinterContext& context, const MediaTableEntry& medium, std::wstring lengthText,
                    std::wstring feedText)
{
    DriverDevMode& devMode = context.DevMode;
    const std::uint8_t labelFormat = devMode.Private.LabelFormatIndex;
    const OwnSize size =
        OwnSizeOf(context, labelFormat != 0 ? std::optional<int>(labelFormat - 1) : std::nullopt, medium);
    // Replaces the feed that OnFeedChanged derived from the rounded text by the exact dots.
    devMode.Private.Feed = size.FeedDots;
    context.ChosenLabelLength = size.LengthTenthMm;
    context.ShownLengthText = std::move(lengthText);
    context.ShownFeedText = std::move(feedText);
    // Saved with the shown text and the resolution, so that showing the same text again yields
    // these dots.
    context.SavedJobFeed = size.FeedDots;
    context.SavedYResolution = devMode.Public.dmYResolution;
    context.LengthEdited = false;
    context.FeedEdited = false;
}

std::wstring FormatMediaSize(const ModelContext& model, const MediaTableEntry& medium, LengthUnit unit,
                             const std::wstring& unitWord)
{
    // A split medium shows the width of its alternate paper, or its own width if the model has no
    // such entry.
    const MediaTableEntry* strip =
        medium.SplitCount != 0 ? model.EntryOfPaper(medium.Record.AlternatePaperId) : nullptr;
    const std::uint32_t width = TenthMmToDisplay((strip ? *strip : medium).Record.Width.TenthMm, unit);
    return FormatDisplayLength(width, unit) + L" " + unitWord;
}
