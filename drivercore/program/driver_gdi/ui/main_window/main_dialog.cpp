/*
 * Opens the main settings window, fills it with the panel and the sheets, and carries OK, Cancel
 * and Apply back to the property sheet or to the page that embeds it. OpenMainDialog makes a
 * MainDialog, whose Create loads the resources, takes a snapshot of the context and creates the
 * modeless window; WM_INITDIALOG then builds everything inside it. All sheets work on the one
 * shared PrinterContext, so Cancel in an embedded window undoes their work by writing the snapshot
 * back. Standing alone, the window only presses the property sheet's buttons.
 */
#include "ui/main_window/main_dialog.h"

#include "resource_module/dialogs/advanced_sheet.h"
#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/dialogs/crop_print_sheet.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/dialogs/other_sheet.h"
#include "resource_module/pictures/pictures.h"
#include "resource_module/strings/main_dialog.h"
#include "ui/controls/drawing.h"
#include "ui/main_window/banner.h"
#include "ui/main_window/cut_length_warning.h"

#include <commctrl.h>

namespace {

INT_PTR CALLBACK MainDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchDialogMessage<MainDialog>({window, message, wParam, lParam});
}

// The frame acts on it once the current message is done with.
void PostSheetButton(HWND page, int button)
{
    // GA_ROOT climbs from the page to its top-level window, which has to be the property sheet,
    // since PSM_PRESSBUTTON means nothing to another window.
    PostMessageW(GetAncestor(page, GA_ROOT), PSM_PRESSBUTTON, button, 0);
}

void TakeTitleAndIcon(HWND window, HWND frame)
{
    SetWindowTextW(window, WindowText(frame).c_str());
    SendMessageW(window, WM_SETICON, ICON_SMALL, SendMessageW(frame, WM_GETICON, ICON_SMALL, 0));
}

void ShowCentredOnDesktop(HWND window)
{
    RECT desktop{};
    RECT own{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(window, &own);
    // A desktop of 1920 by 1080 and a window of 800 by 600 give the corner (560, 240). SWP_NOSIZE
    // makes the two zeros for the size count for nothing.
    SetWindowPos(window, HWND_TOP, (desktop.right - (own.right - own.left)) / 2,
                 (desktop.bottom - (own.bottom - own.top)) / 2, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

} // namespace

void OpenMainDialog(PrinterContext& context, HWND page)
{
    // A context has one window at a time; OnDestroy clears the handle, and only then does a
    // further call create a new one.
    if (context.MainDialogWindow) {
        SetActiveWindow(context.MainDialogWindow);
        return;
    }
    const bool created = Guarded(false, [&] {
        context.Printer.Forget();
        // This releases the object of the previous opening. OnDestroy leaves it alive, so OnOk and
        // OnCancel can still use their members after DestroyWindow.
        context.MainDialog = std::make_unique<MainDialog>(context, page);
        return context.MainDialog->Create();
    });
    if (!created && !context.Embedded)
        PostSheetButton(page, PSBTN_CANCEL);
}

bool MainDialog::Create()
{
    if (!LoadResources())
        return false;
    // CreateDialogParamW handles WM_INITDIALOG before it returns, so the sheets already work on
    // the context by then. A later snapshot would take in what they changed.
    TakeSnapshot();
    // A template that holds a control of an unregistered class fails to become a window.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateDialogParamW(ResourceModule.get(), MAIN_DIALOG_TEMPLATE, page_, MainDlgProc,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

INT_PTR MainDialog::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        OnInitDialog(message.Window);
        return TRUE; // the first tab stop, which the dialog manager gives the focus, is on the basic sheet
    case WM_COMMAND:
        return OnCommand(message.ControlId());
    case WM_NOTIFY:
        // The tab control sends TCN_SELCHANGE after it has moved its selection, so Selection()
        // already names the new tab.
        if (message.Notification().idFrom == IDC_MAIN_TABS && message.Notification().code == TCN_SELCHANGE)
            tabs_.SelectSheet(tabs_.Selection());
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_ACTIVATE:
        // The high word tells whether the window is minimized, so only the low word is compared.
        // Activation by mouse and by other means both count.
        OnActivate(LOWORD(message.WParam) != WA_INACTIVE);
        return FALSE; // the dialog manager saves and restores the focus
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        hook_.SetMenuLoop(message.Id == WM_ENTERMENULOOP);
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    // Answered here, since the default handling would pass them on to the parent.
    case WM_HELP:
    case WM_CONTEXTMENU:
        return TRUE;
    default:
        return FALSE;
    }
}

void MainDialog::OnInitDialog(HWND window)
{
    // Both handles are needed before anything else: Control() goes through window_,
    // UpdateApplyButton through the context.
    window_ = window;
    Context.MainDialogWindow = window;
    hook_.Install(window);
    TakeTitleAndIcon(window, GetParent(window));
    ShowCentredOnDesktop(window);
    CreateSheets();
    if ((Context.Mode & DM_USER_DEFAULT) != 0)
        LayoutButtonsWithApply();
    else
        LayoutButtonsWithoutApply();
    UpdateApplyButton();
    // The window was on show while its buttons passed over each other.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The sheets connect their slots as they are created, so this order is also the one in which they hear of changes.
void MainDialog::CreateSheets()
{
    // The panel precedes the sheets so that a notification sent while they are created finds its
    // window. It stays hidden until all tabs are placed.
    PanelWindow = panel_.Create(window_);
    tabs_.Init(IDC_MAIN_TABS, window_);
    const HWND parent = tabs_.Window();
    BasicSheetWindow = basicSheet_.Create(parent);
    tabs_.PlaceSheet(Text(IDS_TAB_BASIC), BasicSheetWindow, IDC_BASIC_DEFAULTS);
    tabs_.PlaceSheet(Text(IDS_TAB_ADVANCED), advancedSheet_.Create(parent), IDC_ADVANCED_DEFAULTS);
    tabs_.PlaceSheet(Text(IDS_TAB_OTHER), otherSheet_.Create(parent), IDC_OTHER_DEFAULTS);
    // The optional tab comes last, which keeps the others at 0, 1 and 2. OnActivate counts on the
    // other sheet being tab 2.
    if (Supports(Feature::CropPrint))
        tabs_.PlaceSheet(Text(IDS_TAB_CROP_PRINT), cropPrintSheet_.Create(parent), IDC_CROP_DEFAULTS);
    ShowWindow(PanelWindow, SW_SHOW);
    tabs_.SelectSheet(0);
}

// Moves each button one place along: OK to Cancel's, Cancel to Apply's, Apply to the spare one's.
// Each place is read before its own button moves; in the reverse order all three would land on the
// spare button's place.
void MainDialog::LayoutButtonsWithApply() const
{
    Control(IDC_MAIN_SPARE_BUTTON).Offer(false);
    MoveControlToPlacementOf(Control(IDOK), Control(IDCANCEL));
    MoveControlToPlacementOf(Control(IDCANCEL), Control(IDC_MAIN_APPLY));
    MoveControlToPlacementOf(Control(IDC_MAIN_APPLY), Control(IDC_MAIN_SPARE_BUTTON));
}

// OK and Cancel move to the places of the two withdrawn buttons. Those do not move, so the order
// is free here.
void MainDialog::LayoutButtonsWithoutApply() const
{
    Control(IDC_MAIN_APPLY).Offer(false);
    Control(IDC_MAIN_SPARE_BUTTON).Offer(false);
    MoveControlToPlacementOf(Control(IDOK), Control(IDC_MAIN_APPLY));
    MoveControlToPlacementOf(Control(IDCANCEL), Control(IDC_MAIN_SPARE_BUTTON));
}

bool MainDialog::OnCommand(int id)
{
    switch (id) {
    case IDOK:
        OnOk();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    case IDC_MAIN_APPLY:
        OnApply();
        return true;
    default:
        return false;
    }
}

void MainDialog::OnOk()
{
    if (!CommitUnlessWarnedOff())
        return;
    if (!Context.Embedded) {
        PostSheetButton(page_, PSBTN_OK);
        return;
    }
    // Destroying the window comes first, so an edit that commits on losing the focus has done so,
    // and MainDialogWindow is null, when the page hears of the closing.
    DestroyWindow(window_);
    SendMessageW(page_, WM_MAIN_DIALOG_CLOSED, 0, 0);
}

void MainDialog::OnCancel()
{
    if (!Context.Embedded) {
        PostSheetButton(page_, PSBTN_CANCEL);
        return;
    }
    // An edit commits its text when it loses the focus, so the window has to go first.
    DestroyWindow(window_);
    RestoreSnapshot();
    // Sent last, so that the page finds the context already restored.
    SendMessageW(page_, WM_MAIN_DIALOG_CLOSED, 0, 0);
}

void MainDialog::OnApply()
{
    if (!CommitUnlessWarnedOff())
        return;
    basicSheet_.SaveShownTexts();
    // Cancel now goes back to this state rather than to that of the opening.
    TakeSnapshot();
    applied_ = true;
    PostSheetButton(page_, PSBTN_APPLYNOW);
    // The focus leaves Apply before it is disabled, since a disabled button that keeps the focus
    // would leave the keyboard without a target. TRUE says that the first parameter is a window
    // handle.
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDOK).Window()), TRUE);
    Control(IDC_MAIN_APPLY).Enable(false);
}

void MainDialog::OnActivate(bool active)
{
    hook_.SetActive(active);
    // The printer's port may have been changed in another window meanwhile. Only the sheets from the other sheet on
    // are told.
    constexpr int kFirstToldTab = 2;
    // Sending WM_ENABLE does not enable anything by itself; it only serves as the signal to the
    // sheet.
    if (const HWND sheet = tabs_.SelectedSheet(); active && sheet && tabs_.Selection() >= kFirstToldTab)
        SendMessageW(sheet, WM_ENABLE, TRUE, 0);
}

void MainDialog::OnPaint() const
{
    const PaintDc dc(window_);
    DrawModelBanner(dc.Get(), Control(IDC_MAIN_BANNER), Pictures.Picture(IDB_BANNER), Context.ModelName);
    DrawBitmapScaled(dc.Get(), Control(IDC_MAIN_BADGE), Pictures.Picture(IDB_BADGE));
}

void MainDialog::OnDestroy()
{
    hook_.Remove();
    Context.MainDialogWindow = nullptr;
}

// False when the warning holds the user back; OK and Apply then stop with the window still open.
bool MainDialog::CommitUnlessWarnedOff()
{
    if (CheckCutLengthWarning(window_, Context, FixedSize))
        return false;
    // Enter presses the default button without moving the focus, so the edit being typed in may
    // not have committed its text yet.
    basicSheet_.CommitFocusedEdit();
    return true;
}

void MainDialog::TakeSnapshot()
{
    // Filled by position, so the order must follow the declaration of Snapshot. Two swapped
    // members of the same type would still compile.
    snapshot_ = {Context.DevMode,           Context.FeedValue,    Context.FeedMin,         Context.FeedMax,
                 Context.LengthEdited,      Context.FeedEdited,   Context.ShownLengthText, Context.ShownFeedText,
                 Context.ChosenLabelLength, Context.SavedJobFeed, Context.SavedYResolution};
}

void MainDialog::RestoreSnapshot()
{
    // Apply has the property sheet complete the device mode, after the snapshot was renewed.
    Context.DevMode = applied_ ? Context.SavedDevMode : snapshot_.DevMode;
    // An edit that was pending at the opening is pending again after Cancel, but one that Apply
    // has taken in is not.
    Context.LengthEdited = !applied_ && snapshot_.LengthEdited;
    Context.FeedEdited = !applied_ && snapshot_.FeedEdited;
    Context.FeedValue = snapshot_.FeedValue;
    Context.FeedMin = snapshot_.FeedMin;
    Context.FeedMax = snapshot_.FeedMax;
    // What a choice made of the texts and the feed's dots goes too. Apply has confirmed the chosen length.
    Context.ShownLengthText = snapshot_.ShownLengthText;
    Context.ShownFeedText = snapshot_.ShownFeedText;
    Context.ChosenLabelLength = applied_ ? std::nullopt : snapshot_.ChosenLabelLength;
    Context.SavedJobFeed = snapshot_.SavedJobFeed;
    Context.SavedYResolution = snapshot_.SavedYResolution;
}
