#include "printticket/crop_print_fixup.h"

#include "core/devmode/paper_ids.h"
#include "platform/print_ticket_interface.h"
#include "printticket/handlers/crop_print.h"
#include "printticket/handlers/halftone.h"
#include "printticket/handlers/media_size_ticket.h"
#include "printticket/handlers/print_options.h"

HRESULT CCropPrintFixup::Apply(ProviderCall& call)
{
    return Attempt([&]() -> HRESULT {
        // The ticket is read whole before anything is decided: what cannot be read fails, crop printing or not.
        CPrintSchemaDocument& ticket = call.Ticket();
        CropPrintRecord crop = ReadCropPrint(call);
        MediaSizeSettings media;
        Check(ReadMediaSizeFromTicket(ticket, media, call.AllMedia(), call.Model()));
        PrintOptionsRecord options;
        ReadPrintOptions(ticket, options);
        HalftoneRecord halftone;
        ReadHalftone(ticket, halftone);

        if (media.PaperId() == kCropPaperId) {
            crop.Crop = kCropRow;
            WriteCropPrint(ticket, crop, call.Model());
        }
        if (crop.Crop != kCropRow)
            return S_OK;
        // Only what crop printing rules is written; every other setting stays as the ticket has it.
        WritePrintOption(ticket, &PrintOptionsRecord::MirrorImage, kOffRow, call.Model());
        WritePrintOption(ticket, &PrintOptionsRecord::RollFeedToEndOfSheet, kOffRow, call.Model());
        WriteHalftoneMethod(ticket, kBinaryRow, call.Model());
        return S_PT_CONFLICT_RESOLVED;
    });
}
