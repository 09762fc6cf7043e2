/*
 * Builds the elements of a print schema document and returns them unattached, so that the caller
 * decides where each goes. Creation narrows down to CreateNode, which gives a new node its
 * namespace, and the other methods add names, types and values to the result. Values take one more
 * path, through a blank that the first CreateValue caches in blankValue_ and later calls clone.
 * Keywords pass through Qualify, and a failed MSXML call leaves as a CXDException.
 */
#include "printticket/schema/document_base.h"
#include "printticket/schema/failure.h"

namespace {
constexpr Keyword kTypeAttribute{Namespace::SchemaInstance, L"type"};
} // namespace

DomNode CPrintSchemaDocumentBase::CreateNode(DOMNodeType type, Keyword name, const wchar_t* uri) const
{
    VARIANT typeArgument{};
    V_VT(&typeArgument) = VT_I4;
    V_I4(&typeArgument) = type;
    DomNode node;
    // createNode is used because createElement and createAttribute take no namespace URI.
    Check(document_->createNode(typeArgument, CComBSTR(Qualify(name)), CComBSTR(uri), node.Receive()));
    return node;
}

DomElement CPrintSchemaDocumentBase::CreateFrameworkElement(const wchar_t* element) const
{
    return AsElement(*CreateNode(NODE_ELEMENT, Framework(element), kFrameworkUri));
}

void CPrintSchemaDocumentBase::SetKeywordAttribute(IXMLDOMElement& element, const wchar_t* attribute,
                                                   Keyword value) const
{
    SetAttribute(element, attribute, Qualify(value));
}

void CPrintSchemaDocumentBase::SetNamespacedAttribute(IXMLDOMElement& element, Keyword name, const wchar_t* uri) const
{
    CComPtr<IXMLDOMAttribute> attribute;
    Check(CreateNode(NODE_ATTRIBUTE, name, uri)->QueryInterface(IID_IXMLDOMAttribute, attribute.ReceiveUntyped()));
    CComPtr<IXMLDOMAttribute> replaced;
    // setAttribute could not do this, since it gives a new attribute no namespace.
    Check(element.setAttributeNode(attribute, replaced.Receive()));
}

// Values are copies of one blank value, since not every MSXML frees all of a newly made attribute with a namespace.
DomElement CPrintSchemaDocumentBase::CreateValue(Keyword type, std::wstring_view text) const
{
    if (!blankValue_) {
        const DomElement blank = CreateFrameworkElement(L"Value");
        SetNamespacedAttribute(*blank, kTypeAttribute, kSchemaInstanceUri);
        // Cached only once complete: if setting the attribute throws, the next call starts afresh.
        blankValue_ = blank;
    }
    DomNode copy;
    Check(blankValue_->cloneNode(VARIANT_TRUE, copy.Receive()));
    DomElement value = AsElement(*copy);
    // The clone already has the attribute in its namespace, so this only overwrites its value,
    // under the same qualified name.
    SetKeywordAttribute(*value, Qualify(kTypeAttribute).Text(), type);
    Check(value->put_text(CComBSTR(text)));
    return value;
}

DomElement CPrintSchemaDocumentBase::CreateNamedElement(const wchar_t* element, Keyword name) const
{
    DomElement created = CreateFrameworkElement(element);
    SetKeywordAttribute(*created, L"name", name);
    return created;
}

DomElement CPrintSchemaDocumentBase::CreateValueHolder(const wchar_t* element, Keyword name, Keyword type,
                                                       std::wstring_view text) const
{
    DomElement holder = CreateNamedElement(element, name);
    AppendChild(*holder, CreateValue(type, text));
    return holder;
}

DomElement CPrintSchemaDocumentBase::CreateIntegerHolder(const wchar_t* element, Keyword name, std::int32_t value) const
{
    return CreateValueHolder(element, name, kIntegerType, Formatted(L"%i", value));
}

// Option still refers to the node inside Feature, so a name or children added through it later end
// up in the feature.
FeatureElements CPrintSchemaDocumentBase::CreateFeatureWithOption(Keyword feature) const
{
    FeatureElements elements{CreateNamedElement(L"Feature", feature), CreateFrameworkElement(L"Option")};
    AppendChild(*elements.Feature, elements.Option);
    return elements;
}

// Makes a new feature, and leaves one of the same name that is already in the document alone.
FeatureElements CPrintSchemaDocumentBase::SetFeatureOption(Keyword feature, Keyword option) const
{
    FeatureElements elements = CreateFeatureWithOption(feature);
    SetKeywordAttribute(*elements.Option, L"name", option);
    return elements;
}

DomElement CPrintSchemaDocumentBase::WriteIntegerParameter(Keyword name, std::int32_t value) const
{
    return CreateIntegerHolder(L"ParameterInit", name, value);
}

DomElement CPrintSchemaDocumentBase::CreateProperty(Keyword name) const
{
    return CreateNamedElement(L"Property", name);
}

DomElement CPrintSchemaDocumentBase::CreatePropertyWithValue(Keyword name, Keyword type, std::wstring_view text) const
{
    return CreateValueHolder(L"Property", name, type, text);
}

DomElement CPrintSchemaDocumentBase::SetIntegerProperty(Keyword name, std::int32_t value) const
{
    return CreateIntegerHolder(L"Property", name, value);
}

DomElement CPrintSchemaDocumentBase::SetIntegerScoredProperty(Keyword name, std::int32_t value) const
{
    return CreateIntegerHolder(L"ScoredProperty", name, value);
}

// The property holds a reference in place of a value; the number stands in the ParameterInit of
// that keyword, as WriteIntegerParameter makes it.
DomElement CPrintSchemaDocumentBase::WriteParameterRef(Keyword scoredProperty, Keyword parameter) const
{
    DomElement property = CreateNamedElement(L"ScoredProperty", scoredProperty);
    AppendChild(*property, CreateNamedElement(L"ParameterRef", parameter));
    return property;
}
