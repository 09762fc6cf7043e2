// Bringing a device mode from outside into one that the driver built.
#pragma once

#include "core/devmode/media_search.h"

// Takes the public fields that the caller flagged, the medium that its paper means, and its private part when that
// is the driver's own; never its resolutions. A paper that the caller does not flag stays the current one, and so does
// its medium. Without a caller nothing changes.
// False when the caller's device mode cannot be used or the model has no resolution.
bool MergeDevMode(DriverDevMode& current, const DEVMODEW* caller, const MediaCatalog& catalog);

// The same with the printer's own device mode, when it has one.
void MergePrinterDevMode(DriverDevMode& current, const MediaCatalog& catalog);

// Settles a device mode that a ticket was converted onto, the one before, by the rules that a merge enforces: the
// reel's limit, the least feed, what crop printing forces, the unit and the header, so that a merge changes nothing but
// the resolution. The dots stay counted at the converted resolution.
void SettleConvertedDevMode(DriverDevMode& converted, const DriverDevMode& before, const MediaCatalog& catalog);
