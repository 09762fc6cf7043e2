/*
 * Creates the driver's print ticket provider straight from its module and wraps its conversions.
 * The module's class factory makes the provider, the constructor binds it to a printer, and the
 * other methods then use that binding. The module has to stay loaded as long as any of these
 * objects exists.
 */
#include "tools/ticket_client/ticket_provider.h"

#include "core/base/bytes.h"
#include "printticket/class_id.h"

CComPtr<IClassFactory> GetProviderFactory(const DriverModule& module)
{
    CComPtr<IClassFactory> factory;
    auto* getClassObject = DRIVER_ENTRY(module, DllGetClassObject);
    RequireSuccess(getClassObject(CLSID_PrintTicketProvider, IID_IClassFactory, factory.ReceiveUntyped()),
                   "get the provider's class factory");
    return factory;
}

CComPtr<IPrintTicketProvider> CreateUnboundProvider(const DriverModule& module)
{
    CComPtr<IPrintTicketProvider> provider;
    // The factory is a temporary that is released after this statement; the provider does not need
    // it any longer.
    RequireSuccess(
        GetProviderFactory(module)->CreateInstance(nullptr, IID_IPrintTicketProvider, provider.ReceiveUntyped()),
        "create the provider");
    return provider;
}

TicketProvider::TicketProvider(const DriverModule& module, HANDLE printer) : provider_(CreateUnboundProvider(module))
{
    SHIMOPTS options = PTSHIM_DEFAULT;
    DWORD devModeFlags = 0;
    INT namespaceCount = 0;
    BSTR* namespaces = nullptr;
    // Binding in the constructor means that a TicketProvider that exists is ready to convert,
    // since a failure throws.
    RequireSuccess(provider_->BindPrinter(printer, 1, &options, &devModeFlags, &namespaceCount, &namespaces),
                   "bind the provider");
}

DomDocument TicketProvider::ToTicket(DriverDevMode devMode, DomDocument ticket) const
{
    // The size covers the private settings too, although the pointer names the public part. The
    // provider writes into the document that was passed in, and the same one is returned.
    RequireSuccess(provider_->ConvertDevModeToPrintTicket(sizeof devMode, &devMode.Public, ticket),
                   "convert a device mode to a ticket");
    return ticket;
}

DriverDevMode TicketProvider::ToDevMode(IXMLDOMDocument2* ticket, DriverDevMode base) const
{
    DriverDevMode converted;
    // Throws on failure; callers that want to examine the HRESULT use TryToDevMode.
    RequireSuccess(TryToDevMode(ticket, sizeof base, &base.Public, converted), "convert a ticket to a device mode");
    return converted;
}

HRESULT TicketProvider::TryToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input,
                                     DriverDevMode& output) const
{
    ULONG size = 0;
    DEVMODEW* block = nullptr;
    const HRESULT result = provider_->ConvertPrintTicketToDevMode(ticket, inputSize, input, &size, &block);
    // The provider allocates the block and the caller has to free it, so its contents are copied
    // out first. CoTaskMemFree accepts null, so a call that returned no block needs no case of its
    // own.
    output = FromBytes<DriverDevMode>({reinterpret_cast<const std::byte*>(block), size});
    CoTaskMemFree(block);
    return result;
}

DomDocument TicketProvider::Capabilities(IXMLDOMDocument2* ticket) const
{
    DomDocument capabilities;
    RequireSuccess(provider_->GetPrintCapabilities(ticket, capabilities.Receive()), "get the print capabilities");
    return capabilities;
}
