/*
 * Builds the starting documents by formatting one XML text and having the parser load it. Both
 * kinds share that path and differ in the root name and in the order of the last two namespace
 * declarations. A new document is returned each time, so callers may fill it freely.
 */
#include "printticket/schema/blank_documents.h"

#include "printticket/schema/failure.h"
#include "printticket/schema/keywords.h"

namespace {

// The last two declarations come in another order in each document.
DomDocument ParseBlankDocument(const wchar_t* root, const wchar_t* firstPrefix, const wchar_t* firstUri,
                               const wchar_t* secondPrefix, const wchar_t* secondUri)
{
    const CHeapWString text = Formatted(
        L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><psf:%ls  xmlns:psf=\"%ls\"  xmlns:xsi=\"%ls\"  xmlns:xsd=\"%ls\""
        L"  version=\"1\"  xmlns:%ls=\"%ls\"  xmlns:%ls=\"%ls\"/>",
        root, kFrameworkUri, kSchemaInstanceUri, kSchemaUri, firstPrefix, firstUri, secondPrefix, secondUri);
    DomDocument document = CreateDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // The parser reports malformed text as S_FALSE, which FAILED lets pass, so the flag has to be
    // checked as well.
    if (FAILED(document->loadXML(CComBSTR(text), &loaded)) || !loaded)
        throw CXDException(E_FAIL);
    return document;
}

} // namespace

DomDocument CreateEmptyPrintTicket()
{
    return FailingAs(E_FAIL,
                     [] { return ParseBlankDocument(L"PrintTicket", L"psk", kKeywordsUri, L"kqpsk", kPrivateUri); });
}

DomDocument CreateEmptyPrintCapabilities()
{
    return ParseBlankDocument(L"PrintCapabilities", L"kqpsk", kPrivateUri, L"psk", kKeywordsUri);
}
