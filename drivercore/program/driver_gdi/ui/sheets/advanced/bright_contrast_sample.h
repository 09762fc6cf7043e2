// The grey picture that shows the effect of the brightness and the contrast.
#pragma once

#include "ui/controls/dlg_control.h"

// Both settings run from -20 to 20.
RGBQUAD AdjustColorChannels(RGBQUAD color, int brightness, int contrast);

class BrightContrastSample {
public:
    BrightContrastSample(int brightness, int contrast) : brightness_(brightness), contrast_(contrast) {}

    // The grey that takes a palette entry's place.
    RGBQUAD AdjustPaletteEntry(RGBQUAD color) const;

    // Draws into the control's parent; nothing when the module has no usable sample.
    void Paint(HDC dc, const DlgControl& area, HMODULE resourceModule) const;

private:
    int brightness_;
    int contrast_;
};
