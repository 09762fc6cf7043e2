// Crop printing, the medium that it prints on and the order of its labels.
#pragma once

#include "printticket/handlers/provider_call.h"
#include "printticket/handlers/settings.h"

// The output paper of a record that neither a model nor a device mode has given one.
inline constexpr std::uint32_t kDefaultCropOutputPaperId = 274;

inline constexpr OptionRow kNoCropRow = 0;
inline constexpr OptionRow kCropRow = 1;

struct CropPrintRecord {
    OptionRow Crop = kNoCropRow;
    std::uint32_t OutputSize = kDefaultCropOutputPaperId; // a paper id
    OptionRow PrintOrder = 0;
};

// The model's defaults with the ticket laid over them, on a model with crop printing. An output size that is not
// offered is E_FAIL.
CropPrintRecord ReadCropPrint(ProviderCall& call);

// On a model without crop printing the ticket stays as it is.
void WriteCropPrint(CPrintSchemaDocument& ticket, const CropPrintRecord& record, const ModelCapabilities& model);
