/*
 * Wraps the MSXML calls of the document layer, so that failures throw and results come back as
 * owners. Check lets S_FALSE through, by which MSXML says that nothing was found, and the lookups
 * turn it into a null, an empty optional or the end of a loop. SaveIntoStream and LoadFromStream
 * together copy one document into another by way of its text.
 */
#include "printticket/schema/dom.h"

#include "printticket/schema/failure.h"

DomDocument CreateDocument()
{
    DomDocument document;
    Check(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument2, document.ReceiveUntyped()));
    return document;
}

namespace {

// The stream as save and load take it, without a reference of its own.
VARIANT AsArgument(IStream& stream)
{
    VARIANT argument{};
    V_VT(&argument) = VT_UNKNOWN;
    V_UNKNOWN(&argument) = &stream;
    return argument;
}

} // namespace

// Not every MSXML can load straight from another document, but each can from a stream.
CComPtr<IStream> SaveIntoStream(IXMLDOMDocument2& source)
{
    CComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()));
    Check(source.save(AsArgument(*stream)));
    // Saving leaves the position at the end of the text, where a load would find nothing to read.
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

void LoadFromStream(IXMLDOMDocument2& target, IStream& stream)
{
    VARIANT_BOOL loaded = VARIANT_FALSE;
    Check(target.load(AsArgument(stream), &loaded));
    // Malformed XML gives S_FALSE, which Check lets pass, so only the flag tells of it.
    if (!loaded)
        throw CXDException(E_FAIL);
}

DomNode SelectSingleNode(IXMLDOMNode& start, std::wstring_view query)
{
    DomNode node;
    Check(start.selectSingleNode(CComBSTR(query), node.Receive()));
    return node;
}

std::vector<DomNode> SelectNodes(IXMLDOMNode& start, std::wstring_view query)
{
    CComPtr<IXMLDOMNodeList> list;
    Check(start.selectNodes(CComBSTR(query), list.Receive()));
    std::vector<DomNode> nodes;
    // nextNode answers S_FALSE after the last node. The list is read out in full, so a caller may
    // change the document while it walks the result.
    for (DomNode node; Check(list->nextNode(node.Receive())) == S_OK;)
        nodes.push_back(node);
    return nodes;
}

DomElement AsElement(IXMLDOMNode& node)
{
    DomElement element;
    Check(node.QueryInterface(IID_IXMLDOMElement, element.ReceiveUntyped()));
    return element;
}

CHeapWString GetText(IXMLDOMNode& node)
{
    CComBSTR text;
    Check(node.get_text(text.Receive()));
    return CHeapWString(text.View());
}

std::optional<CHeapWString> GetAttribute(IXMLDOMNode& node, std::wstring_view name)
{
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    DomNode attribute;
    // A text node, for one, has no attribute map. An attribute that is present but empty gives an
    // empty text, not nullopt.
    if (Check(node.get_attributes(attributes.Receive())) != S_OK ||
        Check(attributes->getNamedItem(CComBSTR(name), attribute.Receive())) != S_OK)
        return std::nullopt;
    return GetText(*attribute);
}

void SetAttribute(IXMLDOMElement& element, std::wstring_view name, std::wstring_view value)
{
    Check(element.setAttribute(CComBSTR(name), CComBSTR(value).AsVariant()));
}

void AppendChild(IXMLDOMNode& parent, IXMLDOMNode* child)
{
    DomNode appended;
    Check(parent.appendChild(child, appended.Receive()));
}

void RemoveNode(IXMLDOMNode& node)
{
    DomNode parent;
    if (Check(node.get_parentNode(parent.Receive())) != S_OK)
        return;
    DomNode removed;
    Check(parent->removeChild(&node, removed.Receive()));
    if (!removed)
        throw CXDException(E_FAIL);
}
