#include "printticket/schema/document_base.h"
#include "printticket/schema/failure.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

constexpr std::wstring_view kDeclaration = L"xmlns:";

struct KnownNamespace {
    Namespace Space;
    const wchar_t* Uri;
    const wchar_t* PreferredPrefix;
};

constexpr KnownNamespace kKnownNamespaces[] = {
    {Namespace::Framework, kFrameworkUri, L"psf"},
    {Namespace::Keywords, kKeywordsUri, L"psk"},
    {Namespace::SchemaInstance, kSchemaInstanceUri, L"xsi"},
    {Namespace::Schema, kSchemaUri, L"xsd"},
    {Namespace::Private, kPrivateUri, nullptr},
};

struct Attribute {
    std::wstring Name;
    CHeapWString Value;
};

// By index, and passing over what cannot be read: only so does every MSXML list the namespace declarations.
std::vector<Attribute> ListAttributes(IXMLDOMNode& element)
{
    CComPtr<IXMLDOMNamedNodeMap> map;
    Check(element.get_attributes(map.Receive()));
    LONG count = 0;
    Check(map->get_length(&count));

    std::vector<Attribute> attributes;
    // On an element with nothing but declarations, one MSXML has the last of them an index further on.
    for (LONG index = 0; index <= count; ++index) {
        DomNode attribute;
        if (map->get_item(index, attribute.Receive()) != S_OK)
            continue;
        CComBSTR name;
        Check(attribute->get_nodeName(name.Receive()));
        attributes.push_back({std::wstring(name.View()), GetText(*attribute)});
    }
    return attributes;
}

// Prefixes are the only text of a document that gets into a query, so nothing that XPath gives a meaning may pass.
bool IsPrefixCharacter(wchar_t character)
{
    return character > L'\x7F' || std::iswalnum(character) || character == L'_' || character == L'-' ||
           character == L'.';
}

CHeapWString PrefixDeclaredBy(std::wstring_view attributeName)
{
    if (!attributeName.starts_with(kDeclaration))
        throw CXDException(E_FAIL);
    const std::wstring_view name = attributeName.substr(kDeclaration.size());
    if (name.empty() || !std::ranges::all_of(name, IsPrefixCharacter))
        throw CXDException(E_FAIL);
    CHeapWString prefix(name);
    prefix.Append(L":");
    return prefix;
}

std::wstring FreeDeclaration(const std::vector<Attribute>& attributes, const wchar_t* preferredPrefix)
{
    for (int number = preferredPrefix ? 0 : 1;; ++number) {
        std::wstring name(kDeclaration);
        name += number == 0 ? preferredPrefix : Formatted(L"ns%04d", number).Text();
        if (std::ranges::find(attributes, name, &Attribute::Name) == attributes.end())
            return name;
    }
}

// Empty when the root neither declares the namespace nor may.
CHeapWString ResolveNamespacePrefix(IXMLDOMElement& root, std::vector<Attribute>& attributes,
                                    const KnownNamespace& wanted, DeclareNamespaces declare)
{
    for (const auto& [name, value] : attributes) {
        if (IsSameText(value, wanted.Uri))
            return PrefixDeclaredBy(name);
    }
    if (declare == DeclareNamespaces::No)
        return {};
    const std::wstring name = FreeDeclaration(attributes, wanted.PreferredPrefix);
    SetAttribute(root, name, wanted.Uri);
    attributes.push_back({name, CHeapWString(wanted.Uri)});
    return PrefixDeclaredBy(name);
}

bool HasPrefix(IXMLDOMNode& node)
{
    CComBSTR prefix;
    Check(node.get_prefix(prefix.Receive()));
    return !prefix.View().empty();
}

} // namespace

CPrintSchemaDocumentBase::CPrintSchemaDocumentBase(const wchar_t* rootName, DeclareNamespaces declare,
                                                   IXMLDOMDocument2& document)
    : document_(&document)
{
    Check(document.setProperty(CComBSTR(L"SelectionLanguage"), CComBSTR(L"XPath").AsVariant()));
    // The root is found by its namespace, whatever prefix the document has for it.
    SelectWithPrefix(L"psf");
    const DomNode root = SelectSingleNode(document, Formatted(L"//psf:%ls", rootName));
    if (!root)
        throw CXDException(E_FAIL);
    root_ = AsElement(*root);

    // A root in the default namespace is refused also by an MSXML that does not list that declaration.
    const DeclareNamespaces declareFramework = HasPrefix(*root) ? declare : DeclareNamespaces::No;
    std::vector<Attribute> attributes = ListAttributes(*root);
    for (const KnownNamespace& known : kKnownNamespaces) {
        const bool isFramework = known.Space == Namespace::Framework;
        prefixes_[known.Space] =
            ResolveNamespacePrefix(*root_, attributes, known, isFramework ? declareFramework : declare);
        if (isFramework && prefixes_[known.Space].GetLength() == 0)
            throw CXDException(E_FAIL);
    }

    CHeapWString prefix(prefixes_[Namespace::Framework].Text());
    prefix.Delete(prefix.Find(L":"), 1);
    SelectWithPrefix(prefix.Text());
}

void CPrintSchemaDocumentBase::SelectWithPrefix(const wchar_t* frameworkPrefix)
{
    const CComBSTR declaration(Formatted(L"xmlns:%ls='%ls'", frameworkPrefix, kFrameworkUri));
    Check(document_->setProperty(CComBSTR(L"SelectionNamespaces"), declaration.AsVariant()));
}

CHeapWString CPrintSchemaDocumentBase::Step(const wchar_t* axis, const wchar_t* element) const
{
    return Formatted(L"%ls%ls%ls", axis, prefixes_[Namespace::Framework].Text(), element);
}
