// The printer's default device mode: fixed values, the model's data and the user's locale, overlaid by the
// default-settings file. Every device mode of the driver starts here.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_data.h"

// Its device name is the model's.
DriverDevMode BuildDefaultDevMode(const ModelContext& model, const SpoolerPrinter& printer);

// Copies the medium of a record index into a device mode. A label format keeps its own paper id.
void ApplyMediaRecord(DriverDevMode& devMode, const ModelContext& model, std::uint16_t index, bool keepPaperId);

// Chooses the 4-inch-adjusted or the ordinary variant of the current medium, where it has two.
void SwitchToAlternateMedia(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch);

// What switching crop printing off brings back when it comes on in this device mode: its own settings, or those that
// it keeps already when it is on the crop paper.
CropSavedSettings SettingsBeforeCrop(const DriverDevMode& before);
