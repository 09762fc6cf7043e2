// The four settings of the device sheet, between the printer data and the context.
#pragma once

#include "ui/context/printer_context.h"

// Each is the printer's own value or, without one, what the driver's registry key presets.
void LoadDeviceSettings(PrinterContext& context);

void StoreDeviceSettings(const PrinterContext& context);

// Whether the installation has switched the paper-setting tool on.
bool OffersCustomLabels(const PrinterContext& context);
