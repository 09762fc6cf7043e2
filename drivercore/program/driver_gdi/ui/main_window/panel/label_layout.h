// The panel's picture of the label, and where the three dimension texts stand around it.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_capabilities.h"

struct DimensionText {
    POINT Offset;       // from the picture's top-left corner, in pixels at 96 dpi
    LONG_PTR Alignment; // SS_LEFT, SS_CENTER or SS_RIGHT
};

struct LabelLayout {
    int PictureId;
    DimensionText Length;
    DimensionText Feed;
    DimensionText Width;
};

// The crop mode is the one that the crop sheet shows. The layout index is the split count of a medium of free length.
int LayoutKey(const DriverDevMode& devMode, CropMode shownCrop, const IPrinterInfo& model, bool fixedSize,
              int layoutIndex);

// A split medium that has no picture of its own gets that of a single strip.
LabelLayout LayoutOfKey(int key, bool rightToLeft);
