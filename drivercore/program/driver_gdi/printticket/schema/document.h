// A print ticket, or print capabilities together with the writers of the elements that only they have.
#pragma once

#include "printticket/schema/document_base.h"

// Why an option cannot be chosen at present.
enum class Constraint { None, PrintTicketSettings, AdminSettings, DeviceSettings };

struct ParameterDefRecord {
    Keyword Name;
    UINT DisplayId;
    std::int32_t Default;
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Multiple; // 0 for none
    const wchar_t* Unit;
    const wchar_t* Mandatory = L"Conditional";
};

class CPrintSchemaDocument : public CPrintSchemaDocumentBase {
public:
    CPrintSchemaDocument(DeclareNamespaces declare, IXMLDOMDocument2& ticket)
        : CPrintSchemaDocumentBase(L"PrintTicket", declare, ticket)
    {
    }

    // Without a resource module the elements get no display names.
    CPrintSchemaDocument(IXMLDOMDocument2& capabilities, HMODULE resourceModule)
        : CPrintSchemaDocumentBase(L"PrintCapabilities", DeclareNamespaces::No, capabilities),
          resourceModule_(resourceModule), isCapabilities_(true)
    {
    }

    // Without line breaks, and without the ampersands that mark access keys.
    CHeapWString LoadDisplayString(UINT id) const;

    DomElement WritePickOneFeature(Keyword name, UINT displayId) const;
    // An empty name makes an option that only its scored properties describe. Only in the capabilities does an option
    // say whether it is constrained.
    DomElement WriteCapabilitiesOption(Keyword name, std::wstring_view displayName,
                                       Constraint constraint = Constraint::None) const;
    DomElement WriteParameterDef(const ParameterDefRecord& parameter) const;

private:
    void AppendDisplayName(IXMLDOMElement& element, std::wstring_view displayName) const;
    DomElement CreateKeywordProperty(Keyword name, Keyword value) const;

    HMODULE resourceModule_ = nullptr;
    bool isCapabilities_ = false;
};
