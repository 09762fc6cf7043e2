// The wrapper through which all Print Schema XML is read and written, always with the document's own prefixes.
// Every failure is thrown as CXDException.
#pragma once

#include "printticket/schema/dom.h"
#include "printticket/schema/xpath_query.h"

#include <cstdint>
#include <span>

// Whether the namespaces that a document lacks are declared on its root.
enum class DeclareNamespaces : bool { No, Yes };

struct SelectedOption {
    CHeapWString Name; // without the keywords or the private prefix; any other prefix stays
    bool IsPrivate = false;
};

struct FeatureElements {
    DomElement Feature;
    DomElement Option;
};

class CPrintSchemaDocumentBase {
public:
    CXPathQuery NewQuery() const { return CXPathQuery(prefixes_); }
    CHeapWString Qualify(Keyword name) const { return prefixes_.Qualify(name); }

    // Reading. An option without any name is E_INVALIDARG.
    std::optional<SelectedOption> GetSelectedOption(Keyword feature) const;
    // The value of the element found, or that of the parameter which it refers to.
    std::optional<CHeapWString> GetValue(const CXPathQuery& query) const;
    // A text that is no number is 0, and one beyond 32 bits the nearest that fits.
    std::optional<std::int32_t> GetIntValue(const CXPathQuery& query) const;
    std::optional<std::int32_t> GetScoredPropertyInt(Keyword feature, Keyword property) const;

    // Removes every feature of that name, with the parameter initialisers that only these referred to.
    void DeleteFeature(Keyword name);
    // Both remove every one of that name.
    void RemoveProperty(Keyword name);
    void RemoveParameterInit(Keyword name);

    // Writing. What is made stays outside the document until the caller appends it.
    void AppendToRoot(IXMLDOMNode* child) { AppendChild(*root_, child); }
    DomElement CreateFrameworkElement(const wchar_t* element) const;
    FeatureElements CreateFeatureWithOption(Keyword feature) const;
    FeatureElements SetFeatureOption(Keyword feature, Keyword option) const;
    DomElement WriteIntegerParameter(Keyword name, std::int32_t value) const;
    DomElement CreateProperty(Keyword name) const;
    DomElement CreatePropertyWithValue(Keyword name, Keyword type, std::wstring_view text) const;
    DomElement SetIntegerProperty(Keyword name, std::int32_t value) const;
    DomElement SetIntegerScoredProperty(Keyword name, std::int32_t value) const;
    // A scored property that takes its value from a parameter.
    DomElement WriteParameterRef(Keyword scoredProperty, Keyword parameter) const;

protected:
    // A document without that root in the framework namespace is E_FAIL.
    CPrintSchemaDocumentBase(const wchar_t* rootName, DeclareNamespaces declare, IXMLDOMDocument2& document);

    DomElement CreateNamedElement(const wchar_t* element, Keyword name) const;
    void SetKeywordAttribute(IXMLDOMElement& element, const wchar_t* attribute, Keyword value) const;

private:
    void SelectWithPrefix(const wchar_t* frameworkPrefix);
    // The XPath step to a framework element, after the given axis.
    CHeapWString Step(const wchar_t* axis, const wchar_t* element) const;

    SelectedOption StripKeywordPrefix(CHeapWString keyword) const;
    std::vector<DomNode> FindParameterInits(std::wstring_view name) const;
    std::optional<CHeapWString> OwnValue(IXMLDOMNode& holder) const;
    std::vector<CHeapWString> ReferencedParameters(IXMLDOMNode& below) const;
    void RemoveUnreferencedParameterInits(std::span<const CHeapWString> names);
    void RemoveAll(const CXPathQuery& query);

    DomNode CreateNode(DOMNodeType type, Keyword name, const wchar_t* uri) const;
    void SetNamespacedAttribute(IXMLDOMElement& element, Keyword name, const wchar_t* uri) const;
    DomElement CreateValue(Keyword type, std::wstring_view text) const;
    DomElement CreateValueHolder(const wchar_t* element, Keyword name, Keyword type, std::wstring_view text) const;
    DomElement CreateIntegerHolder(const wchar_t* element, Keyword name, std::int32_t value) const;

    DomDocument document_;
    DomElement root_;
    NamespacePrefixes prefixes_;
    mutable DomElement blankValue_; // made when first needed
};
