/*
 * Handles the display unit, the start of printing and the 4-inch adjustment. LoadFromSettings sets
 * the controls from a device mode and carries its values into the working one; it serves both the
 * first fill and the return to defaults. Changes that concern other sheets go out through the
 * signals of the shared state, after the working device mode has been updated. What is offered
 * depends on the model's features, and for the 4-inch option on the user's region as well.
 */
#include "ui/sheets/other/other_sheet.h"

#include "core/base/user_locale.h"
#include "core/spooler/ports.h"
#include "resource_module/dialogs/other_sheet.h"
#include "resource_module/strings/sheets.h"
#include "ui/sheets/basic/basic_sheet.h"
#include "ui/sheets/other/unit_change.h"

#include <boost/bind/bind.hpp>

namespace {

// These are offered, enabled and disabled together.
constexpr int kStartControls[] = {IDC_OTHER_START_FRAME, IDC_OTHER_START_AT_ONCE, IDC_OTHER_START_LATER};

auto UpdateAdjust4InchSetting(OtherSheet& sheet)
{
    return boost::bind(&OtherSheet::RestoreDefault4InchSetting, &sheet);
}

INT_PTR CALLBACK OtherSheetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sheet::Dispatch({window, message, wParam, lParam});
}

} // namespace

OtherSheet::OtherSheet(MainDialogState& state, BasicSheet& basicSheet)
    : Sheet(state, OTHER_SHEET_TEMPLATE, OtherSheetDlgProc), basicSheet_(basicSheet)
{
}

void OtherSheet::Init()
{
    InitOptions();
    // Remembered beforehand, because loading may clear the setting; the comparison below then
    // tells whether it did.
    const bool adjusted4Inch = state_.Settings().Adjust4Inch == 1;
    LoadFromSettings(state_.DevMode());
    // Where the adjustment is not offered, the basic sheet then shows the ordinary variant of its medium.
    if (adjusted4Inch && state_.Settings().Adjust4Inch == 0)
        state_.OtherSettingsChanged(state_.DevMode());
    state_.BasicDefaultsRestored.Connect(UpdateAdjust4InchSetting(*this));
}

void OtherSheet::InitOptions()
{
    for (const int id : kStartControls)
        Control(id).Offer(state_.Supports(Feature::StartPrinting));
    Control(IDC_OTHER_START_FRAME).SetText(state_.Text(IDS_START_PRINTING));
    Control(IDC_OTHER_START_AT_ONCE).SetText(state_.Text(IDS_START_AT_ONCE));
    Control(IDC_OTHER_START_LATER)
        .SetText(state_.Text(state_.Supports(Feature::WaitTime) ? IDS_START_AFTER_WAIT : IDS_START_AFTER_PAGE));

    // All boxes are hidden first, so an option that is not offered afterwards stays out of sight.
    HideOptionBoxes(IDC_OTHER_OPTION_FIRST, IDC_OTHER_OPTION_LAST);
    if (Offers4InchOption())
        OfferOption(Feature::Adjust4Inch, IDS_ADJUST_4_INCH);
    Control(IDC_OTHER_ADJUST_4_INCH_HINT).Offer(Offers4InchOption());
}

bool OtherSheet::OnMessage(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        return true;
    case WM_ENABLE:
        // The WPARAM of WM_ENABLE is nonzero when the window is being enabled; being disabled
        // needs no update.
        if (message.WParam)
            UpdateControlStates();
        return true;
    default:
        return false;
    }
}

bool OtherSheet::OnCommand(int id, int)
{
    switch (id) {
    case IDC_OTHER_MILLIMETRES:
    case IDC_OTHER_INCHES:
        OnUnitChanged();
        return true;
    case IDC_OTHER_START_AT_ONCE:
    case IDC_OTHER_START_LATER:
        StoreStartOption(!Control(IDC_OTHER_START_AT_ONCE).IsChecked());
        return true;
    case IDC_OTHER_DEFAULTS:
        RestoreDefaults();
        return true;
    default:
        // The box of this option is found through the model's map, so it cannot be a case label.
        // An id of 0 means that the model has no such box, and must not match a command with id 0.
        if (id != 0 && id == state_.Context.OptionControlMap.ControlIdOfFeature(Feature::Adjust4Inch))
            On4InchOptionChanged();
        return true; // every command has Apply brought up to date
    }
}

// The source can be the working device mode itself, as in Init, or the default one. In the first
// case the copies below assign values to themselves.
void OtherSheet::LoadFromSettings(DriverDevMode& source)
{
    PrivateDevMode& given = source.Private;
    PrivateDevMode& settings = state_.Settings();
    Control(IDC_OTHER_MILLIMETRES).SetCheck(given.Unit == LengthUnit::Millimetre);
    Control(IDC_OTHER_INCHES).SetCheck(given.Unit == LengthUnit::Inch);
    // Reads the unit from the buttons, which therefore have to be set before.
    OnUnitChanged();

    const bool waits = state_.Supports(Feature::WaitTime);
    // The same pair of buttons stands for the wait on models that have one, and for the start of
    // printing on the others.
    const std::uint8_t start = waits ? given.SetWaitTime : given.StartPrinting;
    Control(IDC_OTHER_START_AT_ONCE).SetCheck(start == 0);
    Control(IDC_OTHER_START_LATER).SetCheck(start == 1);
    StoreStartOption(start);

    if (state_.Supports(Feature::ThickenThinLine))
        settings.ThickenThinLine = given.ThickenThinLine;
    if (state_.Supports(Feature::ImproveCooling))
        settings.ImproveCooling = given.ImproveCooling;

    if (!state_.Supports(Feature::Adjust4Inch))
        return;
    // The zero is written into the source, from which Take4InchSetting then takes both the check
    // mark and the stored value.
    if (!Offers4InchOption())
        given.Adjust4Inch = 0;
    Take4InchSetting(given);
}

void OtherSheet::RestoreDefault4InchSetting()
{
    // Takes over this one setting when the basic sheet's defaults are restored; the unit and the
    // start option stay as they are.
    Take4InchSetting(state_.Context.DefaultDevMode.Private);
}

void OtherSheet::Take4InchSetting(const PrivateDevMode& given)
{
    OptionBox(Feature::Adjust4Inch).SetCheck(given.Adjust4Inch == 1);
    state_.Settings().Adjust4Inch = given.Adjust4Inch;
}

void OtherSheet::OnUnitChanged()
{
    // The medium is found again by its name, which changes with the unit.
    if (state_.BasicSheetWindow)
        basicSheet_.OnMediaDropDown();
    if (Control(IDC_OTHER_MILLIMETRES).IsChecked())
        ChangeUnit(state_.Context, LengthUnit::Millimetre);
    else if (Control(IDC_OTHER_INCHES).IsChecked())
        ChangeUnit(state_.Context, LengthUnit::Inch);
    // Raised after the conversion, so that the slots find the new unit with lengths that match it.
    // It is raised even if the unit stayed the same.
    state_.UnitChanged();
    state_.ReformatBasicSheet();
}

// A model that can wait between pages always starts after a whole page, and the choice is about the wait.
void OtherSheet::StoreStartOption(std::uint8_t later)
{
    const bool waits = state_.Supports(Feature::WaitTime);
    // With a wait, a choice of 0 gives StartPrinting 1 and SetWaitTime 0. Without one, it gives
    // StartPrinting 0 and leaves SetWaitTime alone.
    state_.Settings().StartPrinting = waits ? 1 : later;
    if (waits)
        state_.Settings().SetWaitTime = later;
}

void OtherSheet::On4InchOptionChanged()
{
    state_.Settings().Adjust4Inch = OptionBox(Feature::Adjust4Inch).IsChecked();
    state_.OtherSettingsChanged(state_.DevMode());
}

void OtherSheet::RestoreDefaults()
{
    LoadFromSettings(state_.Context.DefaultDevMode);
    // The other sheets are told once everything is loaded, and the summary is rebuilt last.
    state_.OtherSettingsChanged(state_.DevMode());
    state_.RefreshWholeSummary();
}

void OtherSheet::UpdateControlStates() const
{
    const SpoolerPrinter printerNow(state_.Context.Printer.Handle());
    // With a wait the choice is open on any port; without one it is open only while the printer is
    // not on a port that counts as non-USB. The port is looked up at each call, as it can change
    // while the window is open.
    const bool enabled = state_.Supports(Feature::WaitTime) || !IsNonUsbPort(printerNow);
    for (const int id : kStartControls)
        Control(id).Enable(enabled);
}

bool OtherSheet::Offers4InchOption() const
{
    return IsUsOrCanada(state_.Supports(Feature::Adjust4Inch));
}
