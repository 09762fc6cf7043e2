// The resolution, the output quality and the font stroke. A device mode's resolution is never the one that a ticket
// names: it follows from the model and the quality.
#pragma once

#include "core/devmode/dev_mode.h"
#include "printticket/handlers/provider_call.h"

// The dmYResolution that converting the call's ticket onto this device mode ends with.
int ConvertedYResolution(ProviderCall& call, DriverDevMode devMode);
