#include "core/devmode/dev_mode.h"
#include "platform/printer_interface.h"

LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter)
{
    auto* header = reinterpret_cast<DOCUMENTPROPERTYHEADER*>(parameter);
    if (info || !header || header->fMode != 0)
        return -1;
    header->cbOut = sizeof(DriverDevMode);
    return sizeof(DriverDevMode);
}
