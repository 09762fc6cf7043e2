// The basic sheet's decisions that need no window.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_capabilities.h"

// The id of the bitmap that shows the order of the copies.
int CopiesPictureId(const DriverDevMode& devMode);

// Which of the option controls the user may work.
struct OptionStates {
    bool CutEvery;
    bool CutInterval;
    bool CutAtEnd;
    bool Mirror;
    bool CutRearBlank;
    bool Rotate;
    bool Peeler;
};

OptionStates EnabledOptions(const PrivateDevMode& settings, MediaKind medium, bool fixedSize, bool cropPrinting);

// Goes back to the model's default resolutions; the feed keeps its length.
void ResetResolution(DriverDevMode& devMode, const ModelCapabilities& model);
