// The version dialog behind the device sheet's About button.
#pragma once

#include "ui/context/printer_context.h"

// Returns when the user has closed it.
void ShowVersionDialog(const PrinterContext& context, HWND owner);
