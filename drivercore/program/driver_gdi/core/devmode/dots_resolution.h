// The resolution at which a device mode's lengths in dots were counted. Applications write the public part's
// resolution themselves, so it tells nothing of them: the private part was written at the model's resolution, or at
// the doubled or halved one that a ticket chose, and its label length in dots against the same in 0.1 mm tells which.
#pragma once

#include "core/devmode/dev_mode.h"

// The model's own where the private part tells none of the resolutions that the model prints at.
int CountedYResolution(const PrivateDevMode& settings, int modelYDpi, std::uint32_t capabilityWordB);
