#include "printticket/handlers/output_color.h"

#include "printticket/handlers/handlers.h"

namespace {

constexpr OptionRow kColorRow = 0;
constexpr OptionRow kMonochromeRow = 1;
constexpr std::int32_t kDriverBitsPerPixel = 24;

constexpr PickOneFeature kOutputColor{Standard(L"PageOutputColor"),
                                      IDS_CAPS_OUTPUT_COLOR,
                                      {{{Standard(L"Color"), IDS_CAPS_TWO_COLOR, Supports<Feature::TwoColor>},
                                        {Standard(L"Monochrome"), IDS_CAPS_MONOCHROME}}},
                                      EveryModel,
                                      Accepts::NoPrivatePrefix};
constexpr ParameterDefRecord kRedLevel{
    Private(L"PageRedReplacementLevel"), IDS_CAPS_RED_LEVEL, 0, -20, 20, 1, L"points"};

struct OutputColorRecord {
    OptionRow Color;
    std::int32_t RedLevel;
};

void AddBitsPerPixel(const CPrintSchemaDocument& document, OptionRow row, IXMLDOMElement& option)
{
    AppendChild(option, document.SetIntegerScoredProperty(Standard(L"DeviceBitsPerPixel"), row == kColorRow ? 2 : 1));
    AppendChild(option, document.SetIntegerScoredProperty(Standard(L"DriverBitsPerPixel"), kDriverBitsPerPixel));
}

class COutputColorHandler final : public CFeatureHandlerT<OutputColorRecord> {
    OutputColorRecord DevModeToRecord(ProviderCall&, const DriverDevMode& devMode) const override
    {
        RequirePrivateBytes(devMode, sizeof(PrivateDevMode));
        return {devMode.Private.TwoColorPrint == kTwoColorPrintOn ? kColorRow : kMonochromeRow,
                devMode.Private.RedLevel};
    }

    void PrintTicketToRecord(ProviderCall& call, OutputColorRecord& record) const override
    {
        Check(ReadOption(call.Ticket(), kOutputColor, record.Color));
        Check(ReadParameter(call.Ticket(), kRedLevel, record.RedLevel));
    }

    void RecordToDevMode(ProviderCall&, const OutputColorRecord& record, DriverDevMode& devMode) const override
    {
        devMode.Private.TwoColorPrint = record.Color == kColorRow ? kTwoColorPrintOn : 0;
        devMode.Private.RedLevel = static_cast<std::int8_t>(record.RedLevel);
    }

    void RecordToPrintTicket(ProviderCall& call, const OutputColorRecord& record) const override
    {
        CPrintSchemaDocument& ticket = call.Ticket();
        AddBitsPerPixel(ticket, record.Color, *WriteOption(ticket, call.Model(), kOutputColor, record.Color));
        WriteParameter(ticket, kRedLevel, record.RedLevel, call.Model().IsSupported(Feature::TwoColor));
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        const auto addBits = [&](OptionRow row, IXMLDOMElement& option) { AddBitsPerPixel(capabilities, row, option); };
        AdvertiseFeature(capabilities, call.Model(), kOutputColor, {.AddScoredProperties = addBits});
        if (call.Model().IsSupported(Feature::TwoColor))
            AdvertiseParameter(capabilities, kRedLevel);
    }
};

} // namespace

bool AsksForColor(const CPrintSchemaDocument& ticket)
{
    OptionRow row = kMonochromeRow;
    ReadOption(ticket, kOutputColor, row);
    return row == kColorRow;
}

UniqueHandler MakeOutputColorHandler()
{
    return std::make_unique<COutputColorHandler>();
}
