// The built module's print-ticket provider, obtained and bound as the print system does it. Failures are thrown as
// std::runtime_error; the interface itself is there for callers that want to see them.
#pragma once

#include "platform/print_ticket_interface.h"
#include "tools/installer/driver_module.h"
#include "tools/ticket_client/documents.h"

CComPtr<IClassFactory> GetProviderFactory(const DriverModule& module);
CComPtr<IPrintTicketProvider> CreateUnboundProvider(const DriverModule& module);

class TicketProvider {
public:
    // The module and the printer handle must outlive it.
    TicketProvider(const DriverModule& module, HANDLE printer);

    IPrintTicketProvider* operator->() const { return provider_; }

    // Converts into the given ticket, and returns it.
    DomDocument ToTicket(DriverDevMode devMode, DomDocument ticket = MakeTicket()) const;
    DriverDevMode ToDevMode(IXMLDOMDocument2* ticket, DriverDevMode base) const;
    // For an input of any size and layout. The output, which a failure may have too, is zero when there is none.
    HRESULT TryToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input, DriverDevMode& output) const;
    // Without a ticket, for the printer's stored device mode.
    DomDocument Capabilities(IXMLDOMDocument2* ticket = nullptr) const;

private:
    ComApartment apartment_;
    CComPtr<IPrintTicketProvider> provider_;
};
