// What switching crop printing on and off does to a device mode, wherever it is switched.
#pragma once

#include "core/devmode/media_search.h"

// Crop printing is on, or its paper is chosen, which a merge takes as on.
bool UsesCropPrinting(const DriverDevMode& devMode);

// When crop printing has come on since the device mode was as before, it keeps what switching it off brings back.
void KeepSettingsBeforeCrop(DriverDevMode& devMode, const DriverDevMode& before);

// Brings back the medium and the settings that crop printing put aside; the length is left to the caller.
void RestoreSettingsBeforeCrop(DriverDevMode& devMode);

// After a ticket was converted onto the device mode before: crop printing that came on keeps what was before, and
// crop printing that went off brings it back where the ticket left it as crop printing had it.
void FollowCropSwitch(DriverDevMode& converted, const DriverDevMode& before, const MediaCatalog& catalog);
