#include "printticket/crop_print_fixup.h"

#include "core/devmode/paper_ids.h"
#include "platform/print_ticket_interface.h"
#include "printticket/handlers/crop_print.h"
#include "printticket/handlers/halftone.h"
#include "printticket/handlers/media_size_ticket.h"
#include "printticket/handlers/print_options.h"

namespace {

void ForcePlainPrinting(CPrintSchemaDocument& ticket, const ModelCapabilities& model)
{
    PrintOptionsRecord options;
    ReadPrintOptions(ticket, options);
    HalftoneRecord halftone;
    ReadHalftone(ticket, halftone);

    options.MirrorImage = kOffRow;
    options.RollFeedToEndOfSheet = kOffRow;
    WritePrintOptions(ticket, options, model);
    halftone.Halftone = kBinaryRow;
    WriteHalftone(ticket, halftone, model);
}

} // namespace

HRESULT CCropPrintFixup::Apply(ProviderCall& call)
{
    return Attempt([&]() -> HRESULT {
        CPrintSchemaDocument& ticket = call.Ticket();
        CropPrintRecord crop = ReadCropPrint(call);
        MediaSizeSettings media;
        ReadPageMediaSize(ticket, media, call.AllMedia());

        if (media.PaperId() == kCropPaperId) {
            crop.Crop = kCropRow;
            WriteCropPrint(ticket, crop, call.Model());
        }
        if (crop.Crop != kCropRow)
            return S_OK;
        ForcePlainPrinting(ticket, call.Model());
        return S_PT_CONFLICT_RESOLVED;
    });
}
