// Bringing a device mode from outside into one that the driver built.
#pragma once

#include "core/devmode/media_search.h"

// Takes the public fields that the caller flagged, the medium that its paper means, and its private part when that
// is the driver's own; never its resolutions. Without a caller nothing changes.
// False when the caller's device mode cannot be used or the model has no resolution.
bool MergeDevMode(DriverDevMode& current, const DEVMODEW* caller, const MediaCatalog& catalog);

// The same with the printer's own device mode, when it has one.
void MergePrinterDevMode(DriverDevMode& current, const MediaCatalog& catalog);
