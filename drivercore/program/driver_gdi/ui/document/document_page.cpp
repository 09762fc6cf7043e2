/*
 * Handles the messages of the document page, which either shows the settings itself or only serves
 * to open the main settings window. Init decides which, by comparing the tabs of the surrounding
 * sheet with the pages of the library. On an embedded page, typed lengths wait for a pause, a loss
 * of focus or another action before Validate enters them into the context, and the view is then
 * redrawn from there. A DocumentPage lives for one message, so the pending edit is kept in the
 * context. Anything that refills the page must commit pending edits first or lose them.
 */
#include "ui/document/document_page.h"

#include "resource_module/dialogs/document_page.h"
#include "ui/context/display_lengths.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/dialog_procedure.h"
#include "ui/document/confirmation.h"
#include "ui/document/page_edits.h"
#include "ui/document/page_view.h"
#include "ui/main_window/main_dialog.h"
#include "ui/property_sheet/library.h"

#include <commctrl.h>

#include <utility>

namespace {

// Placed just after the other private message so that the two cannot coincide.
constexpr UINT WM_PASS_ON_ACTIVATION = WM_MAIN_DIALOG_CLOSED + 1;

constexpr UINT_PTR kEditTimer = 1;
constexpr UINT kEditPauseMs = 1500;

// 0 when the page has no tab control beside it.
LRESULT CountTabs(HWND page)
{
    // The first sibling that reports a count above 0 is taken for the tab control.
    for (HWND sibling = GetWindow(page, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (const LRESULT count = SendMessageW(sibling, TCM_GETITEMCOUNT, 0, 0))
            return count;
    }
    return 0;
}

// Answers one message. The page's window data belongs to the library, so what lasts longer is kept in the context.
class DocumentPage {
public:
    DocumentPage(HWND page, PrinterContext& context) : page_(page), context_(context), view_(page, context) {}

    INT_PTR OnMessage(const DialogMessage& message);

private:
    void Init();
    void Refill();
    void OpenSettings();
    void OnActivate(WPARAM state) const;
    INT_PTR OnNotify(UINT code);
    void OnReset();
    void OnCommand(int id, int code);
    void OnClick(int id);
    void OnSelection(int id);
    void OnLengthEdit(PageEdit edit, int code);
    void OnScroll(const DialogMessage& message);

    void Validate(PageEdit edit, const std::wstring& text);
    void CommitTimedEdit();
    void CommitCopies();
    void CommitPendingEdits();
    std::optional<PageEdit> StopTimer();
    void ReportChanges() const;

    // While the main settings window is open the page's texts are stale, and must not overwrite what is edited there.
    bool HoldsCurrentTexts() const { return context_.Embedded && !context_.MainDialogWindow; }

    HWND page_;
    PrinterContext& context_;
    PageView view_;
};

INT_PTR DocumentPage::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        Init();
        return FALSE;
    case WM_ACTIVATE:
        OnActivate(LOWORD(message.WParam));
        return FALSE;
    case WM_PASS_ON_ACTIVATION:
        // The window may have closed between posting and arrival, so it is looked up again.
        if (context_.MainDialogWindow)
            SetActiveWindow(context_.MainDialogWindow);
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(message.Notification().code);
    case WM_COMMAND:
        OnCommand(message.ControlId(), message.NotificationCode());
        return TRUE;
    case WM_HSCROLL:
        OnScroll(message);
        return TRUE;
    case WM_TIMER:
        CommitTimedEdit();
        return FALSE;
    case WM_MAIN_DIALOG_CLOSED:
        Refill();
        return TRUE;
    case WM_HELP:
    case WM_CONTEXTMENU:
        return TRUE;
    default:
        return FALSE;
    }
}

void DocumentPage::Init()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    view_.Decorate();

    const LRESULT tabs = CountTabs(page_);
    // Equal counts mean that every tab belongs to this library sheet: 1 tab and 1 page is the
    // driver's own sheet, while 4 tabs and 1 page means that the page sits among those of another
    // program. No tabs at all also counts as embedded.
    context_.Embedded =
        tabs == 0 || tabs != context_.ComPropSheetFn(context_.ComPropSheetHandle, CPSFUNC_GET_PAGECOUNT, 0, 0);
    if (context_.Embedded) {
        TakeShownTexts(context_);
        return;
    }
    // The sheet has nothing to show here, so its frame shrinks to nothing and the main settings
    // window takes its place.
    MoveWindow(GetParent(page_), 0, 0, 0, 0, TRUE);
    OpenSettings();
}

void DocumentPage::Refill()
{
    if (!context_.Embedded)
        return;
    // The pending edit is dropped here, not committed, because the boxes are about to be filled
    // from the context.
    StopTimer();
    context_.FeedValue = DisplayFeedOf(context_.DevMode);
    UpdateLengthLimits(context_);
    ComputeMinimumLength(context_);
    view_.Refill();
    ReportChanges();
}

void DocumentPage::OpenSettings()
{
    // Must come before the window opens: CommitCopies ignores the page's texts from then on, and a
    // timer still running would write an old text over what is edited there.
    CommitPendingEdits();
    OpenMainDialog(context_, page_);
}

void DocumentPage::OnActivate(WPARAM state) const
{
    // Not at once: the sheet has yet to restore its focus, which would activate it again, and so on without end.
    if (state != WA_INACTIVE && context_.MainDialogWindow)
        PostMessageW(page_, WM_PASS_ON_ACTIVATION, 0, 0);
}

INT_PTR DocumentPage::OnNotify(UINT code)
{
    switch (code) {
    case PSN_SETACTIVE:
        Refill();
        return FALSE;
    case PSN_KILLACTIVE:
        CommitPendingEdits();
        // The answer to this notification is read from the window data, and only when the
        // procedure returns TRUE. FALSE there lets the page lose the activation.
        SetWindowLongPtrW(page_, DWLP_MSGRESULT, FALSE);
        return TRUE;
    case PSN_RESET:
        OnReset();
        return FALSE;
    default:
        return FALSE;
    }
}

void DocumentPage::OnReset()
{
    // ConfirmSettings renews the saved device mode, so after Apply these fields return to what was
    // applied, not to what the sheet opened with.
    const DriverDevMode& saved = context_.SavedDevMode;
    PrivateDevMode& settings = context_.DevMode.Private;
    settings.Unit = saved.Private.Unit;
    settings.MediaIndex = saved.Private.MediaIndex;
    settings.Category0MediaIndex = saved.Private.Category0MediaIndex;
    settings.TapeCategory = saved.Private.TapeCategory;
    context_.DevMode.Public.dmOrientation = saved.Public.dmOrientation;
    context_.LengthEdited = false;
}

void DocumentPage::OnCommand(int id, int code)
{
    // A radio button of the unseen page would count as clicked when the sheet gives it the focus.
    if (!context_.Embedded || context_.Page.OwnUpdate)
        return;
    // The two length boxes come first because they react to several codes. The codes of edit boxes
    // differ from those for a selection or a click, so the branches below cannot mistake one for
    // another.
    if (id == IDC_PAGE_LENGTH_EDIT || id == IDC_PAGE_FEED_EDIT)
        OnLengthEdit(id == IDC_PAGE_FEED_EDIT ? PageEdit::Feed : PageEdit::Length, code);
    else if (id == IDC_PAGE_COPIES_EDIT && code == EN_KILLFOCUS)
        CommitCopies();
    else if (code == CBN_SELCHANGE)
        OnSelection(id);
    else if (code == BN_CLICKED)
        OnClick(id);
    ReportChanges();
}

void DocumentPage::OnClick(int id)
{
    DriverDevMode& devMode = context_.DevMode;
    switch (id) {
    case IDC_PAGE_LANDSCAPE:
    case IDC_PAGE_PORTRAIT:
        CheckRadioButton(page_, IDC_PAGE_LANDSCAPE, IDC_PAGE_PORTRAIT, id);
        devMode.Public.dmOrientation = id == IDC_PAGE_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        break;
    case IDC_PAGE_ROLL_CATEGORY:
    case IDC_PAGE_SHEET_CATEGORY:
    case IDC_PAGE_RESERVED_CATEGORY:
        CheckRadioButton(page_, IDC_PAGE_ROLL_CATEGORY, IDC_PAGE_RESERVED_CATEGORY, id);
        // Clicking the category that is already chosen changes nothing. Otherwise the typed
        // lengths are entered before the category changes, since Refill would drop them.
        if (id == IDC_PAGE_ROLL_CATEGORY && devMode.Private.TapeCategory != 0) {
            CommitPendingEdits();
            ChooseRollCategory(context_);
            Refill();
        }
        break;
    case IDC_PAGE_COLLATE:
        devMode.Private.Collate = DlgControl(page_, id).IsChecked();
        break;
    case IDC_PAGE_REVERSE_ORDER:
        devMode.Private.ReverseOrder = DlgControl(page_, id).IsChecked();
        break;
    case IDC_PAGE_REFRESH:
        CommitPendingEdits();
        Refill();
        SetFocus(GetDlgItem(page_, id));
        // ConfirmSettings now works out the length anew instead of keeping the saved one.
        context_.LengthEdited = true;
        break;
    case IDC_PAGE_MORE_SETTINGS:
        OpenSettings();
        break;
    }
}

void DocumentPage::OnSelection(int id)
{
    if (id != IDC_PAGE_MEDIA_LIST && id != IDC_PAGE_FORMAT_LIST)
        return;
    const LPARAM chosen = ComboBox(page_, id).SelectedData();
    // The typed length belongs to the medium chosen so far, so it is entered before the new choice
    // takes effect.
    CommitTimedEdit();
    (id == IDC_PAGE_MEDIA_LIST ? ChooseMedium : ChooseLabelFormat)(context_, chosen);
    view_.ShowSize();
}

void DocumentPage::OnLengthEdit(PageEdit edit, int code)
{
    if (!HoldsCurrentTexts())
        return;
    if (code == EN_UPDATE) {
        context_.Page.TimedEdit = edit;
        // Setting a timer with the same id restarts it, so a number typed with short gaps is
        // checked once, 1.5 seconds after the last key.
        SetTimer(page_, kEditTimer, kEditPauseMs, nullptr);
    } else if (code == EN_KILLFOCUS) {
        // The text is checked right now, so the timer must not check it a second time.
        StopTimer();
        Validate(edit, view_.EditOf(edit).Text());
    }
}

void DocumentPage::OnScroll(const DialogMessage& message)
{
    const bool length = reinterpret_cast<HWND>(message.LParam) == GetDlgItem(page_, IDC_PAGE_LENGTH_SCROLL);
    const PageEdit edit = length ? PageEdit::Length : PageEdit::Feed;
    // Scrolling starts from the value in the context, so a number just typed has to get there
    // first.
    CommitTimedEdit();
    const std::uint32_t value =
        ScrolledLength(LengthOfEdit(context_, edit), LOWORD(message.WParam), HIWORD(message.WParam));
    // The scrolled value goes through its text, so it meets the same checks as a typed one.
    Validate(edit, FormatDisplayLength(value, context_.DevMode.Private.Unit));
}

void DocumentPage::Validate(PageEdit edit, const std::wstring& text)
{
    EnterLength(context_, edit, text);
    view_.ShowSize();
    ReportChanges();
}

void DocumentPage::CommitTimedEdit()
{
    // Stopping the timer makes it fire once per pause. Without a pending edit nothing happens.
    if (const auto edit = StopTimer())
        Validate(*edit, view_.EditOf(*edit).Text());
}

void DocumentPage::CommitCopies()
{
    if (!HoldsCurrentTexts())
        return;
    BOOL isNumber = FALSE;
    const UINT copies = GetDlgItemInt(page_, IDC_PAGE_COPIES_EDIT, &isNumber, FALSE);
    // Text that is empty or not a number leaves the copies as they were, and 0 becomes 1. The box
    // is then rewritten with the value that counts.
    if (isNumber)
        context_.DevMode.Public.dmCopies = static_cast<short>(std::clamp<UINT>(copies, 1, kMaxCopies));
    view_.ShowCopies();
}

void DocumentPage::CommitPendingEdits()
{
    CommitTimedEdit();
    CommitCopies();
}

std::optional<PageEdit> DocumentPage::StopTimer()
{
    KillTimer(page_, kEditTimer);
    // Returns the pending edit and clears it in one step. A timer message already in the queue
    // outlives KillTimer, but then finds no edit and does nothing.
    return std::exchange(context_.Page.TimedEdit, std::nullopt);
}

void DocumentPage::ReportChanges() const
{
    // This is what enables or disables the sheet's Apply button.
    SendMessageW(GetParent(page_), context_.HasUnappliedChanges() ? PSM_CHANGED : PSM_UNCHANGED,
                 reinterpret_cast<WPARAM>(page_), 0);
}

} // namespace

INT_PTR CALLBACK DocumentPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Guarded(FALSE, [&]() -> INT_PTR {
        // Messages that arrive while the page has no context are left to the default handling.
        PrinterContext* context = PrinterContextOfPage(page);
        return context ? DocumentPage(page, *context).OnMessage({page, message, wParam, lParam}) : FALSE;
    });
}
