// The print-ticket provider of one printer. It calls the feature handlers in their order, and lets no exception out.
#pragma once

#include "core/base/handles.h"
#include "printticket/com_base.h"
#include "printticket/dev_mode_intake.h"
#include "printticket/handlers/handlers.h"

// Converts between device modes and print tickets, and reports and validates what the printer can
// do. BindPrinter must succeed before a conversion, a capabilities request or a validation,
// because these run through WhileBound, which answers E_POINTER without a binding or its media.
// Each such request makes one ProviderCall and passes it to the handlers in turn.
class CPrintTicketProvider final : public CComBase<IPrintTicketProvider, IID_IPrintTicketProvider> {
public:
    CPrintTicketProvider();

    HRESULT WINAPI GetSupportedVersions(HANDLE printer, INT** versions, INT* count) override;
    // A new binding replaces the old one, which is destroyed first, so a failed attempt leaves
    // none.
    HRESULT WINAPI BindPrinter(HANDLE printer, INT version, SHIMOPTS* options, DWORD* devModeFlags, INT* namespaceCount,
                               BSTR** namespaces) override;
    HRESULT WINAPI QueryDeviceNamespace(BSTR* uri) override;
    HRESULT WINAPI ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input,
                                               ULONG* outputSize, DEVMODEW** output) override;
    HRESULT WINAPI ConvertDevModeToPrintTicket(ULONG inputSize, DEVMODEW* input, IXMLDOMDocument2* ticket) override;
    // A null ticket stands for one written from the printer's stored device mode.
    HRESULT WINAPI GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2** capabilities) override;
    // Every handler runs even after one has resolved a conflict, and the crop fixup comes last.
    HRESULT WINAPI ValidatePrintTicket(IXMLDOMDocument2* ticket) override;

private:
    // Each member borrows those before it.
    struct Binding {
        // Members are constructed in the order of their declaration, so moving one above a member
        // that it takes would hand it an unconstructed object.
        explicit Binding(HANDLE printer);

        SpoolerPrinter Printer;
        UniqueModule ResourceModule;
        SetupPaths Paths;
        ModelInfo Info;
        ModelCapabilities Model;
    };

    // Runs the body of a method that needs the printer.
    template <class Body>
    HRESULT WhileBound(Body&& body) noexcept;

    void Settle(ProviderCall& call, const DriverDevMode& before, DriverDevMode& converted) const;
    void WriteTicket(ProviderCall& call, const AcceptedDevMode& devMode) const;
    ProviderCall CreateDefaultPrintTicket() const;
    DomDocument WriteCapabilities(ProviderCall& call) const;

    std::vector<UniqueHandler> handlers_;
    std::optional<Binding> binding_;
};
