// Changing the unit in which lengths are shown.
#pragma once

#include "ui/context/printer_context.h"

// Converts the shown length, the feed and their limits. Nothing happens when the unit is the current one.
void ChangeUnit(PrinterContext& context, LengthUnit unit);
