// The warning, before OK and Apply, about labels that are too short for the cutter or the peeler.
#pragma once

#include "ui/context/printer_context.h"

// The id of the warning's text, when the settings call for one.
std::optional<UINT> CutLengthWarningText(const PrivateDevMode& settings, bool fixedSize);

// Shows the warning on the models that ask for it. True when the user wants to go back to the settings.
bool CheckCutLengthWarning(HWND owner, const PrinterContext& context, bool fixedSize);
