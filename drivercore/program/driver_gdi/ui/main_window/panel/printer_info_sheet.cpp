/*
 * Runs the white panel that shows the current settings as text, with a picture of the label and
 * one of the cut. The sheets compose the lines in the shared MainDialogState; on WM_PRNINF_REFRESH
 * the panel copies the dirty ones into its controls. The pictures are painted by hand in WM_PAINT,
 * and the colour of each text is decided when its control asks for it.
 */
#include "ui/main_window/panel/printer_info_sheet.h"

#include "resource_module/dialogs/printer_info_sheet.h"
#include "resource_module/pictures/pictures.h"
#include "ui/about/support_dialog.h"
#include "ui/controls/drawing.h"
#include "ui/controls/texts.h"
#include "ui/sheets/crop/crop_settings.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// In pixels at 96 dpi.
constexpr POINT kPanelOrigin{6, 41};
constexpr SIZE kDimensionTextSize{70, 12};

struct TextControl {
    SummaryLine Line;
    int Id;
    bool IsDimension = false; // means nothing while crop printing is on
};

// The media line and the cut picture are missing because Refresh treats them separately.
constexpr TextControl kTextControls[] = {
    {SummaryLine::Width, IDC_PANEL_WIDTH, true},
    {SummaryLine::Length, IDC_PANEL_LENGTH, true},
    {SummaryLine::Feed, IDC_PANEL_FEED, true},
    {SummaryLine::Copies, IDC_PANEL_COPIES},
    {SummaryLine::CutRearBlank, IDC_PANEL_CUT_REAR_BLANK},
    {SummaryLine::Brightness, IDC_PANEL_BRIGHTNESS},
    {SummaryLine::Contrast, IDC_PANEL_CONTRAST},
    {SummaryLine::DistributedPrinting, IDC_PANEL_DISTRIBUTED_PRINTING},
    {SummaryLine::Halftone, IDC_PANEL_HALFTONE},
    {SummaryLine::Peeler, IDC_PANEL_PEELER},
};

INT_PTR CALLBACK PrinterInfoSheetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchDialogMessage<PrinterInfoSheet>({window, message, wParam, lParam});
}

// WM_CTLCOLOR messages take the brush as the direct return value of the dialog procedure. A stock
// brush need not be deleted.
INT_PTR WhiteBrush()
{
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

} // namespace

HWND PrinterInfoSheet::Create(HWND mainWindow)
{
    return state_.CreateChildDialog(PRINTER_INFO_SHEET_TEMPLATE, mainWindow, PrinterInfoSheetDlgProc, this);
}

INT_PTR PrinterInfoSheet::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        Init(message.Window);
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_CTLCOLORDLG:
        return WhiteBrush();
    case WM_CTLCOLORSTATIC:
        // Called before the static control draws, so a colour change shows only once that control
        // is repainted.
        PrepareText(reinterpret_cast<HDC>(message.WParam), GetDlgCtrlID(reinterpret_cast<HWND>(message.LParam)));
        return WhiteBrush();
    case WM_COMMAND:
        if (message.ControlId() == IDC_PANEL_SUPPORT)
            OnSupportButton();
        return TRUE;
    case WM_PRNINF_REFRESH:
        Refresh();
        return TRUE;
    case WM_DRAWITEM:
    case WM_HELP:
    case WM_CONTEXTMENU:
        return TRUE;
    default:
        return FALSE;
    }
}

void PrinterInfoSheet::Init(HWND window)
{
    // Must come first, since the controls are reached through it.
    window_ = window;
    for (const int id : {IDC_PANEL_RESERVED_1, IDC_PANEL_RESERVED_2, IDC_PANEL_RESERVED_3})
        Control(id).Offer(false);
    Control(IDC_PANEL_PEELER).Offer(state_.Supports(Feature::Peeler));

    const int dpi = GetLogPixelsY(window);
    // At 192 dpi the corner is (12, 82). The size stays that of the template.
    SetWindowPos(window, nullptr, ScaleToDpi(kPanelOrigin.x, dpi), ScaleToDpi(kPanelOrigin.y, dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void PrinterInfoSheet::Refresh()
{
    // TakeDirty clears the mark as it asks. A new medium can change the layout, so the dimension
    // texts move before their own lines are copied.
    if (state_.TakeDirty(SummaryLine::Media)) {
        Control(IDC_PANEL_MEDIA).SetText(state_.Summary(SummaryLine::Media));
        PlaceDimensionTexts();
    }
    for (const auto& [line, id, isDimension] : kTextControls) {
        if (!state_.TakeDirty(line))
            continue;
        // While crop printing is on, a dirty dimension line is hidden and its mark is used up
        // without copying the text. It has to be marked dirty again when crop printing goes off,
        // or it stays hidden.
        const bool hidden = isDimension && state_.IsCropPrintOn();
        if (!hidden)
            Control(id).SetText(state_.Summary(line));
        if (isDimension)
            Control(id).Show(!hidden);
    }
    // Drawn at once, outside WM_PAINT; OnPaint draws the same bitmap whenever the panel is
    // uncovered.
    if (state_.TakeDirty(SummaryLine::CutPicture))
        DrawBitmapScaled(Control(IDC_PANEL_CUT_PICTURE), state_.CutPreviewBitmap);
}

void PrinterInfoSheet::PlaceDimensionTexts() const
{
    // The texts are placed relative to the picture, so without its placement they stay where they
    // are.
    const auto picture = Control(IDC_PANEL_LAYOUT_PICTURE).Placement();
    if (!picture)
        return;
    const int dpi = GetLogPixelsY(window_);
    const auto place = [&](int id, const DimensionText& text) {
        Control(id).SetStaticAlign(text.Alignment);
        // At 192 dpi an offset of (22, 110) becomes (44, 220) and the text 140 by 24 pixels. FALSE
        // leaves out the repaint, as the whole area is invalidated once at the end.
        MoveWindow(Control(id).Window(), picture->left + ScaleToDpi(text.Offset.x, dpi),
                   picture->top + ScaleToDpi(text.Offset.y, dpi), ScaleToDpi(kDimensionTextSize.cx, dpi),
                   ScaleToDpi(kDimensionTextSize.cy, dpi), FALSE);
    };
    const LabelLayout layout = CurrentLayout();
    place(IDC_PANEL_LENGTH, layout.Length);
    place(IDC_PANEL_FEED, layout.Feed);
    place(IDC_PANEL_WIDTH, layout.Width);
    InvalidateControlRect(Control(IDC_PANEL_LAYOUT_AREA), true);
}

void PrinterInfoSheet::OnPaint() const
{
    const PaintDc dc(window_);
    // The layout is worked out anew for each paint, so the picture follows the settings of that
    // moment.
    PaintBitmapTransparent(dc.Get(), Control(IDC_PANEL_LAYOUT_PICTURE),
                           state_.Pictures.Picture(CurrentLayout().PictureId));
    DrawBitmapScaled(dc.Get(), Control(IDC_PANEL_CUT_PICTURE), state_.CutPreviewBitmap);
}

void PrinterInfoSheet::PrepareText(HDC dc, int controlId) const
{
    // Lets the white brush show through behind the letters.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsInEffect(controlId) ? kBlue : kGrey);
}

bool PrinterInfoSheet::IsInEffect(int controlId) const
{
    const PrivateDevMode& settings = state_.Settings();
    switch (controlId) {
    case IDC_PANEL_CUT_REAR_BLANK:
        return settings.CutRearBlank != 0;
    case IDC_PANEL_DISTRIBUTED_PRINTING:
        return settings.DistributedPrinting == 1;
    case IDC_PANEL_PEELER:
        // A peeler that is switched on still shows grey while a roll is the current medium.
        return settings.PeelerFunction == 1 &&
               state_.Context.CurrentMedium().Record.KindWithoutFlags() != MediaKind::Roll;
    // The other lines have no off state and stay blue.
    default:
        return true;
    }
}

void PrinterInfoSheet::OnSupportButton() const
{
    // The panel is a child window, so its parent, the main window, is handed over instead.
    ShowSupportDialog(state_.Context, GetParent(window_), state_.Pictures.Picture(IDB_SUPPORT));
}

LabelLayout PrinterInfoSheet::CurrentLayout() const
{
    const CropMode shownCrop = ShownCropMode(state_.Settings().CropPrint, state_.Context.Model.Block);
    // FixedSize and LayoutIndex are shared state that must be up to date before the panel is
    // refreshed or painted.
    const int key =
        LayoutKey(state_.DevMode(), shownCrop, state_.Context.ModelCapabilities, state_.FixedSize, state_.LayoutIndex);
    return LayoutOfKey(key, IsRtlLayout(window_));
}
