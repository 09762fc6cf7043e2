// The basic sheet's medium list.
#include "resource_module/dialogs/basic_sheet.h"
#include "ui/controls/texts.h"
#include "ui/sheets/basic/basic_sheet.h"

// Reads the media again and rebuilds the list. The earlier selection is lost, so callers must
// select an entry afterwards.
void BasicSheet::FillMediaList()
{
    PrinterContext& context = state_.Context;
    // The paper-setting tool changes the model's media, and the label-format tool the formats. When they cannot be
    // read, the earlier ones stay in use.
    if (auto model = QueryModelData(context.Heap, context.Printer))
        context.Model = std::move(*model);
    if (auto formats = ReadLabelFormatsUnlessHeld(context.Printer))
        context.LabelTable = std::move(*formats);

    const auto add = [this](const std::vector<MediaChoice>& choices) {
        for (const auto& [name, paperId] : choices)
            mediaList_.Add(KeepLeftToRight(Window(), name), paperId);
    };
    mediaList_.Clear();
    add(StandardMediaChoices(context.Model, state_.Settings()));
    // Counted between the two groups, so a selection at or beyond this index is a label format.
    standardMediaCount_ = static_cast<int>(mediaList_.Send(CB_GETCOUNT));
    add(LabelFormatChoices(context.LabelTable));
}

void BasicSheet::SelectPaper(int paperId)
{
    FillMediaList();
    mediaList_.SelectByData(paperId);
    OnMediaSelChanged();
}

// The name and the paper id are noted before the list is rebuilt. An entry that still has both is
// taken as unchanged; otherwise the name is looked up, and failing that the fallback paper is
// selected.
void BasicSheet::OnMediaDropDown()
{
    const std::wstring name = mediaList_.SelectedText();
    const LPARAM paperId = mediaList_.SelectedData();
    FillMediaList();
    mediaList_.Select(FindComboItemByData(mediaList_, paperId));
    if (!name.empty() && mediaList_.SelectedText() == name)
        return;

    // A label format gets another paper id when one before it is deleted.
    mediaList_.Select(static_cast<int>(mediaList_.Send(CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(name.c_str()))));
    if (mediaList_.Selection() == CB_ERR)
        mediaList_.SelectByData(FallbackPaperId(state_.Context));
    OnMediaSelChanged();
}

void BasicSheet::OnMediaSelChanged()
{
    // Cleared first because only SelectStandardMedia sets it; a label format leaves it false even
    // though its size edits are locked.
    state_.FixedSize = false;
    const auto paperId = static_cast<int>(mediaList_.SelectedData());
    if (mediaList_.Selection() >= standardMediaCount_)
        SelectCustomLabel(paperId - kFirstLabelFormatPaperId);
    else
        SelectStandardMedia(paperId);

    state_.SetMediaSummary(mediaList_.SelectedText(), state_.FixedSize ? 0 : state_.Settings().SplitCount);
    // TakeMedium has just written this text, so the summary can copy it.
    state_.SetSummary(SummaryLine::Width, Control(IDC_BASIC_MEDIA_WIDTH).Text());
    // Limits the feed and then the length for the new medium, before the controls are enabled to
    // match.
    CommitFeed();
    UpdateControlStates();
    state_.NotifySettingsChanged();
}

// Unlike a refresh, the user's choice brings a new size, whose texts are not the user's edits.
void BasicSheet::OnMediaChosen()
{
    OnMediaSelChanged();
    if (state_.FixedSize || state_.Settings().LabelFormatIndex != 0)
        TakeChosenSize(state_.Context, state_.Context.CurrentMedium(), length_.Text(), feed_.Text());
}

void BasicSheet::SelectStandardMedia(int paperId)
{
    const MediaTableEntry& medium = StandardMedium(state_.Context.Model, paperId);
    // The entry's own id is stored, not the requested one, since StandardMedium may have fallen
    // back to another medium.
    TakeMedium(medium, medium.PaperId, 0);
    // Set before the size is shown, because OnFeedChanged reads it to decide whether the summary
    // gets a feed.
    state_.FixedSize = medium.HasFixedSize();
    if (state_.FixedSize)
        ShowLockedSize(FixedSizeOf(medium, state_.Context.ModelInfo.DefaultYResolution(), Unit()));
    else
        EnableSizeEdits(true);
}

void BasicSheet::SelectCustomLabel(int formatIndex)
{
    const PrinterContext& context = state_.Context;
    // The index must lie within the table, as at() throws otherwise.
    const LabelFormatRecord& format = context.LabelTable.at(formatIndex);
    const MediaTableEntry& medium = BaseMediumOf(format, context.Model, state_.Settings());
    // The stored index is one higher than the table's, which leaves 0 for no label format: the
    // first format is stored as 1, and TakeChosenSize subtracts the 1 again.
    TakeMedium(medium, LabelFormatPaperId(formatIndex), formatIndex + 1);
    ShowLockedSize(SizeOfLabelFormat(format, medium, context.ModelInfo.DefaultYResolution(), Unit()));
}

void BasicSheet::TakeMedium(const MediaTableEntry& medium, int paperId, int labelFormatIndex)
{
    PrivateDevMode& settings = state_.Settings();
    state_.DevMode().Public.dmPaperSize = static_cast<short>(paperId);
    settings.MediaIndex = medium.Index;
    settings.SplitCount = medium.SplitCount;
    settings.LabelFormatIndex = static_cast<std::uint8_t>(labelFormatIndex);
    Control(IDC_BASIC_MEDIA_WIDTH).SetText(FormatMediaSize(state_.Context.Model, medium, Unit(), state_.UnitWord()));
}

// Setting the texts also stores the values through the change handlers, so the locked edits and
// the settings agree.
void BasicSheet::ShowLockedSize(const LengthAndFeed& size)
{
    ShowLength(feed_, size.Feed);
    ShowLength(length_, size.Length);
    EnableSizeEdits(false);
}

void BasicSheet::EnableSizeEdits(bool enabled) const
{
    length_.EnableWithSpin(enabled);
    feed_.EnableWithSpin(enabled);
}
