// The exports that show the printer's properties.
#include "core/spooler/spooler_query.h"
#include "ui/device/device_sheet.h"
#include "ui/property_sheet/library.h"

LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter)
{
    const auto* header = info ? reinterpret_cast<const DEVICEPROPERTYHEADER*>(info->lParamInit) : nullptr;
    return header ? DeviceSheet(*header).Answer(*info, parameter) : -1;
}

BOOL WINAPI PrinterProperties(HWND owner, HANDLE printer)
{
    // The value is only written to find out whether this user may change the printer.
    const bool mayChange = WritePrinterDataDword(printer, L"Permission", 1);
    // The sheet's title names the printer, as it does when the spooler shows the sheet.
    const auto info = GetPrinterAlloc<PRINTER_INFO_4W>(printer, 4);
    DEVICEPROPERTYHEADER header{sizeof header, mayChange ? WORD{0} : DPS_NOPERMISSION, printer,
                                info ? info->pPrinterName : nullptr};
    return CallCommonPropertySheetUI(owner, DrvDevicePropertySheets, reinterpret_cast<LPARAM>(&header)) > 0;
}
