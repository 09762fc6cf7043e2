// The basic sheet's four edits. A value is stored as it is typed, and limited when it is committed.
#include "resource_module/dialogs/basic_sheet.h"
#include "ui/context/display_lengths.h"
#include "ui/sheets/basic/basic_rules.h"
#include "ui/sheets/basic/basic_sheet.h"

void BasicSheet::OnLengthChanged()
{
    // Without an accepted text the setting and the summary keep their last values.
    const auto text = length_.AcceptChange();
    if (!text)
        return;
    state_.Settings().DisplayLength = LengthIn(length_);
    state_.SetSummary(SummaryLine::Length, *text + L' ' + state_.UnitWord());
    state_.NotifySettingsChanged();
}

// Refreshes the limits before reading them from the settings. Showing the limited length then
// stores it through OnLengthChanged.
void BasicSheet::CommitLength()
{
    UpdateLengthLimits(state_.Context);
    ComputeMinimumLength(state_.Context);
    const PrivateDevMode& settings = state_.Settings();
    ShowLength(length_, LimitLength(LengthIn(length_), settings.DisplayLengthMin, settings.DisplayLengthMax));
}

void BasicSheet::OnLengthSpin(int delta)
{
    // The sum is signed and 64 bits wide, so stepping down from 0 gives -1, which ShowLength turns
    // into 0, instead of wrapping to a huge length.
    ShowLength(length_, std::int64_t{LengthIn(length_)} + delta);
    CommitLength();
}

void BasicSheet::OnFeedChanged()
{
    const auto text = feed_.AcceptChange();
    if (!text)
        return;
    PrinterContext& context = state_.Context;
    const int dpi = context.DevMode.Public.dmYResolution;
    context.FeedValue = LengthIn(feed_);
    // The text is rounded, so the one that was first shown stands for the dots that it came from.
    const bool untouched = *text == context.ShownFeedText && dpi == context.SavedYResolution;
    state_.Settings().Feed = untouched ? context.SavedJobFeed : DisplayToFeedDots(context.FeedValue, dpi, Unit());

    // Otherwise the summary's feed line is emptied.
    const bool pictureHasFeed = !state_.FixedSize && !state_.Supports(Feature::ReelTape);
    state_.SetSummary(SummaryLine::Feed, pictureHasFeed ? *text + L' ' + state_.UnitWord() : std::wstring());
    state_.NotifySettingsChanged();
}

// The feed decides how short the label may be.
void BasicSheet::CommitFeed()
{
    PrinterContext& context = state_.Context;
    UpdateLengthLimits(context);
    ShowLength(feed_, LimitLength(LengthIn(feed_), context.FeedMin, context.FeedMax));
    CommitLength();
}

void BasicSheet::OnFeedSpin(int delta)
{
    ShowLength(feed_, std::int64_t{LengthIn(feed_)} + delta);
    CommitFeed();
}

void BasicSheet::OnCopiesChanged()
{
    const auto text = copies_.AcceptChange();
    if (!text)
        return;
    state_.DevMode().Public.dmCopies = static_cast<short>(copies_.WholeNumber());
    state_.SetCopiesSummary(*text);
    state_.NotifySettingsChanged();
}

void BasicSheet::OnCopiesSpin(int delta)
{
    // Losing the focus calls this with a delta of 0, which only limits the number.
    copies_.SetWithinRange(copies_.WholeNumber() + delta);
    // The picture for a single copy differs from those for several.
    UpdatePreviewImage();
}

void BasicSheet::OnCutIntervalChanged()
{
    // A number below 1 is stored as 1, while the text stays as typed until it is committed.
    if (state_.Supports(Feature::CutEvery) && cutInterval_.AcceptChange())
        state_.Settings().CutEveryNum = std::max(cutInterval_.WholeNumber(), 1);
}

void BasicSheet::OnCutIntervalSpin(int delta)
{
    cutInterval_.SetWithinRange(cutInterval_.WholeNumber() + delta);
}

// DisplayLength must already be in the new unit when this runs, since it is formatted without
// conversion. The medium list is rebuilt because its names depend on the unit.
void BasicSheet::OnUnitsChanged()
{
    Control(IDC_BASIC_LENGTH_UNIT).SetText(state_.UnitWord());
    Control(IDC_BASIC_FEED_UNIT).SetText(state_.UnitWord());
    ShowLength(length_, state_.Settings().DisplayLength);
    ShowLength(feed_, DisplayFeedOf(state_.DevMode()));
    SelectPaper(static_cast<int>(mediaList_.SelectedData()));
    ResetResolution(state_.DevMode(), state_.Context.ModelCapabilities);
    // ResetResolution has just changed the resolution and perhaps the feed, so the limits are
    // worked out once more.
    CommitLength();
}

void BasicSheet::CommitFocusedEdit()
{
    // Without an attached list there are no edits to commit.
    if (!mediaList_)
        return;
    OnMediaDropDown();
    // An edit that still has the focus has not had its EN_KILLFOCUS, so its commit is done here.
    const HWND focus = GetFocus();
    if (focus == length_.Window())
        CommitLength();
    else if (focus == feed_.Window())
        CommitFeed();
    else if (focus == copies_.Window()) {
        OnCopiesKillFocus();
        OnCutIntervalKillFocus();
    } else if (focus == cutInterval_.Window())
        OnCutIntervalKillFocus();

    PrinterContext& context = state_.Context;
    // Compared after the commit, so it is the limited texts that count.
    context.LengthEdited = length_.Text() != context.ShownLengthText;
    context.FeedEdited = feed_.Text() != context.ShownFeedText;
}

// The feed's text, dots and resolution are saved together because OnFeedChanged uses them as a
// set: while text and resolution match, it restores these exact dots.
void BasicSheet::SaveShownTexts()
{
    PrinterContext& context = state_.Context;
    context.ShownLengthText = length_.Text();
    context.ShownFeedText = feed_.Text();
    context.SavedYResolution = context.DevMode.Public.dmYResolution;
    context.SavedJobFeed = state_.Settings().Feed;
}

std::uint32_t BasicSheet::LengthIn(const NumberEdit& edit) const
{
    return ParseDisplayLength(edit.Text(), Unit());
}

void BasicSheet::ShowLength(const NumberEdit& edit, std::int64_t length) const
{
    // Negative lengths are raised to 0 before the cast, which would turn -1 into 4294967295.
    edit.SetText(FormatDisplayLength(static_cast<std::uint32_t>(std::max<std::int64_t>(length, 0)), Unit()));
}
