/*
 * Composes the texts of the panel's summary lines from the settings and passes signals between the
 * sheets and the panel. Setting a line stores its text and marks it dirty; the panel copies it
 * only when NotifySettingsChanged sends WM_PRNINF_REFRESH, and clears the mark as it reads. A
 * sheet can therefore set several lines and notify once.
 */
#include "ui/main_window/main_dialog_state.h"

#include "core/setup/driver_files.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/strings/common.h"
#include "resource_module/strings/sheets.h"
#include "resource_module/strings/summary.h"
#include "ui/controls/dlg_control.h"
#include "ui/controls/texts.h"
#include "ui/main_window/cut_preview.h"

namespace {

// The value comes from the device mode and may be none of the three; the summary then gets an
// empty name.
std::optional<UINT> HalftoneName(HalftoneMethod method)
{
    switch (method) {
    case HalftoneMethod::Dither:
        return IDS_HALFTONE_DITHER;
    case HalftoneMethod::Binary:
        return IDS_HALFTONE_BINARY;
    case HalftoneMethod::ErrorDiffusion:
        return IDS_HALFTONE_ERROR_DIFFUSION;
    }
    return std::nullopt;
}

// The send is synchronous, so the receiver is done when this returns. Before the window exists the
// message is dropped, but dirty marks stay set for a later refresh.
void SendIfCreated(HWND window, UINT message)
{
    if (window)
        SendMessageW(window, message, 0, 0);
}

} // namespace

bool MainDialogState::LoadResources()
{
    ResourceModule = LoadResourceModule(Context.Printer);
    if (ResourceModule)
        Pictures.Load(ResourceModule.get());
    return ResourceModule != nullptr;
}

std::wstring MainDialogState::UnitWord() const
{
    // Anything but inches reads as millimetres.
    return Text(Settings().Unit == LengthUnit::Inch ? IDS_UNIT_INCH : IDS_UNIT_MM);
}

HWND MainDialogState::CreateChildDialog(const wchar_t* templateName, HWND parent, DLGPROC procedure, void* object) const
{
    const HWND window =
        CreateDialogParamW(ResourceModule.get(), templateName, parent, procedure, reinterpret_cast<LPARAM>(object));
    // As a control parent the child lets Tab reach its controls from the main window's keyboard
    // handling.
    if (window)
        MakeControlParent(window);
    return window;
}

void MainDialogState::SetSummary(SummaryLine line, std::wstring text)
{
    // The line becomes dirty even when the text is the same as before.
    LineOf(line) = {std::move(text), true};
}

void MainDialogState::SetMediaSummary(std::wstring_view name, std::uint8_t layoutIndex)
{
    FormatSummary(SummaryLine::Media, Supports(Feature::ReelTape) ? IDS_SUMMARY_LABEL : IDS_SUMMARY_MEDIA, name);
    // The dirty media line also makes the panel place its dimension texts anew, and that depends
    // on this index, so both must be set before the panel is notified.
    LayoutIndex = layoutIndex;
}

void MainDialogState::SetCopiesSummary(std::wstring_view copies)
{
    FormatSummary(SummaryLine::Copies, IDS_SUMMARY_COPIES, copies);
}

void MainDialogState::SetHalftoneSummary()
{
    const auto name = HalftoneName(Settings().Halftone);
    FormatSummary(SummaryLine::Halftone, IDS_SUMMARY_HALFTONE, name ? Text(*name) : std::wstring());
}

void MainDialogState::SetBrightnessSummary(std::wstring_view brightness)
{
    FormatSummary(SummaryLine::Brightness, IDS_SUMMARY_BRIGHTNESS, brightness);
}

void MainDialogState::SetContrastSummary(std::wstring_view contrast)
{
    FormatSummary(SummaryLine::Contrast, IDS_SUMMARY_CONTRAST, contrast);
}

void MainDialogState::SetDistributedPrintingSummary(bool on)
{
    FormatSummary(SummaryLine::DistributedPrinting, IDS_SUMMARY_DISTRIBUTED_PRINTING, OnOrOff(on));
}

void MainDialogState::UpdateCutPreview()
{
    const auto index = CutPreviewIndex(Settings(), CurrentMediaKind(), Context.ModelCapabilities);
    CutPreviewBitmap = Pictures.CutPreview(index.value_or(0));
    // Only the value 1 reads as on.
    FormatSummary(SummaryLine::CutRearBlank, IDS_SUMMARY_CUT_REAR_BLANK, OnOrOff(Settings().CutRearBlank == 1));
    if (Supports(Feature::Peeler))
        FormatSummary(SummaryLine::Peeler, IDS_SUMMARY_PEELER, OnOrOff(Settings().PeelerFunction == 1));
    // Settings that no picture shows leave the panel as it is.
    for (const SummaryLine line : {SummaryLine::CutPicture, SummaryLine::CutRearBlank, SummaryLine::Peeler})
        LineOf(line).Dirty = index.has_value();
}

void MainDialogState::NotifySettingsChanged() const
{
    SendIfCreated(PanelWindow, WM_PRNINF_REFRESH);
}

void MainDialogState::RefreshWholeSummary()
{
    // Includes lines whose text has not changed, for when the panel has to copy everything again.
    for (Line& line : lines_)
        line.Dirty = true;
    NotifySettingsChanged();
}

void MainDialogState::ReformatBasicSheet() const
{
    SendIfCreated(BasicSheetWindow, WM_BASIC_REFORMAT);
}

void MainDialogState::UpdateApplyButton() const
{
    // The button is reached through the context, since this class does not hold the main window's
    // handle.
    DlgControl(Context.MainDialogWindow, IDC_MAIN_APPLY).Enable(Context.HasUnappliedChanges());
}

void MainDialogState::FormatSummary(SummaryLine line, UINT formatId, std::wstring_view value)
{
    SetSummary(line, FormatResourceString(ResourceModule.get(), formatId, value));
}

std::wstring MainDialogState::OnOrOff(bool on) const
{
    return Text(on ? IDS_ON : IDS_OFF);
}
