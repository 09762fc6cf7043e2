// Making, parsing and serialising Print Schema documents, as an application does. Failures are thrown as
// std::runtime_error. The calling thread needs a ComApartment, which must outlive the documents.
#pragma once

#include "printticket/schema/dom.h"

#include <string>

class ComApartment {
public:
    ComApartment();
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

// Passes a success code on.
HRESULT RequireSuccess(HRESULT result, const char* what);

// Null for a text that is not well-formed.
DomDocument TryParseDocument(std::wstring_view xml);
DomDocument ParseDocument(std::wstring_view xml);

// A ticket with that content, whose root declares psf, psk, xsi, xsd and, for the private namespace, kqpsk.
DomDocument MakeTicket(std::wstring_view content = {});

std::wstring Serialize(IXMLDOMNode& node);

// For people: UTF-8, one element to a line, and no namespace declared twice.
std::string IndentedXml(IXMLDOMDocument2& document);
