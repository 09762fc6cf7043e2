/*
 * Runs a modal dialog over a SupportDialog object on the stack of ShowSupportDialog. The object's
 * address goes in as the dialog's creation parameter, and SupportDlgProc passes messages on
 * through DispatchDialogMessage to OnMessage. The object's own state does not change:
 * WM_INITDIALOG fills the texts, and each WM_PAINT draws the band and the picture again.
 * ColourStatic gives the texts on the band the band's brush, so that they blend into it.
 */
#include "ui/about/support_dialog.h"

#include "resource_module/dialogs/support_dialog.h"
#include "ui/about/about_texts.h"
#include "ui/about/header_band.h"
#include "ui/controls/dialog_procedure.h"
#include "ui/controls/drawing.h"
#include "ui/tools/companion_tools.h"
#include "ui/tools/support_link.h"

namespace {

class SupportDialog {
public:
    SupportDialog(const PrinterContext& context, HBITMAP picture) : context_(context), picture_(picture) {}

    INT_PTR OnMessage(const DialogMessage& message) const;

private:
    void Init(HWND dialog) const;
    void PaintFrame(HWND dialog) const;
    void OnCommand(HWND dialog, int id) const;
    void OpenSupportPage(HWND dialog) const;

    const PrinterContext& context_;
    // Nothing here deletes it, and it has to last until the dialog closes.
    HBITMAP picture_;
};

// The texts on the white band get its colour; the others keep the dialog's.
INT_PTR ColourStatic(HDC dc, HWND control)
{
    constexpr int kOnBand[] = {IDC_SUPPORT_HEADER, IDC_SUPPORT_PRODUCT, IDC_SUPPORT_VERSION, IDC_SUPPORT_DATE};
    if (std::ranges::count(kOnBand, GetDlgCtrlID(control)) == 0)
        return FALSE;
    // This colour goes behind the letters, and the brush over the rest of the control.
    SetBkColor(dc, kWhite);
    return reinterpret_cast<INT_PTR>(HeaderBandBrush());
}

INT_PTR SupportDialog::OnMessage(const DialogMessage& message) const
{
    switch (message.Id) {
    case WM_INITDIALOG:
        Init(message.Window);
        return TRUE;
    case WM_PAINT:
        PaintFrame(message.Window);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // For this message the dialog procedure's result is the brush itself; FALSE leaves the
        // default colours.
        return ColourStatic(reinterpret_cast<HDC>(message.WParam), reinterpret_cast<HWND>(message.LParam));
    case WM_COMMAND:
        OnCommand(message.Window, message.ControlId());
        return TRUE;
    default:
        return FALSE;
    }
}

void SupportDialog::Init(HWND dialog) const
{
    const auto fill = [dialog](int id, const std::wstring& text) {
        // An empty text leaves the control with what the dialog template gave it.
        if (!text.empty())
            DlgControl(dialog, id).SetText(text);
    };
    const DriverRelease release = ReadDriverRelease(context_);
    fill(IDC_SUPPORT_VERSION, VersionLine(context_, release));
    fill(IDC_SUPPORT_DATE, release.Date);
    fill(IDC_SUPPORT_COPYRIGHT, CopyrightLine(context_, dialog));
}

void SupportDialog::PaintFrame(HWND dialog) const
{
    const PaintDc dc(dialog);
    // The band comes first, so that it cannot cover the picture.
    PaintHeaderBand(dc.Get(), DlgControl(dialog, IDC_SUPPORT_HEADER));
    DrawBitmapScaled(dc.Get(), DlgControl(dialog, IDC_SUPPORT_PICTURE), picture_);
}

void SupportDialog::OnCommand(HWND dialog, int id) const
{
    // Esc and the close box arrive as IDCANCEL. Both ids end alike, as ShowSupportDialog ignores
    // the result.
    if (id == IDOK || id == IDCANCEL)
        EndDialog(dialog, IDOK);
    else if (id == IDC_SUPPORT_LINK)
        OpenSupportPage(dialog);
}

void SupportDialog::OpenSupportPage(HWND dialog) const
{
    ShellOpen(dialog, BuildSupportUrl(context_.Model.Block.ModelId), nullptr, {});
}

INT_PTR CALLBACK SupportDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchDialogMessage<SupportDialog>({dialog, message, wParam, lParam});
}

} // namespace

void ShowSupportDialog(const PrinterContext& context, HWND owner, HBITMAP picture)
{
    SupportDialog dialog(context, picture);
    DialogBoxParamW(context.ResourceModule.get(), SUPPORT_DIALOG_TEMPLATE, owner, SupportDlgProc,
                    reinterpret_cast<LPARAM>(&dialog));
}
