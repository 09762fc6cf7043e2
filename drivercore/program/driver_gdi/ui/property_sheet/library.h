// The common property-sheet library. It is not imported, so that calls without a sheet never load it.
#pragma once

#include "ui/context/printer_context.h"

// Shows a sheet and returns its result: CPSUI_OK, CPSUI_CANCEL or a negative error, -1 when it cannot be shown.
LONG CallCommonPropertySheetUI(HWND owner, PFNPROPSHEETUI sheetFunction, LPARAM header);

// The context of a page that the library made from a sheet description; null for any other window.
PrinterContext* PrinterContextOfPage(HWND page);
