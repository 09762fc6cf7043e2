// Crop printing rules over features of several handlers, so it is settled after all of them have run.
#pragma once

#include "printticket/handlers/provider_call.h"

class CCropPrintFixup {
public:
    // The crop paper switches crop printing on, and crop printing forces the mirror, the feed and the halftone.
    // Answers S_PT_CONFLICT_RESOLVED whenever it is on, else S_OK or a failure.
    static HRESULT Apply(ProviderCall& call);
};
