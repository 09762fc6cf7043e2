// The eighteen feature handlers.
#pragma once

#include "printticket/handlers/feature_handler.h"

#include <memory>

using UniqueHandler = std::unique_ptr<const CFeatureHandler>;

// In the order in which they are called.
std::vector<UniqueHandler> MakeFeatureHandlers();

// These eleven handlers have makers of their own; handlers.cpp builds the other seven by their
// class. A maker declared here has no effect until the table there names it.
UniqueHandler MakeMediaSizeHandler();
UniqueHandler MakeCopiesHandler();
UniqueHandler MakeMediaTypeHandler();
UniqueHandler MakeResolutionHandler();
UniqueHandler MakeHalftoneHandler();
UniqueHandler MakePrintOptionsHandler();
UniqueHandler MakeJobOptionsHandler();
UniqueHandler MakeCutOptHandler();
UniqueHandler MakeMediaColorHandler();
UniqueHandler MakeOutputColorHandler();
UniqueHandler MakeCropPrintHandler();
