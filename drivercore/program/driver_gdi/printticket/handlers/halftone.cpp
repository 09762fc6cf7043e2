/*
 * Converts the halftoning method, the brightness and the contrast between the device mode and the
 * ticket, and advertises them. The handler does its conversions through a HalftoneRecord, in which
 * the method is a row number. That number indexes both the feature's options and kMethods, so the
 * two tables and HalftoneRow must keep one order. Reading and writing the ticket are free
 * functions, open to code that has no handler.
 */
#include "printticket/handlers/halftone.h"

#include "printticket/handlers/handlers.h"

namespace {

// The options stand in the order of HalftoneRow. Every model offers them, so the model makes no
// difference to this feature.
constexpr PickOneFeature kHalftone{Private(L"DocumentHalftone"),
                                   IDS_CAPS_HALFTONE,
                                   {{{Private(L"Dither"), IDS_HALFTONE_DITHER},
                                     {Private(L"Binary"), IDS_HALFTONE_BINARY},
                                     {Private(L"ErrorDiffusion"), IDS_HALFTONE_ERROR_DIFFUSION}}},
                                   EveryModel,
                                   Accepts::OnlyPrivatePrefix};
// The default is 0 and the range -20 to 20, which lets a value from the range pass through the
// std::int8_t of the device mode unchanged.
constexpr ParameterDefRecord kBrightness{Private(L"DocumentBrightness"), IDS_CAPS_BRIGHTNESS, 0, -20, 20, 1, L"points"};
constexpr ParameterDefRecord kContrast{Private(L"DocumentContrast"), IDS_CAPS_CONTRAST, 0, -20, 20, 1, L"points"};

// By HalftoneRow.
constexpr HalftoneMethod kMethods[] = {HalftoneMethod::Dither, HalftoneMethod::Binary, HalftoneMethod::ErrorDiffusion};

// A value that is neither Dither nor Binary counts as error diffusion, so the result is a valid
// index into kMethods even for an unknown byte. Such a byte is written back as ErrorDiffusion.
OptionRow RowOf(HalftoneMethod method)
{
    if (method == HalftoneMethod::Dither)
        return kDitherRow;
    return method == HalftoneMethod::Binary ? kBinaryRow : kErrorDiffusionRow;
}

class CHalftoneHandler final : public CFeatureHandlerT<HalftoneRecord> {
    HalftoneRecord DevModeToRecord(ProviderCall&, const DriverDevMode& devMode) const override
    {
        // The bytes may hold anything, so they are held to the parameters' ranges: a brightness of
        // 30 becomes the default 0, while -20 stays.
        return {RowOf(devMode.Private.Halftone), InRangeOrDefault(kBrightness, devMode.Private.Brightness),
                InRangeOrDefault(kContrast, devMode.Private.Contrast)};
    }

    void PrintTicketToRecord(ProviderCall& call, HalftoneRecord& record) const override
    {
        ReadHalftone(call.Ticket(), record);
    }

    void RecordToDevMode(ProviderCall&, const HalftoneRecord& record, DriverDevMode& devMode) const override
    {
        // The row is used as an index without a test, so it must be one of the three of
        // HalftoneRow.
        devMode.Private.Halftone = kMethods[record.Halftone];
        devMode.Private.Brightness = static_cast<std::int8_t>(record.Brightness);
        devMode.Private.Contrast = static_cast<std::int8_t>(record.Contrast);
    }

    void RecordToPrintTicket(ProviderCall& call, const HalftoneRecord& record) const override
    {
        WriteHalftone(call.Ticket(), record, call.Model());
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        AdvertiseEach({[&] { AdvertiseFeature(capabilities, call.Model(), kHalftone); },
                       [&] { AdvertiseParameter(capabilities, kBrightness); },
                       [&] { AdvertiseParameter(capabilities, kContrast); }});
    }
};

} // namespace

// The reads go straight into the record, so a throw leaves the fields before it already changed.
// The handler loses nothing by that, since its record is dropped and the device mode not yet
// written.
void ReadHalftone(const CPrintSchemaDocument& ticket, HalftoneRecord& record)
{
    Check(ReadOption(ticket, kHalftone, record.Halftone));
    Check(ReadParameter(ticket, kBrightness, record.Brightness));
    Check(ReadParameter(ticket, kContrast, record.Contrast));
}

void WriteHalftone(CPrintSchemaDocument& ticket, const HalftoneRecord& record, const ModelCapabilities& model)
{
    // Goes through the function that also serves callers with the method alone, so both write it
    // alike.
    WriteHalftoneMethod(ticket, record.Halftone, model);
    WriteParameter(ticket, kBrightness, record.Brightness);
    WriteParameter(ticket, kContrast, record.Contrast);
}

void WriteHalftoneMethod(CPrintSchemaDocument& ticket, OptionRow row, const ModelCapabilities& model)
{
    WriteOption(ticket, model, kHalftone, row);
}

UniqueHandler MakeHalftoneHandler()
{
    return std::make_unique<CHalftoneHandler>();
}
