// The option items of the device sheet.
#pragma once

#include "ui/property_sheet/sheet_description.h"

// The items that the model and the installation offer, showing the context's device settings.
std::vector<OptionItem> DeviceItems(PrinterContext& context);

// Copies what the user has chosen into the context's device settings.
void TakeSelections(PrinterContext& context, std::span<const OPTITEM> items);
