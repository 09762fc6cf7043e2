// What switching crop printing does to a device mode, and which output sizes it offers.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_records.h"

// Saves the settings that crop printing overrides, unless its paper is chosen already, and overrides them.
void EnterCropMode(DriverDevMode& devMode, bool rotatedFeed);

// Overrides them as well, but keeps what is saved: crop printing that is on already saved it when it came on. An
// application may have given another paper since, and switching it off still brings back what the user had.
void ResumeCropMode(DriverDevMode& devMode, bool rotatedFeed);

// The crop paper has a length of its own, so the one that is shown is put aside in LabelLength.
void SaveShownLength(PrivateDevMode& settings);

// Brings back the saved settings, and shows the length that was put aside.
void LeaveCropMode(DriverDevMode& devMode);

// For the crop mode that the sheet shows, at the print quality in dots per inch.
bool IsCropOutputSize(const MediaRecord& record, CropMode mode, int dpi);

// Whether the print head is wide enough for shipping labels.
bool PrintsShippingLabels(const ModelBlock& block);

// A narrow head shows a stored shipping label as a product label, which it stays until the crop settings are changed.
CropMode ShownCropMode(CropMode stored, const ModelBlock& block);

// The id of the bitmap for the label type and the print order.
int CropPictureId(CropMode mode, std::uint8_t printOrder);
