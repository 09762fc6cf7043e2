// The print system's interface to a driver's print-ticket provider, which MinGW's headers lack, laid out as on Windows.
#pragma once

#include "platform/msxml6.h"

#include <prntvpt.h>

enum SHIMOPTS { PTSHIM_DEFAULT = 0, PTSHIM_NOSNAPSHOT = 1 };

// The literal is too large for a signed 32-bit HRESULT, hence the cast. Codes from 0x80040000 on
// belong to the interface that returns them, so this number means something else elsewhere.
inline constexpr HRESULT E_VERSION_NOT_SUPPORTED = static_cast<HRESULT>(0x80040001);

inline constexpr IID IID_IPrintTicketProvider{
    0xBB5116DB, 0x0A23, 0x4C3A, {0xA6, 0xB6, 0x89, 0xE5, 0x55, 0x8D, 0xFB, 0x5D}};

// Callers reach the methods by their place in the virtual table, so neither their order nor their
// parameters may change.
struct IPrintTicketProvider : IUnknown {
    virtual HRESULT WINAPI GetSupportedVersions(HANDLE printer, INT** versions, INT* count) = 0;
    virtual HRESULT WINAPI BindPrinter(HANDLE printer, INT version, SHIMOPTS* options, DWORD* devModeFlags,
                                       INT* namespaceCount, BSTR** namespaces) = 0;
    virtual HRESULT WINAPI QueryDeviceNamespace(BSTR* uri) = 0;
    virtual HRESULT WINAPI ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input,
                                                       ULONG* outputSize, DEVMODEW** output) = 0;
    // Fills the document that the caller passes in, whereas GetPrintCapabilities hands back a
    // document through its last parameter.
    virtual HRESULT WINAPI ConvertDevModeToPrintTicket(ULONG inputSize, DEVMODEW* input, IXMLDOMDocument2* ticket) = 0;
    virtual HRESULT WINAPI GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2** capabilities) = 0;
    virtual HRESULT WINAPI ValidatePrintTicket(IXMLDOMDocument2* ticket) = 0;
};
