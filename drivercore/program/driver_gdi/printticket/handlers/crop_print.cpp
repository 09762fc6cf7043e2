#include "printticket/handlers/crop_print.h"

#include "printticket/handlers/handlers.h"

namespace {

constexpr PickOneFeature kCropPrint{
    Private(L"PageCropPrint"),
    IDS_CAPS_CROP_PRINT,
    {{{Standard(L"None"), IDS_CAPS_NO_CROP}, {Private(L"CropBarcode"), IDS_CAPS_CROP_BARCODE}}}};
constexpr Keyword kOutputMediaSize = Private(L"PageOutputMediaSize");
constexpr PickOneFeature kPrintOrder{
    Private(L"PagePrintOrder"),
    IDS_CAPS_PRINT_ORDER,
    {{{Private(L"Vertically"), IDS_CAPS_VERTICALLY}, {Private(L"Horizontally"), IDS_CAPS_HORIZONTALLY}}}};

bool IsOfferedOutputSize(const MediaEntry* media)
{
    return media && IsMediaShown(media->MediaId);
}

std::uint32_t FindOutputSizeMediaId(const MediaList& builtInMedia, std::wstring_view optionName)
{
    const MediaEntry* media = FindMediaByOptionName(builtInMedia, optionName);
    if (!IsOfferedOutputSize(media))
        throw CXDException(E_FAIL);
    return media->MediaId;
}

std::uint32_t ModelOutputSize(const ProviderCall& call)
{
    return static_cast<std::uint32_t>(call.Model().Model().DefaultCropOutputSize());
}

// A model without crop printing leaves the ticket's crop settings unread, whatever they name.
void LayTicketOver(CropPrintRecord& record, ProviderCall& call)
{
    if (!call.Model().IsSupported(Feature::CropPrint))
        return;
    const CPrintSchemaDocument& ticket = call.Ticket();
    Check(ReadOption(ticket, kCropPrint, record.Crop));
    if (const auto size = ticket.GetSelectedOption(kOutputMediaSize))
        record.OutputSize = FindOutputSizeMediaId(call.BuiltInMedia(), size->Name);
    Check(ReadOption(ticket, kPrintOrder, record.PrintOrder));
}

// A paper that cannot be offered is left out, and the others still are.
void AdvertiseOutputSizes(CPrintSchemaDocument& capabilities, const MediaList& builtInMedia)
{
    const DomElement feature = capabilities.WritePickOneFeature(kOutputMediaSize, IDS_CAPS_CROP_OUTPUT_SIZE);
    for (const MediaEntry& media : builtInMedia.Entries()) {
        if (IsMediaShown(media.MediaId))
            AdvertiseIfPossible([&] {
                AppendChild(*feature, capabilities.WriteCapabilitiesOption(
                                          Private(MakeMediaOptionName(media.MediaId).Text()), media.Name));
            });
    }
    capabilities.AppendToRoot(feature);
}

class CCropPrintHandler final : public CFeatureHandlerT<CropPrintRecord> {
    CropPrintRecord DevModeToRecord(ProviderCall&, const DriverDevMode& devMode) const override
    {
        const PrivateDevMode& settings = devMode.Private;
        return {IsCropOn(settings.CropPrint) ? kCropRow : kNoCropRow,
                static_cast<std::uint32_t>(settings.CropOutputPaperSize),
                kOneIsSecondRow.ToRow(settings.CropPrintPrintOrder)};
    }

    void PrintTicketToRecord(ProviderCall& call, CropPrintRecord& record) const override
    {
        LayTicketOver(record, call);
    }

    void RecordToDevMode(ProviderCall& call, const CropPrintRecord& record, DriverDevMode& devMode) const override
    {
        // A printer that cannot crop keeps the settings that it was given.
        if (!call.Model().IsSupported(Feature::CropPrint))
            return;
        PrivateDevMode& settings = devMode.Private;
        // Tickets have no word for the kind of label, so the user's choice stays.
        settings.CropPrint = MakeCropMode(record.Crop == kCropRow, IsShippingLabel(settings.CropPrint));
        settings.CropOutputPaperSize = static_cast<std::int16_t>(record.OutputSize);
        settings.CropPrintPrintOrder = kOneIsSecondRow.ToByte(record.PrintOrder);
    }

    void RecordToPrintTicket(ProviderCall& call, const CropPrintRecord& record) const override
    {
        // A stored size that the model does not offer, such as a preset or another program's value, would make
        // every ticket of the printer unreadable, so its ticket names the model's own.
        CropPrintRecord written = record;
        if (!IsOfferedOutputSize(call.BuiltInMedia().FindMediaById(written.OutputSize)))
            written.OutputSize = ModelOutputSize(call);
        WriteCropPrint(call.Ticket(), written, call.Model());
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        if (!call.Model().IsSupported(Feature::CropPrint))
            return;
        AdvertiseFeature(capabilities, call.Model(), kCropPrint);
        // A ticket whose crop settings cannot be read ends the group here.
        ReadCropPrint(call);
        AdvertiseOutputSizes(capabilities, call.BuiltInMedia());
        AdvertiseFeature(capabilities, call.Model(), kPrintOrder);
    }
};

} // namespace

CropPrintRecord ReadCropPrint(ProviderCall& call)
{
    CropPrintRecord record{.OutputSize = ModelOutputSize(call)};
    LayTicketOver(record, call);
    return record;
}

void WriteCropPrint(CPrintSchemaDocument& ticket, const CropPrintRecord& record, const ModelCapabilities& model)
{
    if (!model.IsSupported(Feature::CropPrint))
        return;
    WriteOption(ticket, model, kCropPrint, record.Crop);
    ticket.DeleteFeature(kOutputMediaSize);
    const CHeapWString outputSize = MakeMediaOptionName(record.OutputSize);
    ticket.AppendToRoot(ticket.SetFeatureOption(kOutputMediaSize, Private(outputSize.Text())).Feature);
    WriteOption(ticket, model, kPrintOrder, record.PrintOrder);
}

UniqueHandler MakeCropPrintHandler()
{
    return std::make_unique<CCropPrintHandler>();
}
