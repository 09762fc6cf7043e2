// MSXML's documents and nodes with owners, and with failures thrown as CXDException.
#pragma once

#include "platform/atl.h"
#include "platform/msxml6.h"
#include "printticket/schema/heap_wstring.h"

#include <optional>
#include <vector>

using DomDocument = CComPtr<IXMLDOMDocument2>;
using DomElement = CComPtr<IXMLDOMElement>;
using DomNode = CComPtr<IXMLDOMNode>;

DomDocument CreateDocument();

// A document's text, rewound, and a fresh parse of such a text in place of the target's content.
CComPtr<IStream> SaveIntoStream(IXMLDOMDocument2& source);
void LoadFromStream(IXMLDOMDocument2& target, IStream& stream);

// Queries start at the given node. The first is null when nothing matches.
DomNode SelectSingleNode(IXMLDOMNode& start, std::wstring_view query);
std::vector<DomNode> SelectNodes(IXMLDOMNode& start, std::wstring_view query);

DomElement AsElement(IXMLDOMNode& node);
CHeapWString GetText(IXMLDOMNode& node);
std::optional<CHeapWString> GetAttribute(IXMLDOMNode& node, std::wstring_view name);

// An attribute that is new to the element gets no namespace, whatever its prefix.
void SetAttribute(IXMLDOMElement& element, std::wstring_view name, std::wstring_view value);

void AppendChild(IXMLDOMNode& parent, IXMLDOMNode* child);
// A node without a parent is left as it is.
void RemoveNode(IXMLDOMNode& node);
