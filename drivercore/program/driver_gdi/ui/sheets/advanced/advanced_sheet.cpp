/*
 * Binds the controls of one sheet to four settings of the working device mode: halftone,
 * brightness, contrast and distributed printing. Each change handler reads its control, stores the
 * value, updates the summary and reports the change. Update runs the same handlers after setting
 * the controls from a source, so loading settings and a user's change take one path. OnPaint draws
 * the sample from the stored brightness and contrast, and the halftone picture from the last
 * choice.
 */
#include "ui/sheets/advanced/advanced_sheet.h"

#include "resource_module/dialogs/advanced_sheet.h"
#include "resource_module/pictures/pictures.h"
#include "resource_module/strings/sheets.h"
#include "ui/controls/drawing.h"
#include "ui/sheets/advanced/bright_contrast_sample.h"
#include "ui/tools/companion_tools.h"

#include <commctrl.h>

#include <boost/bind/bind.hpp>

namespace {

struct HalftoneChoice {
    HalftoneMethod Method;
    int RadioId;
    int PictureId;
};

// The last one holds while no radio button is checked.
constexpr HalftoneChoice kHalftones[] = {
    {HalftoneMethod::Binary, IDC_ADVANCED_BINARY, IDB_HALFTONE_BINARY},
    {HalftoneMethod::Dither, IDC_ADVANCED_DITHER, IDB_HALFTONE_DITHER},
    {HalftoneMethod::ErrorDiffusion, IDC_ADVANCED_ERROR_DIFFUSION, IDB_HALFTONE_ERROR_DIFFUSION},
};

// Shorter numbers are padded on the left: 7 becomes two spaces and the digit, while -50 already
// fills the width.
constexpr std::size_t kLevelTextWidth = 3;

auto UpdateAdvancedSheet(AdvancedSheet& sheet)
{
    return boost::bind(&AdvancedSheet::Update, &sheet, boost::placeholders::_1);
}

// Asked afresh at every refresh: the printer may have been shared or moved while the window is open.
bool IsRemotePrinter(const SpoolerPrinter& printer)
{
    // When the query fails, the printer counts as local and distributed printing stays available.
    const auto info = GetPrinterAlloc<PRINTER_INFO_2W>(printer.Handle(), 2);
    return info && (info->Attributes & PRINTER_ATTRIBUTE_LOCAL) == 0;
}

INT_PTR CALLBACK AdvancedSheetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sheet::Dispatch({window, message, wParam, lParam});
}

} // namespace

AdvancedSheet::AdvancedSheet(MainDialogState& state) : Sheet(state, ADVANCED_SHEET_TEMPLATE, AdvancedSheetDlgProc) {}

void AdvancedSheet::Init()
{
    // The sliders must be attached before Update sets and reads their positions.
    brightness_.Init(IDC_ADVANCED_BRIGHTNESS_SLIDER, Window());
    contrast_.Init(IDC_ADVANCED_CONTRAST_SLIDER, Window());
    Control(IDC_ADVANCED_LABEL_FORMAT_HINT).SetText(state_.Text(IDS_LABEL_FORMAT_HINT));
    for (const int id : {IDC_ADVANCED_LABEL_FORMAT_TOOL, IDC_ADVANCED_DIST_PRINT_TOOL})
        Control(id).Send(BCM_SETSHIELD, 0, TRUE);
    Update(state_.DevMode());
    // From here on, every emission of SettingsChanged reloads the sheet from the device mode it
    // carries. The binding holds a plain pointer to this sheet, so the sheet must outlive the
    // emissions.
    state_.SettingsChanged.Connect(UpdateAdvancedSheet(*this));
}

bool AdvancedSheet::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_HSCROLL:
        OnScroll(reinterpret_cast<HWND>(message.LParam), message.WParam);
        return true;
    default:
        return false;
    }
}

bool AdvancedSheet::OnCommand(int id, int)
{
    switch (id) {
    case IDC_ADVANCED_BINARY:
    case IDC_ADVANCED_DITHER:
    case IDC_ADVANCED_ERROR_DIFFUSION:
        OnHalftoneChanged();
        return true;
    case IDC_ADVANCED_LABEL_FORMAT_TOOL:
        LaunchLabelFormatTool();
        return true;
    case IDC_ADVANCED_DISTRIBUTED_PRINTING:
        OnDistributedPrintingChanged();
        return true;
    case IDC_ADVANCED_DIST_PRINT_TOOL:
        LaunchDistPrintTool();
        return true;
    case IDC_ADVANCED_DEFAULTS:
        RestoreDefaults();
        return true;
    default:
        return true; // every command has Apply brought up to date
    }
}

void AdvancedSheet::Update(const DriverDevMode& source)
{
    const PrivateDevMode& settings = source.Private;
    // A method that is not in the table leaves the radio buttons as they are. OnHalftoneChanged
    // then stores the method of the button that is checked, in place of the unknown one.
    const bool known = std::ranges::count(kHalftones, settings.Halftone, &HalftoneChoice::Method) != 0;
    for (const HalftoneChoice& choice : kHalftones) {
        if (known)
            Control(choice.RadioId).SetCheck(choice.Method == settings.Halftone);
        Control(choice.RadioId).Enable(!state_.IsCropPrintOn());
    }
    OnHalftoneChanged();

    // The handlers below read the sliders back, so the setting receives the position that the
    // slider took, not the source's number directly.
    brightness_.SetPos(settings.Brightness);
    contrast_.SetPos(settings.Contrast);
    OnBrightnessScroll();
    OnContrastScroll();

    const bool remote = IsRemotePrinter(state_.Context.Printer);
    const DlgControl distributed = Control(IDC_ADVANCED_DISTRIBUTED_PRINTING);
    // For a remote printer the box is cleared whatever the source says. The handler below then
    // stores the setting as off and disables the tool button, so the box must be set before it
    // runs.
    distributed.SetCheck(!remote && settings.DistributedPrinting == 1);
    if (remote)
        distributed.Enable(false);
    OnDistributedPrintingChanged();
}

void AdvancedSheet::OnPaint() const
{
    const PaintDc dc(Window());
    BrightContrastSample(state_.Settings().Brightness, state_.Settings().Contrast)
        .Paint(dc.Get(), Control(IDC_ADVANCED_SAMPLE), state_.ResourceModule.get());
    DrawBitmapScaled(dc.Get(), Control(IDC_ADVANCED_HALFTONE_PICTURE), halftonePicture_);
}

// While the thumb is dragged, the high word of the action is its position in 16 bits. The cast to
// short keeps the sign: 0xFFF6 is set as -10, not as 65526.
void AdvancedSheet::OnScroll(HWND slider, WPARAM action)
{
    // A dragged thumb snaps to whole steps.
    if (LOWORD(action) == TB_THUMBTRACK)
        SendMessageW(slider, TBM_SETPOS, TRUE, static_cast<short>(HIWORD(action)));
    if (slider == brightness_.Window())
        OnBrightnessScroll();
    else if (slider == contrast_.Window())
        OnContrastScroll();
    // Needed here because scrolling arrives as WM_HSCROLL and does not pass through OnCommand.
    state_.UpdateApplyButton();
}

void AdvancedSheet::OnHalftoneChanged()
{
    // The search leaves out the last row, so a miss returns that row and the dereference is always
    // valid. With neither Binary nor Dither checked, the choice is ErrorDiffusion.
    const HalftoneChoice& choice = *std::find_if(std::begin(kHalftones), std::end(kHalftones) - 1,
                                                 [this](const auto& row) { return Control(row.RadioId).IsChecked(); });
    state_.Settings().Halftone = choice.Method;
    // Kept for OnPaint, which must draw the picture again whenever the window is repainted; the
    // next line shows it at once.
    halftonePicture_ = state_.Pictures.Picture(choice.PictureId);
    DrawBitmapScaled(Control(IDC_ADVANCED_HALFTONE_PICTURE), halftonePicture_);
    state_.SetHalftoneSummary();
    state_.NotifySettingsChanged();
}

void AdvancedSheet::OnBrightnessScroll()
{
    // TakeLevel writes the setting through its reference parameter, so the new value is in place
    // before the change is reported.
    state_.SetBrightnessSummary(TakeLevel(brightness_, IDC_ADVANCED_BRIGHTNESS_VALUE, state_.Settings().Brightness));
    state_.NotifySettingsChanged();
}

void AdvancedSheet::OnContrastScroll()
{
    state_.SetContrastSummary(TakeLevel(contrast_, IDC_ADVANCED_CONTRAST_VALUE, state_.Settings().Contrast));
    state_.NotifySettingsChanged();
}

// Stores and shows the slider's position, and returns it as a text for the panel, which needs no padding.
std::wstring AdvancedSheet::TakeLevel(const TrackBar& slider, int valueId, std::int8_t& setting) const
{
    setting = static_cast<std::int8_t>(slider.ReadPos());
    std::wstring text = std::to_wstring(setting);
    std::wstring padded = text;
    padded.insert(0, kLevelTextWidth - std::min(text.size(), kLevelTextWidth), L' ');
    Control(valueId).SetText(padded);
    // The sample is not drawn here: the repaint reaches OnPaint, which reads the setting stored
    // above.
    InvalidateControlRect(Control(IDC_ADVANCED_SAMPLE));
    return text;
}

void AdvancedSheet::OnDistributedPrintingChanged()
{
    const bool on = Control(IDC_ADVANCED_DISTRIBUTED_PRINTING).IsChecked();
    Control(IDC_ADVANCED_DIST_PRINT_TOOL).Enable(on);
    // Stored as 1 or 0; Update checks the box only for exactly 1.
    state_.Settings().DistributedPrinting = on;
    state_.SetDistributedPrintingSummary(on);
    state_.NotifySettingsChanged();
}

void AdvancedSheet::RestoreDefaults()
{
    state_.AdvancedDefaultsRestored();
    // Copies only the four settings of this sheet into the working device mode; the defaults
    // themselves are only read.
    Update(state_.Context.DefaultDevMode);
    state_.RefreshWholeSummary();
}

void AdvancedSheet::LaunchLabelFormatTool() const
{
    // Only a missing printer name disables the button; after any other result the user can try
    // again.
    if (LaunchCompanionTool(state_.Context, Window(), CompanionTool::LabelFormat) == LaunchResult::NoPrinterName)
        Control(IDC_ADVANCED_LABEL_FORMAT_TOOL).Enable(false);
}

void AdvancedSheet::LaunchDistPrintTool() const
{
    // Here the check box is disabled along with the button. Its check mark and the stored setting
    // stay as they were.
    if (LaunchCompanionTool(state_.Context, Window(), CompanionTool::DistributedPrinting) !=
        LaunchResult::NoPrinterName)
        return;
    Control(IDC_ADVANCED_DISTRIBUTED_PRINTING).Enable(false);
    Control(IDC_ADVANCED_DIST_PRINT_TOOL).Enable(false);
}
