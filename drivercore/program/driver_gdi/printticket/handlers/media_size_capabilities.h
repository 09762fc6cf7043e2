// The media-size group of the print capabilities.
#pragma once

#include "printticket/handlers/provider_call.h"

void WriteMediaSizeCapabilities(ProviderCall& call, CPrintSchemaDocument& capabilities);
