/*
 * Keeps the crop-print controls and the crop fields of the working device mode in step. The check
 * box and the label type buttons decide the crop mode: handlers read it back through
 * ModeOfControls, store it, and then refresh what depends on it. Init connects the slots before
 * the first load, because that load ends by raising SettingsChanged, which sets the enabled state
 * of the controls. The output size list is filtered by the mode that the buttons show, so the
 * buttons have to be set before the list is filled.
 */
#include "ui/sheets/crop/crop_print_sheet.h"

#include "resource_module/dialogs/crop_print_sheet.h"
#include "ui/controls/drawing.h"
#include "ui/controls/texts.h"
#include "ui/sheets/crop/crop_settings.h"
#include "ui/sheets/crop/crop_warning_dialog.h"

#include <boost/bind/bind.hpp>

namespace {

// A slot for SettingsChanged that carries the control it acts on. The aliases below are all this
// one type; what tells the connections apart is the control given to each.
struct EnableWhileCropPrinting {
    void operator()(const DriverDevMode& devMode) const { Control.Enable(IsCropOn(devMode.Private.CropPrint)); }

    DlgControl Control;
};

using UpdateOutputSize = EnableWhileCropPrinting;
using UpdateProductLabelRadioButton = EnableWhileCropPrinting;
using UpdateShippingLabelRadioButton = EnableWhileCropPrinting;
using UpdatePrintOrderVerRadioButton = EnableWhileCropPrinting;
using UpdatePrintOrderHorRadioButton = EnableWhileCropPrinting;

INT_PTR CALLBACK CropPrintSheetDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sheet::Dispatch({window, message, wParam, lParam});
}

} // namespace

CropPrintSheet::CropPrintSheet(MainDialogState& state) : Sheet(state, CROP_PRINT_SHEET_TEMPLATE, CropPrintSheetDlgProc)
{
}

void CropPrintSheet::Init()
{
    // The list is attached first, since LoadFromSettings already fills it.
    outputSizes_.Attach(IDC_CROP_OUTPUT_SIZE_LIST, Window());
    ConnectSlots();
    LoadFromSettings();
}

void CropPrintSheet::ConnectSlots()
{
    auto& settingsChanged = state_.SettingsChanged;
    settingsChanged.Connect(UpdateOutputSize{outputSizes_});
    settingsChanged.Connect(UpdateProductLabelRadioButton{Control(IDC_CROP_PRODUCT_LABEL)});
    settingsChanged.Connect(UpdateShippingLabelRadioButton{Control(IDC_CROP_SHIPPING_LABEL)});
    settingsChanged.Connect(UpdatePrintOrderVerRadioButton{Control(IDC_CROP_ORDER_VERTICAL)});
    settingsChanged.Connect(UpdatePrintOrderHorRadioButton{Control(IDC_CROP_ORDER_HORIZONTAL)});
    // The names in the list are written in the display unit, so a change of unit calls for new
    // entries.
    state_.UnitChanged.Connect(boost::bind(&CropPrintSheet::UpdateOutputSizeList, this));
    // The slots hold a bare pointer to the sheet, which therefore has to outlive the raising of
    // these signals. Restoring the defaults of either sheet turns crop printing off, whatever the
    // default device mode says about it.
    state_.BasicDefaultsRestored.Connect(boost::bind(&CropPrintSheet::UncheckCropPrint, this));
    state_.AdvancedDefaultsRestored.Connect(boost::bind(&CropPrintSheet::UncheckCropPrint, this));
}

void CropPrintSheet::LoadFromSettings()
{
    const PrivateDevMode& settings = state_.Settings();
    const bool on = IsCropOn(settings.CropPrint);
    const bool wideHead = PrintsShippingLabels(state_.Context.Model.Block);
    Control(IDC_CROP_ENABLE).SetCheck(on);
    CheckLabelType(IsShippingLabel(ShownCropMode(settings.CropPrint, state_.Context.Model.Block)));
    CheckPrintOrder(settings);
    // A stored shipping label stays one on a narrow head until the user changes something here, while the list, the
    // picture and the panel follow what the controls show.
    if (!wideHead)
        HideLabelTypes();

    if (on) {
        // Resumed rather than entered: if an application has put another paper into the device
        // mode, EnterCropMode would save that paper over the one the user had before crop
        // printing.
        ResumeCropMode(state_.DevMode(), state_.Supports(Feature::RotatedFeed));
        state_.Settings().LabelLength = settings.CropSave.LabelLength;
    }
    UpdateOutputSizeList();
    state_.SettingsChanged(state_.DevMode());
}

void CropPrintSheet::HideLabelTypes() const
{
    Control(IDC_CROP_PRODUCT_LABEL).Show(false);
    Control(IDC_CROP_SHIPPING_LABEL).Show(false);
    // The remaining controls close the gap that the buttons leave. With the first button at 40 and
    // the output size label at 70, the offset is 40 - 70 = -30. It is worked out once, before the
    // label itself moves.
    const auto freed = Control(IDC_CROP_PRODUCT_LABEL).Placement();
    const auto next = Control(IDC_CROP_OUTPUT_SIZE_LABEL).Placement();
    if (!freed || !next)
        return;
    for (const int id : {IDC_CROP_OUTPUT_SIZE_LABEL, IDC_CROP_OUTPUT_SIZE_LIST, IDC_CROP_ORDER_LABEL,
                         IDC_CROP_ORDER_VERTICAL, IDC_CROP_ORDER_HORIZONTAL, IDC_CROP_PICTURE})
        MoveControlBy(Control(id), freed->top - next->top);
}

bool CropPrintSheet::OnMessage(const DialogMessage& message)
{
    if (message.Id != WM_PAINT)
        return false;
    // The temporary PaintDc lives until the drawing call returns, so the device context stays
    // valid throughout.
    PaintBitmapTransparent(
        PaintDc(Window()).Get(), Control(IDC_CROP_PICTURE),
        state_.Pictures.Picture(CropPictureId(ModeOfControls(), state_.Settings().CropPrintPrintOrder)));
    return true;
}

bool CropPrintSheet::OnCommand(int id, int notification)
{
    switch (id) {
    case IDC_CROP_ENABLE:
        SwitchCropPrint();
        return true;
    case IDC_CROP_OUTPUT_SIZE_LIST:
        OnOutputSizeNotification(notification);
        return true;
    case IDC_CROP_PRODUCT_LABEL:
    case IDC_CROP_SHIPPING_LABEL:
        OnLabelTypeChanged();
        return true;
    case IDC_CROP_ORDER_VERTICAL:
    case IDC_CROP_ORDER_HORIZONTAL:
        OnPrintOrderChanged();
        return true;
    case IDC_CROP_DEFAULTS:
        RestoreDefaults();
        return true;
    default:
        // Every command counts as the sheet's, and renews Apply.
        return true;
    }
}

// Refills the list and selects the stored size again. Storing the selection afterwards keeps the
// device mode in agreement with the list when the filter has changed what it holds.
void CropPrintSheet::UpdateOutputSizeList()
{
    const PrivateDevMode& settings = state_.Settings();
    const CropMode shown = ModeOfControls();
    outputSizes_.Clear();
    for (const MediaRecord& record : state_.Context.Model.Records) {
        if (IsCropOutputSize(record, shown, state_.DevMode().Public.dmPrintQuality))
            outputSizes_.Add(KeepLeftToRight(Window(), MediaName(record, settings.Unit)),
                             static_cast<std::int16_t>(record.PaperId));
    }
    outputSizes_.SelectByData(settings.CropOutputPaperSize);
    StoreOutputSize();
}

void CropPrintSheet::OnOutputSizeNotification(int notification)
{
    // Opening the list refills it, so that the filter uses the present print quality, which may
    // have changed since the last fill.
    state_.ReformatBasicSheet();
    if (notification == CBN_DROPDOWN)
        UpdateOutputSizeList();
    else if (notification == CBN_SELCHANGE)
        StoreOutputSize();
}

// An empty list leaves the size as it was: -1 is no size, and no ticket could be made of it.
void CropPrintSheet::StoreOutputSize()
{
    if (const LPARAM size = outputSizes_.SelectedData(); size != CB_ERR)
        state_.Settings().CropOutputPaperSize = static_cast<std::int16_t>(size);
}

// Switches crop printing from code as a click would. The early return matters: leaving crop mode a
// second time would bring old saved settings back over the ones the user has now.
void CropPrintSheet::SetCropPrint(bool on)
{
    if (Control(IDC_CROP_ENABLE).IsChecked() == on)
        return;
    Control(IDC_CROP_ENABLE).SetCheck(on);
    SwitchCropPrint();
}

void CropPrintSheet::SwitchCropPrint()
{
    // The new mode is stored first and decides the direction. Both directions change more than the
    // crop fields, paper and rotation among them, so SettingsChanged goes out last, when the
    // device mode is complete.
    DriverDevMode& devMode = state_.DevMode();
    devMode.Private.CropPrint = ModeOfControls();
    if (IsCropOn(devMode.Private.CropPrint)) {
        EnterCropMode(devMode, state_.Supports(Feature::RotatedFeed));
        SaveShownLength(devMode.Private);
    } else {
        LeaveCropMode(devMode);
    }
    UpdateOutputSizeList();
    state_.SettingsChanged(devMode);
}

void CropPrintSheet::OnLabelTypeChanged()
{
    PrivateDevMode& settings = state_.Settings();
    // Stored first: the radio button reports another click when the focus comes back to it.
    const CropMode before = std::exchange(settings.CropPrint, ModeOfControls());
    UpdateOutputSizeList();
    ShowChoice();
    // The warning belongs to the step from product to shipping label. When its window closes and
    // the button reports a second click, the exchange above yields OnShipping as the mode before,
    // so this is false and no second warning follows.
    const bool toShipping = before == CropMode::OnProduct && settings.CropPrint == CropMode::OnShipping;
    if (toShipping && settings.CropWarningSuppressed == 0 && ShowCropWarning(Window(), state_))
        settings.CropWarningSuppressed = 1;
}

void CropPrintSheet::OnPrintOrderChanged()
{
    // Stores 0 for vertical and 1 for horizontal.
    state_.Settings().CropPrintPrintOrder = !Control(IDC_CROP_ORDER_VERTICAL).IsChecked();
    ShowChoice();
}

void CropPrintSheet::RestoreDefaults()
{
    const PrivateDevMode& defaults = state_.Context.DefaultDevMode.Private;
    // Goes first, so that the settings put aside are saved or brought back by the usual route. It
    // does nothing when the box already agrees with the default, which is why the mode is stored
    // again below, after the label type has been reset.
    SetCropPrint(IsCropOn(defaults.CropPrint));
    CheckLabelType(false);
    state_.Settings().CropPrint = ModeOfControls();
    // Has to precede the refill, which selects this size and then stores the selection.
    state_.Settings().CropOutputPaperSize = defaults.CropOutputPaperSize;
    UpdateOutputSizeList();
    CheckPrintOrder(defaults);
    OnPrintOrderChanged();
}

void CropPrintSheet::ShowChoice()
{
    // The picture is painted by OnMessage, so invalidating its area is what brings up the new one.
    InvalidateControlRect(Control(IDC_CROP_PICTURE), true);
    state_.RefreshWholeSummary();
}

void CropPrintSheet::CheckLabelType(bool shipping) const
{
    Control(IDC_CROP_PRODUCT_LABEL).SetCheck(!shipping);
    Control(IDC_CROP_SHIPPING_LABEL).SetCheck(shipping);
}

void CropPrintSheet::CheckPrintOrder(const PrivateDevMode& settings) const
{
    // A stored value other than 1 counts as vertical, the same reading that CropPictureId uses for
    // the picture.
    Control(IDC_CROP_ORDER_VERTICAL).SetCheck(settings.CropPrintPrintOrder != 1);
    Control(IDC_CROP_ORDER_HORIZONTAL).SetCheck(settings.CropPrintPrintOrder == 1);
}

CropMode CropPrintSheet::ModeOfControls() const
{
    // Reads the controls, not the stored mode. On a narrow head the two can differ: a stored
    // shipping label is shown as a product label, and the hidden buttons still answer here.
    return MakeCropMode(Control(IDC_CROP_ENABLE).IsChecked(), Control(IDC_CROP_SHIPPING_LABEL).IsChecked());
}
