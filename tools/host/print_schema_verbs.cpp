/*
 * Prints a printer's default ticket or its capabilities as indented XML. Each verb loads the
 * driver, binds a provider to the request's printer and passes the resulting document to Print.
 */
#include "core/devmode/media_search.h"
#include "tools/host/verbs.h"
#include "tools/ticket_client/ticket_provider.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

void Print(IXMLDOMDocument2& document)
{
    // The bytes go out as they are, with plain line feeds.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fputs(IndentedXml(document).c_str(), stdout);
}

} // namespace

void PrintDefaultTicket(const Request& request)
{
    // Declared before the provider so that it is unloaded after it, as the provider's code lives
    // in this module.
    const DriverModule module;
    const TicketProvider provider(module, request.Printer);
    // The user's stored settings take precedence over the driver's defaults.
    const auto stored = UserDevMode(SpoolerPrinter(request.Printer));
    Print(*provider.ToTicket(stored ? *stored : module.DefaultDevMode(request.PrinterName)));
}

void PrintCapabilities(const Request& request)
{
    const DriverModule module;
    Print(*TicketProvider(module, request.Printer).Capabilities());
}
