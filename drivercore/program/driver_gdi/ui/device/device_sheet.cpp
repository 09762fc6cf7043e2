/*
 * Runs the device sheet: it loads the settings, describes the sheet, takes over the user's choices
 * and stores them. The choices travel in two steps, as the callback copies them from the items
 * into the context and Confirm writes the context to the printer data. Models with only an About
 * page skip both loading and storing.
 */
#include "ui/device/device_sheet.h"

#include "core/entries/module_entry.h"
#include "core/spooler/tray_form_table.h"
#include "ui/about/about_page.h"
#include "ui/about/version_dialog.h"
#include "ui/device/device_items.h"
#include "ui/device/device_settings.h"

namespace {

bool IsAboutOnly(const PrinterContext& context)
{
    return context.ModelCapabilities.IsSupported(Feature::AboutPageOnly);
}

void OnCallback(PrinterContext& context, const CPSUICBPARAM& call)
{
    if (call.Reason == CPSUICB_REASON_APPLYNOW) {
        // This changes the context only; the four settings reach the printer data in Confirm.
        TakeSelections(context, {call.pOptItem, call.cOptItem});
        WriteEmptyTrayFormTable(context.Printer.Handle());
        WritePrinterDataRecord(context.Printer.Handle(), context.PrinterDataCopy);
    } else if (call.Reason == CPSUICB_REASON_ABOUT) {
        ShowVersionDialog(context, call.hDlg);
    }
}

LONG APIENTRY DeviceSheetCallback(PCPSUICBPARAM call)
{
    return AnswerSheetCallback(call, OnCallback);
}

} // namespace

bool DeviceSheet::AddPages(PrinterContext& context)
{
    if (IsAboutOnly(context))
        return AddAboutPage(context);

    context.MayChange = (header_.Flags & DPS_NOPERMISSION) == 0;
    // The items copy their selections from the context when they are built, so loading has to come
    // first.
    LoadDeviceSettings(context);
    COMPROPSHEETUI& sheet = DescribeSheet(context, DeviceItems(context), DeviceSheetCallback);
    if (context.MayChange)
        sheet.Flags |= CPSUIF_ABOUT_CALLBACK;
    sheet.hInstCaller = ModuleHandle();
    sheet.pDlgPage = CPSUI_PDLGPAGE_PRINTERPROP;
    return AddDescribedSheet(context, sheet);
}

bool DeviceSheet::Confirm(PrinterContext& context)
{
    // For such a model AddPages returned before loading, so storing would write values that were
    // never read from the printer.
    if (!IsAboutOnly(context))
        StoreDeviceSettings(context);
    return true;
}
