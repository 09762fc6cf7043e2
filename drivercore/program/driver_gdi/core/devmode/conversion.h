// Device modes of other Windows versions and other sizes. One that comes from outside is only as long as its own
// size fields say, and need not be aligned, so it is never used in place.
#pragma once

#include "core/devmode/dev_mode.h"

#include <optional>

// As much of the public part as the device mode has, the rest zero; nothing when even its size fields are cut off.
std::optional<DEVMODEW> ReadPublicPart(const DEVMODEW* devMode);

// The size of both parts together, as the device mode states it.
std::optional<int> ReadDevModeSize(const DEVMODEW* devMode);

// Copies the source onto the target, which keeps its own sizes and versions. Returns the bytes copied, or -1.
int ConvertDevMode(const DEVMODEW* source, DEVMODEW* target);

// The source laid over a device mode of the driver's own layout.
std::optional<DriverDevMode> ConvertOnto(const DEVMODEW* source, DriverDevMode base);

// Hands a device mode out, with a public part no longer than the layout's when one is given.
bool CopyDevMode(const DriverDevMode& source, const DEVMODEW* layout, DEVMODEW* target);
