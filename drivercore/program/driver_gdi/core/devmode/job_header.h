// Keeping the job header and the settings of a device mode in line with each other.
#pragma once

#include "core/devmode/media_search.h"

// Takes the fields that an application gave in the header into the settings, and completes the header from them.
void ApplyJobHeader(DriverDevMode& devMode, const MediaCatalog& catalog);

// Writes the header of merged settings, keeping what the application gave in the input's header.
void RebuildJobHeader(const DriverDevMode& input, PrivateDevMode& output, const MediaCatalog& catalog);

// Writes the header from the settings alone, after the user confirmed them.
void SyncJobHeader(DriverDevMode& devMode, const MediaCatalog& catalog);

// After a ticket was converted: points the medium's indexes at the medium that the paper means, and returns it.
MediaMatch PointAtConvertedMedium(DriverDevMode& devMode, const MediaCatalog& catalog);

// Then writes the header from the settings alone. The lengths in dots stay those of the converted resolution.
void WriteConvertedJobHeader(DriverDevMode& devMode, const MediaMatch& match, const ModelBlock& block);

// The greatest reel length in dots for the device mode's tape and the medium that holds its page.
std::uint32_t TapeLengthLimitOf(const DriverDevMode& devMode, const ModelContext& model);
