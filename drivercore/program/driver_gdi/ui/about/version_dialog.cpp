/*
 * Shows a modal dialog with the About lines, a system line and a logo. ShowVersionDialog keeps the
 * VersionDialog object on its stack and passes its address as the creation parameter, so the
 * object and its logo last until the dialog has closed. Messages come through VersionDlgProc to
 * OnMessage, which fills the texts once and repaints the band and the logo at each WM_PAINT.
 */
#include "ui/about/version_dialog.h"

#include "core/entries/module_entry.h"
#include "resource_module/dialogs/version_dialog.h"
#include "resource_module/strings/about.h"
#include "resources/module_ids.h"
#include "ui/about/about_texts.h"
#include "ui/about/header_band.h"
#include "ui/controls/dialog_procedure.h"
#include "ui/controls/drawing.h"
#include "ui/controls/texts.h"

namespace {

constexpr wchar_t kOldestWindows[] = L"Vista";

class VersionDialog {
public:
    explicit VersionDialog(const PrinterContext& context) : context_(context) {}

    INT_PTR OnMessage(const DialogMessage& message) const;

private:
    void Init(HWND dialog) const;
    void Paint(HWND dialog) const;

    const PrinterContext& context_;
    // Comes from this module's own resources, while the dialog template comes from the context's
    // resource module. It is loaded with the object, before the dialog opens.
    GdiObjectHolder<HBITMAP> logo_ = LoadBitmapResource(ModuleHandle(), IDB_LOGO);
};

INT_PTR VersionDialog::OnMessage(const DialogMessage& message) const
{
    switch (message.Id) {
    case WM_INITDIALOG:
        Init(message.Window);
        return TRUE;
    case WM_PAINT:
        Paint(message.Window);
        return TRUE;
    case WM_COMMAND:
        // Esc and WM_CLOSE both arrive as IDCANCEL.
        if (message.ControlId() == IDOK || message.ControlId() == IDCANCEL)
            EndDialog(message.Window, 0);
        // Notifications from other controls count as handled too.
        return TRUE;
    default:
        return FALSE;
    }
}

void VersionDialog::Init(HWND dialog) const
{
    SetWindowTextW(dialog, context_.Text(IDS_VERSION_TITLE).c_str());
    FillAboutLines(context_, dialog);
    DlgControl(dialog, IDC_VERSION_SYSTEM)
        .SetText(FormatResourceString(context_.ResourceModule.get(), IDS_SYSTEM_FORMAT, kOldestWindows));
}

void VersionDialog::Paint(HWND dialog) const
{
    const PaintDc dc(dialog);
    PaintHeaderBand(dc.Get(), DlgControl(dialog, IDC_VERSION_HEADER));
    if (const auto place = DlgControl(dialog, IDC_VERSION_LOGO).Placement()) {
        // The logo keeps its size at every resolution, while its place grows.
        const SIZE size = BitmapSize(logo_.get());
        // Left-aligned and centred in height: a place from 10 to 70 and a logo 40 high give (10 +
        // 70 - 40) / 2 = 20, with 10 free above and below.
        StretchBitmap(dc.Get(), logo_.get(), {place->left, (place->top + place->bottom - size.cy) / 2}, size);
    }
}

INT_PTR CALLBACK VersionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchDialogMessage<VersionDialog>({dialog, message, wParam, lParam});
}

} // namespace

void ShowVersionDialog(const PrinterContext& context, HWND owner)
{
    VersionDialog dialog(context);
    DialogBoxParamW(context.ResourceModule.get(), VERSION_DIALOG_TEMPLATE, owner, VersionDlgProc,
                    reinterpret_cast<LPARAM>(&dialog));
}
