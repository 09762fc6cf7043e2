// The white band at the top of the version dialog and the support dialog.
#pragma once

#include "ui/controls/dlg_control.h"

// Paints a band of the control's size into the top-left corner of its dialog.
void PaintHeaderBand(HDC dc, const DlgControl& header);

// The stock brush, which nobody has to delete.
HBRUSH HeaderBandBrush();
