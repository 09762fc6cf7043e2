// The halftoning method, the brightness and the contrast.
#pragma once

#include "printticket/handlers/settings.h"

enum HalftoneRow : OptionRow { kDitherRow, kBinaryRow, kErrorDiffusionRow };

struct HalftoneRecord {
    OptionRow Halftone = kDitherRow;
    std::int32_t Brightness = 0;
    std::int32_t Contrast = 0;
};

// What the ticket lacks keeps its field; what cannot be read is thrown.
void ReadHalftone(const CPrintSchemaDocument& ticket, HalftoneRecord& record);
void WriteHalftone(CPrintSchemaDocument& ticket, const HalftoneRecord& record, const ModelCapabilities& model);
// Replaces the method alone, and leaves the brightness and the contrast as the ticket has them.
void WriteHalftoneMethod(CPrintSchemaDocument& ticket, OptionRow row, const ModelCapabilities& model);
