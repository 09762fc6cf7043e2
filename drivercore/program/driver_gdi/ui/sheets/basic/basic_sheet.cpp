/*
 * Shows the working device mode in the dialog's controls and stores what the user changes there.
 * OnMessage and OnCommand pass notifications to handlers, which read a control, store its value
 * and refresh what depends on it. Update goes the other way: it writes a source's values to the
 * controls and calls the same handlers, so loading and editing share one path into the settings.
 * Init must have attached the controls before Update runs.
 */
#include "ui/sheets/basic/basic_sheet.h"

#include "core/base/user_locale.h"
#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/strings/sheets.h"
#include "ui/context/display_lengths.h"
#include "ui/controls/drawing.h"
#include "ui/sheets/basic/basic_rules.h"
#include "ui/tools/companion_tools.h"

#include <commctrl.h>

#include <boost/bind/bind.hpp>

#include <algorithm>

namespace {

// The length and the feed have their limits from the medium; their ranges only give the arrows their direction.
constexpr NumberEdit::Rules kLengthEdit{IDC_BASIC_LENGTH_EDIT, IDC_BASIC_LENGTH_SPIN, 6, true, 0, 5000};
constexpr NumberEdit::Rules kFeedEdit{IDC_BASIC_FEED_EDIT, IDC_BASIC_FEED_SPIN, 5, true, 0, 300};
constexpr NumberEdit::Rules kCopiesEdit{IDC_BASIC_COPIES_EDIT, IDC_BASIC_COPIES_SPIN, 4, false, 1, kMaxCopies};
constexpr NumberEdit::Rules kCutIntervalEdit{IDC_BASIC_CUT_INTERVAL_EDIT, IDC_BASIC_CUT_INTERVAL_SPIN, 2, true, 1, 99};
// OnMessage consumes notifications from these ids only, so a further spin control has to be added
// here as well as in OnSpin.
constexpr int kSpinIds[] = {kLengthEdit.SpinId, kFeedEdit.SpinId, kCopiesEdit.SpinId, kCutIntervalEdit.SpinId};

// Ties a model feature to its caption, its stored byte and its enabled flag. One row is enough for
// an option to be offered, loaded, stored and enabled, as the loops below go through the whole
// table.
struct Option {
    Feature Shown;
    UINT TextId;
    std::uint8_t PrivateDevMode::*Setting;
    bool OptionStates::*Enabled;
};

constexpr Option kOptions[] = {
    {Feature::CutEvery, IDS_OPTION_CUT_EVERY, &PrivateDevMode::CutEvery, &OptionStates::CutEvery},
    {Feature::CutAtEnd, IDS_OPTION_CUT_AT_END, &PrivateDevMode::CutAtEnd, &OptionStates::CutAtEnd},
    {Feature::Mirror, IDS_OPTION_MIRROR, &PrivateDevMode::Mirror, &OptionStates::Mirror},
    {Feature::FeedToImageEdge, IDS_OPTION_CUT_REAR_BLANK, &PrivateDevMode::CutRearBlank, &OptionStates::CutRearBlank},
    {Feature::Peeler, IDS_OPTION_PEELER, &PrivateDevMode::PeelerFunction, &OptionStates::Peeler},
};

// The sheet is bound by address, so it has to outlive the connections made with this.
auto UpdateBasicSheet(BasicSheet& sheet)
{
    return boost::bind(&BasicSheet::Update, &sheet, boost::placeholders::_1);
}

INT_PTR CALLBACK BasicSheetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sheet::Dispatch({window, message, wParam, lParam});
}

} // namespace

BasicSheet::BasicSheet(MainDialogState& state)
    : Sheet(state, BASIC_SHEET_TEMPLATE, BasicSheetDlgProc), length_(kLengthEdit), feed_(kFeedEdit),
      copies_(kCopiesEdit), cutInterval_(kCutIntervalEdit)
{
}

// Attaches the controls, fills them from the device mode, and only then connects the sheet to the
// shared signals.
void BasicSheet::Init()
{
    mediaList_.Attach(IDC_BASIC_MEDIA_LIST, Window());
    for (NumberEdit* edit : {&length_, &feed_, &copies_, &cutInterval_})
        edit->Attach(Window());
    Control(IDC_BASIC_RESERVED_1).Offer(false);
    Control(IDC_BASIC_RESERVED_2).Offer(false);
    InitOptionCheckBoxes();
    Control(IDC_BASIC_PAPER_SETTING).Send(BCM_SETSHIELD, 0, TRUE);
    // Without a decimal separator the sheet stays unfilled and is not connected to the signals.
    if (DecimalSeparator() == 0)
        return;

    PrinterContext& context = state_.Context;
    // Known beforehand, the text keeps the feed's dots from being rounded by merely showing them.
    if (!context.Embedded)
        context.ShownFeedText = FormatDisplayLength(DisplayFeedOf(context.DevMode), Unit());
    Update(context.DevMode);
    // Update may have limited the values, so the texts are taken again. Otherwise
    // CommitFocusedEdit would count a limited value as the user's edit.
    if (!context.Embedded) {
        context.ShownLengthText = length_.Text();
        context.ShownFeedText = feed_.Text();
    }
    state_.RefreshWholeSummary();
    // Connected last, so nothing raised during the first fill can come back to this sheet through
    // these signals.
    state_.SettingsChanged.Connect(UpdateBasicSheet(*this));
    state_.OtherSettingsChanged.Connect(UpdateBasicSheet(*this));
}

// Starts with the option boxes hidden and offers one per table row. The cut interval has no row of
// its own, so its edit and label follow CutEvery separately.
void BasicSheet::InitOptionCheckBoxes()
{
    HideOptionBoxes(IDC_BASIC_OPTION_FIRST, IDC_BASIC_OPTION_LAST);
    for (const Option& option : kOptions)
        OfferOption(option.Shown, option.TextId);
    cutInterval_.OfferWithSpin(state_.Supports(Feature::CutEvery));
    Control(IDC_BASIC_CUT_INTERVAL_LABEL).Offer(state_.Supports(Feature::CutEvery));
}

bool BasicSheet::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        return true;
    case WM_PAINT: {
        // The picture is chosen from the stored settings at paint time, so handlers store first
        // and then invalidate. Without a picture no PaintDc is made and the message counts as not
        // handled.
        const HBITMAP picture = state_.Pictures.Picture(CopiesPictureId(state_.DevMode()));
        return picture && PaintBitmapTransparent(PaintDc(Window()).Get(), Control(IDC_BASIC_COPIES_PICTURE), picture);
    }
    case WM_NOTIFY: {
        const auto id = static_cast<int>(message.Notification().idFrom);
        if (std::ranges::count(kSpinIds, id) == 0)
            return false;
        // The arrows only deliver a step; the handlers add it to the value in the edit and limit
        // the result.
        if (message.Notification().code == UDN_DELTAPOS)
            OnSpin(id, message.Notification<NMUPDOWN>().iDelta);
        return true;
    }
    case WM_BASIC_REFORMAT:
        OnUnitsChanged();
        return true;
    default:
        return false;
    }
}

bool BasicSheet::OnCommand(int id, int notification)
{
    switch (id) {
    case IDC_BASIC_MEDIA_LIST:
        if (notification == CBN_SELCHANGE)
            OnMediaChosen();
        else if (notification == CBN_DROPDOWN)
            OnMediaDropDown();
        return true;
    case IDC_BASIC_LENGTH_EDIT:
        OnEditNotification(notification, &BasicSheet::OnLengthChanged, &BasicSheet::CommitLength);
        return true;
    case IDC_BASIC_FEED_EDIT:
        OnEditNotification(notification, &BasicSheet::OnFeedChanged, &BasicSheet::CommitFeed);
        return true;
    case IDC_BASIC_COPIES_EDIT:
        OnEditNotification(notification, &BasicSheet::OnCopiesChanged, &BasicSheet::OnCopiesKillFocus);
        return true;
    case IDC_BASIC_CUT_INTERVAL_EDIT:
        OnEditNotification(notification, &BasicSheet::OnCutIntervalChanged, &BasicSheet::OnCutIntervalKillFocus);
        return true;
    case IDC_BASIC_PORTRAIT:
    case IDC_BASIC_LANDSCAPE:
        OnOrientationChanged();
        return true;
    case IDC_BASIC_COLLATE:
    case IDC_BASIC_REVERSE_ORDER:
        OnCollateOrderChanged();
        return true;
    case IDC_BASIC_ROTATE:
        OnRotateChanged();
        return true;
    case IDC_BASIC_PAPER_SETTING:
        LaunchPaperSetting();
        return true;
    case IDC_BASIC_DEFAULTS:
        RestoreDefaults();
        return true;
    default:
        // The option boxes occupy a contiguous range of ids, so they share one handler that reads
        // them all again.
        if (id < IDC_BASIC_OPTION_FIRST || id > IDC_BASIC_OPTION_LAST)
            return false;
        OnOptionCheckChanged();
        return true;
    }
}

// Typing stores the value at once, while limiting waits until the edit loses the focus, so that a
// half-typed number is not corrected under the user's hands.
void BasicSheet::OnEditNotification(int notification, void (BasicSheet::*onChange)(), void (BasicSheet::*commit)())
{
    if (notification == EN_CHANGE)
        (this->*onChange)();
    else if (notification == EN_KILLFOCUS)
        (this->*commit)();
}

void BasicSheet::OnSpin(int id, int delta)
{
    switch (id) {
    case IDC_BASIC_LENGTH_SPIN:
        return OnLengthSpin(delta);
    case IDC_BASIC_FEED_SPIN:
        return OnFeedSpin(delta);
    case IDC_BASIC_COPIES_SPIN:
        return OnCopiesSpin(delta);
    case IDC_BASIC_CUT_INTERVAL_SPIN:
        return OnCutIntervalSpin(delta);
    }
}

// The source may be the working device mode itself, and the handlers called here write to that
// one. Each group of controls must therefore be set completely before its handler runs, or a stale
// control would overwrite a value not yet shown.
void BasicSheet::Update(DriverDevMode& source)
{
    const PrivateDevMode& settings = source.Private;
    Control(IDC_BASIC_COLLATE).SetCheck(settings.Collate == 1);
    Control(IDC_BASIC_REVERSE_ORDER).SetCheck(settings.ReverseOrder == 1);
    copies_.SetText(std::to_wstring(source.Public.dmCopies));
    // Stores both boxes at once, so it has to follow both SetCheck calls.
    OnCollateOrderChanged();

    Control(IDC_BASIC_PORTRAIT).SetCheck(source.Public.dmOrientation == DMORIENT_PORTRAIT);
    Control(IDC_BASIC_LANDSCAPE).SetCheck(source.Public.dmOrientation == DMORIENT_LANDSCAPE);
    OnOrientationChanged();

    // What the user typed reaches LabelLength only on confirmation.
    const bool working = &source == &state_.DevMode();
    ShowLength(length_, working ? settings.DisplayLength : TenthMmToDisplay(settings.LabelLength, Unit()));
    // May replace the source's paper id and raise its feed, so it comes before the feed is shown
    // and the paper selected.
    ChooseListedPaper(source, state_.Context.Model, settings.Adjust4Inch == 1);
    // The dots are converted with the source's own resolution; OnFeedChanged stores them at the
    // working one.
    ShowLength(feed_, DotsToDisplay(settings.Feed, source.Public.dmYResolution, Unit()));

    if (state_.Supports(Feature::CutEvery))
        cutInterval_.SetWithinRange(static_cast<int>(settings.CutEveryNum));
    for (const Option& option : kOptions)
        OptionBox(option.Shown).SetCheck(settings.*option.Setting == 1);
    OnOptionCheckChanged();

    // Fills the list and applies the medium, including its limits. This must precede
    // OnRotateChanged, which applies the selected list entry again.
    SelectPaper(source.Public.dmPaperSize);
    mediaList_.Enable(!state_.IsCropPrintOn());

    // The inverse of OnRotateChanged. With RotatedFeed, a rotated setting gives true != true, an
    // unchecked box, which reads back as false != true, rotated again.
    Control(IDC_BASIC_ROTATE)
        .SetCheck((settings.RotateDegree == kRotatedDegrees) != state_.Supports(Feature::RotatedFeed));
    OnRotateChanged();
}

void BasicSheet::OnOrientationChanged()
{
    state_.DevMode().Public.dmOrientation =
        Control(IDC_BASIC_PORTRAIT).IsChecked() ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    state_.MarkDirty(SummaryLine::Media);
    state_.NotifySettingsChanged();
}

// Where labels come out upright when rotated, the box stands for no rotation.
void BasicSheet::OnRotateChanged()
{
    const bool rotated = Control(IDC_BASIC_ROTATE).IsChecked() != state_.Supports(Feature::RotatedFeed);
    state_.Settings().RotateDegree = rotated ? kRotatedDegrees : 0;
    OnMediaSelChanged();
}

void BasicSheet::OnCollateOrderChanged()
{
    // Both are stored before the picture is invalidated, since painting picks the bitmap from
    // them.
    state_.Settings().ReverseOrder = Control(IDC_BASIC_REVERSE_ORDER).IsChecked();
    state_.Settings().Collate = Control(IDC_BASIC_COLLATE).IsChecked();
    UpdatePreviewImage();
}

void BasicSheet::OnOptionCheckChanged()
{
    for (const Option& option : kOptions) {
        // An option without a box keeps the setting it has.
        if (const DlgControl box = OptionBox(option.Shown))
            state_.Settings().*option.Setting = box.IsChecked();
    }
    UpdateControlStates();
    state_.NotifySettingsChanged();
}

// Works from the stored settings rather than from the boxes, so a handler must store its change
// before calling this. CutInterval, for example, follows the stored CutEvery.
void BasicSheet::UpdateControlStates()
{
    const OptionStates enabled =
        EnabledOptions(state_.Settings(), state_.CurrentMediaKind(), state_.FixedSize, state_.IsCropPrintOn());
    for (const Option& option : kOptions)
        OptionBox(option.Shown).Enable(enabled.*option.Enabled);
    if (state_.Supports(Feature::CutEvery))
        cutInterval_.EnableWithSpin(enabled.CutInterval);
    Control(IDC_BASIC_ROTATE).Enable(enabled.Rotate);
    state_.UpdateCutPreview();
}

void BasicSheet::UpdatePreviewImage() const
{
    InvalidateControlRect(Control(IDC_BASIC_COPIES_PICTURE), true);
}

// The defaults are not copied as a block: Update shows them, and the handlers store what the
// controls then hold. The feed is committed afterwards, which limits the length too.
void BasicSheet::RestoreDefaults()
{
    state_.BasicDefaultsRestored();
    Update(state_.Context.DefaultDevMode);
    CommitFeed();
    state_.RefreshWholeSummary();
}

void BasicSheet::LaunchPaperSetting() const
{
    LaunchCompanionTool(state_.Context, Window(), CompanionTool::PaperSetting);
}
