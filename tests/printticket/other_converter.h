// The platform's own ticket converter, which never asks the driver under Wine and so is an independent peer.
#pragma once

#include "tests/printticket/ticket_support.h"

class OtherConverter {
public:
    explicit OtherConverter(const TestPrinter& printer);
    ~OtherConverter();
    OtherConverter(const OtherConverter&) = delete;
    OtherConverter& operator=(const OtherConverter&) = delete;

    DomDocument ToTicket(DEVMODEW devMode) const;
    // It refuses a ticket with a property under the root, so those are taken out of the ticket first.
    DEVMODEW ToDevMode(IXMLDOMDocument2& ticket) const;

private:
    HPTPROVIDER provider_ = nullptr;
};
