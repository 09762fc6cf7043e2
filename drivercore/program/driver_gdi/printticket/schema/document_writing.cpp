#include "printticket/schema/document_base.h"
#include "printticket/schema/failure.h"

DomNode CPrintSchemaDocumentBase::CreateNode(DOMNodeType type, Keyword name, const wchar_t* uri) const
{
    VARIANT typeArgument{};
    V_VT(&typeArgument) = VT_I4;
    V_I4(&typeArgument) = type;
    DomNode node;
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

void CPrintSchemaDocumentBase::SetNamespacedAttribute(IXMLDOMElement& element, Keyword name, const wchar_t* uri,
                                                      Keyword value) const
{
    const DomNode attribute = CreateNode(NODE_ATTRIBUTE, name, uri);
    Check(attribute->put_text(CComBSTR(Qualify(value))));
    CComPtr<IXMLDOMAttribute> typed;
    Check(attribute->QueryInterface(IID_IXMLDOMAttribute, typed.ReceiveUntyped()));
    CComPtr<IXMLDOMAttribute> replaced;
    Check(element.setAttributeNode(typed, replaced.Receive()));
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
    const DomElement value = CreateFrameworkElement(L"Value");
    SetNamespacedAttribute(*value, {Namespace::SchemaInstance, L"type"}, kSchemaInstanceUri, type);
    Check(value->put_text(CComBSTR(text)));
    AppendChild(*holder, value);
    return holder;
}

DomElement CPrintSchemaDocumentBase::CreateIntegerHolder(const wchar_t* element, Keyword name, std::int32_t value) const
{
    return CreateValueHolder(element, name, kIntegerType, Formatted(L"%i", value));
}

FeatureElements CPrintSchemaDocumentBase::CreateFeatureWithOption(Keyword feature) const
{
    FeatureElements elements{CreateNamedElement(L"Feature", feature), CreateFrameworkElement(L"Option")};
    AppendChild(*elements.Feature, elements.Option);
    return elements;
}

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

DomElement CPrintSchemaDocumentBase::WriteParameterRef(Keyword scoredProperty, Keyword parameter) const
{
    DomElement property = CreateNamedElement(L"ScoredProperty", scoredProperty);
    AppendChild(*property, CreateNamedElement(L"ParameterRef", parameter));
    return property;
}
