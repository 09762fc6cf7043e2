// Bringing the working device mode into its final form when the user presses OK or Apply.
#pragma once

#include "ui/context/printer_context.h"

// Afterwards the working device mode is the saved one, and edits count from here.
void ConfirmSettings(PrinterContext& context);

// Gives the device mode the paper id of its label format, when it has one.
void TakeLabelFormatPaper(DriverDevMode& devMode);

// Makes the current length and feed the ones that count as not edited.
void TakeShownTexts(PrinterContext& context);
