// The default-settings file, an INI file with which an administrator presets a printer's document settings.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_data.h"

// Lays the file's values over a device mode. False when the file is not set up or the reading stopped early.
bool ReadDefaultSettings(DriverDevMode& devMode, const ModelContext& model, const SpoolerPrinter& printer);

// Writes confirmed settings when the file's one-shot flag asks for them, and clears the flag in any case.
// True when the settings were written.
bool SaveDefaultSettings(const DriverDevMode& devMode, const ModelContext& model, bool applied,
                         const SpoolerPrinter& printer);
