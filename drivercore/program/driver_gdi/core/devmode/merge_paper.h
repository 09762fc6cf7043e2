// The step of the merge that turns a caller's paper into a medium of the model.
#pragma once

#include "core/devmode/media_search.h"

// The paper's id and size go into the current device mode. The fields that name the medium go into the caller's
// private part, and reach the current one with the rest of it.
void MergePaperSize(DriverDevMode& current, DriverDevMode& caller, const MediaCatalog& catalog);
