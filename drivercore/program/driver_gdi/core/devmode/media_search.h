// Finding the medium that a device mode's paper means. Positions count from the device mode's FirstMediaIndex.
#pragma once

#include "core/base/strings.h"
#include "core/devmode/dev_mode.h"
#include "core/devmode/label_formats.h"
#include "core/model/model_data.h"

// Everything that a paper can be looked up in.
struct MediaCatalog {
    const SpoolerPrinter& Printer;
    const ModelContext& Model;
    std::span<const LabelFormatRecord> Labels;
    std::int16_t DefaultPaperId; // of the printer's default device mode
};

struct MediaMatch {
    int Position = 0;
    const MediaTableEntry* Entry = nullptr; // null when the device mode's group has no such position
    std::optional<int> LabelIndex;          // when the medium was found through a label format
};

// Tries the paper id, the custom size and the label formats, then the same with the user's stored device mode, then
// the default paper.
MediaMatch FindMediaIndex(const DriverDevMode& devMode, const MediaCatalog& catalog);

// The medium of a custom size, when there is one that holds it: the one that the private part names while the size fits
// it; of two 4-inch variants the one that the adjustment asks for.
std::optional<int> MatchUserSizeMedia(const DriverDevMode& devMode, const MediaCatalog& catalog);

// The medium that the merge prints a custom size on: label formats come first, and what is too wide for every
// medium goes on the widest. Of two 4-inch variants it takes the one that the adjustment asks for.
int ChooseUserSizeMedia(const DriverDevMode& devMode, const MediaCatalog& catalog);

// The user's stored device mode in the driver's layout.
std::optional<DriverDevMode> UserDevMode(const SpoolerPrinter& printer);

// What a medium is called while lengths are shown in that unit.
inline std::wstring_view MediaName(const MediaRecord& record, LengthUnit unit)
{
    return unit == LengthUnit::Inch ? FieldText(record.DisplayName) : FieldText(record.Name);
}
