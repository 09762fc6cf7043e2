// The media-size group of a print ticket.
#pragma once

#include "printticket/handlers/media_size_settings.h"

// Both answer S_PT_CONFLICT_RESOLVED when a value had to be defaulted or lowered, else S_OK.
HRESULT ReadMediaSizeFromTicket(const CPrintSchemaDocument& ticket, MediaSizeSettings& settings, const MediaList& list,
                                const ModelCapabilities& model);
// Only the medium, its length and its feed.
HRESULT ReadPageMediaSize(const CPrintSchemaDocument& ticket, MediaSizeSettings& settings, const MediaList& list);

void WriteMediaSize(CPrintSchemaDocument& ticket, const MediaSizeSettings& settings, const ModelCapabilities& model);
