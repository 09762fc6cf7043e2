/*
 * Builds, parses and prints Print Schema documents through MSXML. Text becomes a document in
 * TryParseDocument, which ParseDocument and MakeTicket build on. IndentedXml goes the other way:
 * it serialises the root, drops repeated declarations, cuts the text into lines and indents them
 * by depth. HRESULT failures become exceptions in RequireSuccess.
 */
#include "tools/ticket_client/documents.h"

#include "printticket/schema/keywords.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The leading space belongs to the result, so that declarations can be joined and KeepFirstOnly
// removes the gap as well.
std::wstring Declaration(const wchar_t* prefix, const wchar_t* uri)
{
    return std::wstring(L" xmlns:") + prefix + L"=\"" + uri + L'"';
}

// Some MSXMLs repeat the declaration on every element that was made by a program.
void KeepFirstOnly(std::wstring& xml, const std::wstring& text)
{
    const std::size_t first = xml.find(text);
    // Works from the end, so earlier positions stay valid: with matches at 20, 90 and 150 it
    // erases 150, then 90, and stops at 20. Without a match both searches give npos and nothing
    // happens.
    for (std::size_t last = xml.rfind(text); last != first; last = xml.rfind(text, last))
        xml.erase(last, text.size());
}

// A line ends wherever one tag follows another, so an element with a text stays together.
std::wstring_view TakeLine(std::wstring_view& xml)
{
    // In <a>5</a><b/> the first > is followed by 5, so the search goes on; the second is followed
    // by <, so the line is <a>5</a> and <b/> remains.
    for (std::size_t end = xml.find(L'>'); end != std::wstring_view::npos; end = xml.find(L'>', end + 1)) {
        const std::size_t next = std::min(xml.find_first_not_of(L" \t\r\n", end + 1), xml.size());
        if (next == xml.size() || xml[next] == L'<')
            return std::exchange(xml, xml.substr(next)).substr(0, end + 1);
    }
    // With no further tag end the remainder is the last line, and the emptied view ends the
    // caller's loop.
    return std::exchange(xml, {});
}

std::string ToUtf8(std::wstring_view text)
{
    // No UTF-16 unit takes more than three bytes.
    std::string bytes(3 * text.size(), '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

} // namespace

ComApartment::ComApartment()
{
    // If this throws, the destructor does not run, so CoUninitialize is called only for a start
    // that succeeded.
    RequireSuccess(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "start COM");
}

HRESULT RequireSuccess(HRESULT result, const char* what)
{
    if (SUCCEEDED(result))
        return result;
    char code[sizeof "0x00000000"];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw std::runtime_error(std::string("could not ") + what + ": " + code);
}

DomDocument TryParseDocument(std::wstring_view xml)
{
    DomDocument document;
    RequireSuccess(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument2,
                                    document.ReceiveUntyped()),
                   "create an MSXML 6 document");
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // The flag decides, not the HRESULT, because malformed text gives S_FALSE, which counts as
    // success.
    document->loadXML(CComBSTR(xml), &loaded);
    return loaded ? document : DomDocument();
}

DomDocument ParseDocument(std::wstring_view xml)
{
    DomDocument document = TryParseDocument(xml);
    RequireSuccess(document ? S_OK : E_INVALIDARG, "parse a document");
    return document;
}

DomDocument MakeTicket(std::wstring_view content)
{
    // The content is inserted unescaped, so it has to be well-formed XML itself. It may use the
    // prefixes declared here.
    return ParseDocument(L"<psf:PrintTicket" + Declaration(L"psf", kFrameworkUri) + Declaration(L"psk", kKeywordsUri) +
                         Declaration(L"xsi", kSchemaInstanceUri) + Declaration(L"xsd", kSchemaUri) +
                         Declaration(L"kqpsk", kPrivateUri) + L" version=\"1\">" + std::wstring(content) +
                         L"</psf:PrintTicket>");
}

std::wstring Serialize(IXMLDOMNode& node)
{
    CComBSTR xml;
    RequireSuccess(node.get_xml(xml.Receive()), "serialise a document");
    return std::wstring(xml.View());
}

std::string IndentedXml(IXMLDOMDocument2& document)
{
    DomElement root;
    // A document without a root answers S_FALSE, which would pass as success, so anything but S_OK
    // is made a failure.
    RequireSuccess(document.get_documentElement(root.Receive()) == S_OK ? S_OK : E_INVALIDARG, "find the root");
    std::wstring xml = Serialize(*root);
    KeepFirstOnly(xml, Declaration(L"psf", kFrameworkUri));

    std::wstring lines = L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::size_t depth = 0;
    for (std::wstring_view rest = xml; !rest.empty();) {
        const std::wstring_view line = TakeLine(rest);
        // A closing tag steps back before it is written, and an opening tag steps in afterwards.
        // For <a><b>5</b><c/></a> the depths are 0, 1, 1 and 0.
        if (line.starts_with(L"</"))
            --depth;
        lines.append(2 * depth, L' ').append(line).push_back(L'\n');
        if (line.find(L"</") == std::wstring_view::npos && !line.ends_with(L"/>"))
            ++depth;
    }
    return ToUtf8(lines);
}
