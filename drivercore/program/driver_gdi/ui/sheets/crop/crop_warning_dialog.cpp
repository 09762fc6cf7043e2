/*
 * Shows a modal warning and reports whether the user asked not to see it again. The answer travels
 * as the dialog's result: one of two control ids, which ShowCropWarning turns into a bool.
 */
#include "ui/sheets/crop/crop_warning_dialog.h"

#include "resource_module/dialogs/crop_warning_dialog.h"
#include "resource_module/strings/sheets.h"
#include "ui/controls/dialog_procedure.h"
#include "ui/controls/dlg_control.h"

namespace {

struct CropWarningDialog {
    INT_PTR OnMessage(const DialogMessage& message) const
    {
        const HWND window = message.Window;
        if (message.Id == WM_INITDIALOG) {
            SetWindowTextW(window, State.Context.ModelName.c_str());
            DlgControl(window, IDC_CROP_WARNING_TEXT).SetText(State.Text(IDS_CROP_WARNING));
            return TRUE;
        }
        // Closing the window comes as IDCANCEL.
        const int button = message.Id == WM_COMMAND ? message.ControlId() : 0;
        if (button != IDC_CROP_WARNING_OK && button != IDCANCEL)
            return FALSE;
        // A tick counts only together with the OK button; closing the window discards it.
        const bool suppress = button != IDCANCEL && DlgControl(window, IDC_CROP_WARNING_SUPPRESS).IsChecked();
        return EndDialog(window, suppress ? IDC_CROP_WARNING_SUPPRESS : IDC_CROP_WARNING_OK);
    }

    // A reference is enough, because the modal call returns before the caller's state can go away.
    const MainDialogState& State;
};

INT_PTR CALLBACK CropWarningDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchDialogMessage<CropWarningDialog>({window, message, wParam, lParam});
}

} // namespace

bool ShowCropWarning(HWND owner, const MainDialogState& state)
{
    CropWarningDialog dialog{state};
    // A dialog that cannot be created yields 0 or -1, which compares unequal, so the warning is
    // not taken as suppressed.
    return DialogBoxParamW(state.ResourceModule.get(), CROP_WARNING_DIALOG_TEMPLATE, owner, CropWarningDlgProc,
                           reinterpret_cast<LPARAM>(&dialog)) == IDC_CROP_WARNING_SUPPRESS;
}
