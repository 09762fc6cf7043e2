// The support dialog of the main settings window: the driver's version and date, and the way to the support page.
#pragma once

#include "ui/context/printer_context.h"

// Returns when the user has closed it. The picture is the resource module's IDB_SUPPORT, and is borrowed.
void ShowSupportDialog(const PrinterContext& context, HWND owner, HBITMAP picture);
