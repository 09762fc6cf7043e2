// A handler whose settings are all choices of two, each held in one byte of the device mode whatever the model.
#pragma once

#include "printticket/handlers/feature_handler.h"

template <class Record>
struct Switch {
    PickOneFeature Feature;
    OptionRow Record::*Row;
    std::uint8_t PrivateDevMode::*Byte;
    ByteCoding Coding = kOneIsFirstRow;
    // Says whether the ticket's paper rules the first option out.
    bool (*IsConstrained)(EPaperTypeOption paper) = nullptr;
};

// Returns the answer of the last reading.
template <class Record, std::size_t Count>
HRESULT ReadSwitches(const CPrintSchemaDocument& ticket, const Switch<Record> (&switches)[Count], Record& record)
{
    HRESULT result = S_OK;
    for (const Switch<Record>& setting : switches)
        result = ReadOption(ticket, setting.Feature, record.*setting.Row);
    return result;
}

template <class Record, std::size_t Count>
void WriteSwitches(CPrintSchemaDocument& ticket, const Switch<Record> (&switches)[Count], const Record& record,
                   const ModelCapabilities& model)
{
    for (const Switch<Record>& setting : switches)
        WriteOption(ticket, model, setting.Feature, record.*setting.Row);
}

template <class Record, const auto& kSwitches>
class CSwitchGroupHandler : public CFeatureHandlerT<Record> {
    Record DevModeToRecord(ProviderCall&, const DriverDevMode& devMode) const override
    {
        Record record{};
        for (const Switch<Record>& setting : kSwitches)
            record.*setting.Row = setting.Coding.ToRow(devMode.Private.*setting.Byte);
        return record;
    }

    void RecordToDevMode(ProviderCall&, const Record& record, DriverDevMode& devMode) const override
    {
        for (const Switch<Record>& setting : kSwitches)
            devMode.Private.*setting.Byte = setting.Coding.ToByte(record.*setting.Row);
    }

    void RecordToPrintTicket(ProviderCall& call, const Record& record) const override
    {
        WriteSwitches(call.Ticket(), kSwitches, record, call.Model());
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        const std::optional<MediaSizeSettings>& media = call.TicketMedia();
        for (const Switch<Record>& setting : kSwitches) {
            const bool constrained = setting.IsConstrained && media && setting.IsConstrained(media->PaperType);
            AdvertiseFeature(capabilities, call.Model(), setting.Feature,
                             {.IsConstrained = [=](OptionRow row) { return constrained && row == kOnRow; }});
        }
    }
};
