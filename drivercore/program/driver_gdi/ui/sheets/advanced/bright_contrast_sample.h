// The grey picture that shows the effect of the brightness and the contrast.
#pragma once

#include "ui/controls/dlg_control.h"

#include <span>

// Both settings run from -20 to 20.
RGBQUAD AdjustColorChannels(RGBQUAD color, int brightness, int contrast);

class BrightContrastSample {
public:
    BrightContrastSample(int brightness, int contrast) : brightness_(brightness), contrast_(contrast) {}

    // Replaces every colour by its adjusted grey.
    void AdjustPalette(std::span<RGBQUAD> palette) const;

    // Draws into the control's parent; nothing when the module has no usable sample.
    void Paint(HDC dc, const DlgControl& area, HMODULE resourceModule) const;

private:
    int brightness_;
    int contrast_;
};
