// The About page, which is all that the device sheet shows for some models.
#pragma once

#include "ui/context/printer_context.h"

// False when the property-sheet library refuses the page.
bool AddAboutPage(PrinterContext& context);
