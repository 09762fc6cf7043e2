// A feature handler answers for a group of Print Schema features and the device-mode fields behind them. It converts
// through a settings record of its own, and keeps nothing between calls.
#pragma once

#include "core/devmode/dev_mode.h"
#include "platform/print_ticket_interface.h"
#include "printticket/handlers/provider_call.h"

class CFeatureHandler {
public:
    virtual ~CFeatureHandler() = default;

    // What the ticket does not say keeps the device mode's value.
    virtual HRESULT PrintTicketToDevMode(ProviderCall& call, DriverDevMode& devMode) const = 0;
    virtual HRESULT DevModeToPrintTicket(ProviderCall& call, const DriverDevMode& devMode) const = 0;
    // A group that cannot be written to its end is no reason to withhold the others, so there is no answer.
    virtual void WriteCapabilities(ProviderCall& call, CPrintSchemaDocument& capabilities) const = 0;
    virtual HRESULT ValidatePrintTicket(ProviderCall& call) const = 0;
};

// Throws E_INVALIDARG unless the device mode states a whole public part and that much of a private one.
inline void RequirePrivateBytes(const DriverDevMode& devMode, std::size_t count)
{
    if (devMode.Public.dmSize < sizeof(DEVMODEW) || devMode.Public.dmDriverExtra < count)
        throw CXDException(E_INVALIDARG);
}

// Chains a handler's record operations, and turns what they throw into answers.
template <class Record>
class CFeatureHandlerT : public CFeatureHandler {
public:
    HRESULT PrintTicketToDevMode(ProviderCall& call, DriverDevMode& devMode) const final
    {
        return Attempt([&] {
            RequirePrivateBytes(devMode, sizeof(PrivateDevMode));
            Record record = DevModeToRecord(call, devMode);
            PrintTicketToRecord(call, record);
            RecordToDevMode(call, record, devMode);
            return S_OK;
        });
    }

    HRESULT DevModeToPrintTicket(ProviderCall& call, const DriverDevMode& devMode) const final
    {
        return Attempt([&] {
            RequirePrivateBytes(devMode, 1);
            RecordToPrintTicket(call, DevModeToRecord(call, devMode));
            return S_OK;
        });
    }

    void WriteCapabilities(ProviderCall& call, CPrintSchemaDocument& capabilities) const final
    {
        try {
            Advertise(call, capabilities);
        } catch (const CXDException&) {
        } catch (const std::exception&) {
        }
    }

    HRESULT ValidatePrintTicket(ProviderCall& call) const final
    {
        return Attempt([&]() -> HRESULT {
            const std::optional<Record> resolved = FindConflict(call);
            if (!resolved)
                return S_PT_NO_CONFLICT;
            RecordToPrintTicket(call, *resolved);
            return S_PT_CONFLICT_RESOLVED;
        });
    }

private:
    virtual Record DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const = 0;
    virtual void PrintTicketToRecord(ProviderCall& call, Record& record) const = 0;
    virtual void RecordToDevMode(ProviderCall& call, const Record& record, DriverDevMode& devMode) const = 0;
    virtual void RecordToPrintTicket(ProviderCall& call, const Record& record) const = 0;
    virtual void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const = 0;

    // The record to rewrite the ticket from, when reading it needed a default.
    virtual std::optional<Record> FindConflict(ProviderCall&) const { return std::nullopt; }
};
