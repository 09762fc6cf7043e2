/*
 * Turns what the user picks, types or scrolls on the page into changes of the working device mode.
 * Choosing a medium or a label format runs through TakeMedium and FitToMedium, while typed text
 * enters through EnterLength; both paths end in StoreFeed and StoreLength, which clamp the values.
 * The feed is stored before the length because the shortest allowed length depends on it. Limits,
 * shown texts and saved values are shared through PrinterContext.
 */
#include "ui/document/page_edits.h"

#include "core/base/lengths.h"
#include "core/base/user_locale.h"
#include "ui/context/display_lengths.h"
#include "ui/document/confirmation.h"
#include "ui/sheets/basic/media_choices.h"

namespace {

constexpr std::uint32_t kPageStep = 10;
constexpr std::size_t kMaxLengthCharacters = 20;
constexpr std::size_t kMaxFeedCharacters = 10;

// Looks only in the group that starts at FirstMediaIndex, and there only at the working tape
// category. The first match wins; null means that there is none.
const MediaTableEntry* FindInCategory(const PrinterContext& context, auto matches)
{
    const PrivateDevMode& settings = context.DevMode.Private;
    for (const MediaTableEntry& entry : context.Model.Group(settings.FirstMediaIndex)) {
        if (entry.TapeCategory == settings.TapeCategory && matches(entry))
            return &entry;
    }
    return nullptr;
}

// Also releases the label format, so ChooseLabelFormat has to set its number after this call.
void TakeMedium(DriverDevMode& devMode, const MediaTableEntry& medium)
{
    devMode.Public.dmPaperSize = static_cast<short>(medium.PaperId);
    devMode.Private.MediaIndex = medium.Index;
    devMode.Private.SplitCount = medium.SplitCount;
    devMode.Private.LabelFormatIndex = 0;
}

// A fixed size ignores the requested length and is clamped from 0, so that the minimum for
// adjustable media cannot stretch it. LengthEdited compares formatted texts, not numbers, because
// the text is what the user saw.
void StoreLength(PrinterContext& context, std::uint32_t length)
{
    PrivateDevMode& settings = context.DevMode.Private;
    const MediaTableEntry& medium = context.CurrentMedium();
    if (medium.HasFixedSize())
        settings.DisplayLength =
            LimitLength(TenthMmToDisplay(medium.Length.TenthMm, settings.Unit), 0, settings.DisplayLengthMax);
    else
        settings.DisplayLength = LimitLength(length, settings.DisplayLengthMin, settings.DisplayLengthMax);
    context.LengthEdited = FormatDisplayLength(settings.DisplayLength, settings.Unit) != context.ShownLengthText;
}

// Half of the length that cannot be printed on.
std::uint32_t FixedSizeFeed(const MediaExtent& length, LengthUnit unit)
{
    return HundredthMmToDisplay((length.TenthMm - length.PrintableTenthMm) * 5, unit);
}

void StoreFeed(PrinterContext& context, std::uint32_t feed)
{
    PrivateDevMode& settings = context.DevMode.Private;
    const MediaTableEntry& medium = context.CurrentMedium();
    const int dpi = context.DevMode.Public.dmYResolution;
    context.FeedValue = medium.HasFixedSize()
                            ? LimitLength(FixedSizeFeed(medium.Length, settings.Unit), 0, context.FeedMax)
                            : LimitLength(feed, context.FeedMin, context.FeedMax);
    // An example of what rounding loses: 35 dots at 300 dpi are 0.1167 inch, and neither 0.11 nor
    // 0.12 inch leads back to 35, but to 33 and 36. An untouched feed at an unchanged resolution
    // therefore takes SavedJobFeed below.
    context.FeedEdited = FormatDisplayLength(context.FeedValue, settings.Unit) != context.ShownFeedText;
    // The text is rounded, so the one that was shown stands for the dots that it came from.
    if (medium.Length.Dots != 0)
        settings.Feed = FixedSizeFeedDots(medium.Length.TenthMm, medium.Length.PrintableTenthMm, dpi);
    else if (context.FeedEdited || dpi != context.SavedYResolution)
        settings.Feed = DisplayToFeedDots(context.FeedValue, dpi, settings.Unit);
    else
        settings.Feed = context.SavedJobFeed;

    // A new feed can move the minimum, so the current length is clamped again: with the minimum
    // raised from 120 to 130, an adjustable length of 125 becomes 130. The new minimum has to be
    // in place before StoreLength reads it.
    const std::uint32_t minimum = MinimumLengthFor(medium.Record, settings.Unit, dpi, context.FeedValue);
    if (minimum != settings.DisplayLengthMin) {
        settings.DisplayLengthMin = minimum;
        StoreLength(context, settings.DisplayLength);
    }
}

// StoreFeed may already clamp the old length, but the requested one is held in the parameter and
// is stored last, against the final minimum.
void FitToMedium(PrinterContext& context, std::uint32_t length, std::uint32_t feed)
{
    UpdateLengthLimits(context);
    StoreFeed(context, feed);
    StoreLength(context, length);
    const PrivateDevMode& settings = context.DevMode.Private;
    if (context.CurrentMedium().HasFixedSize() || settings.LabelFormatIndex != 0)
        TakeChosenSize(context, context.CurrentMedium(), FormatDisplayLength(settings.DisplayLength, settings.Unit),
                       FormatDisplayLength(context.FeedValue, settings.Unit));
}

} // namespace

BoundedLength LengthOfEdit(const PrinterContext& context, PageEdit edit)
{
    const PrivateDevMode& settings = context.DevMode.Private;
    if (edit == PageEdit::Feed)
        return {context.FeedValue, context.FeedMin, context.FeedMax};
    return {settings.DisplayLength, settings.DisplayLengthMin, settings.DisplayLengthMax};
}

std::uint32_t ScrolledLength(const BoundedLength& length, int request, std::uint32_t thumbPosition)
{
    const auto limited = [&length](std::uint32_t value) { return LimitLength(value, length.Minimum, length.Maximum); };
    switch (request) {
    case SB_LINEUP:
        // The value is unsigned, so the step is cut to what is left; 0 minus 1 would wrap to a
        // huge number and be limited to the maximum.
        return limited(length.Value - std::min(length.Value, 1U));
    case SB_LINEDOWN:
        return limited(length.Value + 1);
    case SB_PAGEUP:
        return limited(length.Value - std::min(length.Value, kPageStep));
    case SB_PAGEDOWN:
        return limited(length.Value + kPageStep);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return limited(thumbPosition);
    case SB_TOP:
        return limited(length.Minimum);
    case SB_BOTTOM:
        return length.Maximum;
    default:
        return limited(length.Value);
    }
}

std::uint32_t ParseTypedLength(std::wstring_view text, LengthUnit unit)
{
    // Without leading zeros, the few characters that the parser reads hold every length within the limits.
    text.remove_prefix(std::min(text.find_first_not_of(L'0'), text.size()));
    const wchar_t separator = DecimalSeparator();
    // A second separator ends the number: with a point, "12.5.3" is read as "12.5".
    if (const auto first = text.find(separator); first != std::wstring_view::npos)
        text = text.substr(0, text.find(separator, first + 1));
    return ParseDisplayLength(text, unit);
}

void EnterLength(PrinterContext& context, PageEdit edit, std::wstring_view text)
{
    const LengthUnit unit = context.DevMode.Private.Unit;
    const std::uint32_t before = LengthOfEdit(context, edit).Value;
    if (edit == PageEdit::Feed)
        StoreFeed(context, ParseTypedLength(text.substr(0, kMaxFeedCharacters), unit));
    else
        StoreLength(context, ParseTypedLength(text.substr(0, kMaxLengthCharacters), unit));

    // The value alone does not show an edit. With a minimum of 120, a smaller entry is clamped
    // back to 120 and the value looks unchanged, but the text differs, so the label format is
    // still released.
    const bool untouched = LengthOfEdit(context, edit).Value == before && text == FormatDisplayLength(before, unit);
    if (!untouched && !context.CurrentMedium().HasFixedSize())
        TakeMedium(context.DevMode, context.CurrentMedium());
}

const MediaTableEntry* FindListedMedium(const PrinterContext& context, std::int64_t index)
{
    return FindInCategory(context, [index](const MediaTableEntry& entry) { return entry.Index == index; });
}

// An index that is not listed falls back to the table's first medium. The present length and feed
// are carried over as far as the new medium allows.
void ChooseMedium(PrinterContext& context, std::int64_t index)
{
    const MediaTableEntry* medium = FindListedMedium(context, index);
    TakeMedium(context.DevMode, medium ? *medium : context.Model.Table.front());
    FitToMedium(context, context.DevMode.Private.DisplayLength, context.FeedValue);
}

void ChooseLabelFormat(PrinterContext& context, std::int64_t formatNumber)
{
    DriverDevMode& devMode = context.DevMode;
    if (formatNumber < 1 || formatNumber > std::ssize(context.LabelTable)) {
        const MediaTableEntry* medium = FindListedMedium(context, devMode.Private.MediaIndex);
        devMode.Public.dmPaperSize =
            medium ? static_cast<short>(medium->PaperId) : context.DefaultDevMode.Public.dmPaperSize;
        devMode.Private.LabelFormatIndex = 0;
        return;
    }
    // Choosing the current format again must not reset its length and feed.
    if (formatNumber == devMode.Private.LabelFormatIndex)
        return;

    const LabelFormatRecord& format = context.LabelTable[formatNumber - 1];
    const MediaTableEntry* base = FindInCategory(
        context, [&format](const MediaTableEntry& entry) { return entry.PaperId == format.BasePaperId; });
    TakeMedium(devMode, base ? *base : context.Model.Table.front());
    // Set after TakeMedium, which clears it, and before FitToMedium, which tests it to decide
    // whether the chosen size is taken over.
    devMode.Private.LabelFormatIndex = static_cast<std::uint8_t>(formatNumber);
    TakeLabelFormatPaper(devMode);
    FitToMedium(context, HundredthMmToDisplay(format.LengthHundredthMm, devMode.Private.Unit),
                HundredthMmToDisplay(format.MarginHundredthMm, devMode.Private.Unit));
}

void ChooseRollCategory(PrinterContext& context)
{
    DEVMODEW& paper = context.DevMode.Public;
    PrivateDevMode& settings = context.DevMode.Private;
    // The category has to change first, since FindListedMedium below searches in the working one.
    settings.TapeCategory = 0;
    settings.MediaIndex = settings.Category0MediaIndex;
    settings.LabelFormatIndex = 0;
    const MediaTableEntry* medium = FindListedMedium(context, settings.MediaIndex);
    paper.dmPaperSize = medium ? static_cast<short>(medium->PaperId) : kFallbackPaperId;
    paper.dmPaperWidth = kFallbackWidthTenthMm;
    paper.dmPaperLength = kFallbackLengthTenthMm;
    UpdateLengthLimits(context);
}
