// The warning that comes with choosing shipping labels for crop printing.
#pragma once

#include "ui/main_window/main_dialog_state.h"

// True when the user does not want to see it again.
bool ShowCropWarning(HWND owner, const MainDialogState& state);
