#include "tests/printticket/ticket_support.h"

#include "core/base/strings.h"
#include "printticket/schema/keywords.h"

namespace {

DriverDevMode DefaultsAfterEdits(const TestPrinter& printer, const std::map<std::string, std::string>& edits)
{
    for (const auto& [from, to] : edits)
        printer.EditModel(from, to);
    return printer.DefaultDevMode();
}

std::string Element(const std::string& kind, const std::string& name, const std::string& content)
{
    return "<psf:" + kind + " name='" + name + "'>" + content + "</psf:" + kind + ">";
}

std::string Value(const std::string& text)
{
    return "<psf:Value>" + text + "</psf:Value>";
}

// Serialised and parsed afresh, as the print system sees it.
DomDocument ForQueries(IXMLDOMDocument2& document)
{
    DomDocument copy = ParseDocument(Serialize(document));
    const CComBSTR declaration(std::wstring(L"xmlns:psf='") + kFrameworkUri + L"'");
    RequireSuccess(copy->setProperty(CComBSTR(L"SelectionNamespaces"), declaration.AsVariant()), "bind psf");
    return copy;
}

std::string TextsBelow(IXMLDOMNode& start, const std::string& query)
{
    std::string texts;
    for (const DomNode& node : SelectNodes(start, AnsiToWide(query)))
        texts += (texts.empty() ? "" : " ") + WideToAnsiAcp(GetText(*node));
    return texts;
}

} // namespace

BoundPrinter::BoundPrinter(const std::wstring& model, const std::map<std::string, std::string>& modelEdits)
    : TestPrinter(model), Defaults(DefaultsAfterEdits(*this, modelEdits)), Provider(Module(), Handle())
{
}

DriverDevMode BoundPrinter::Convert(const std::string& content) const
{
    return Provider.ToDevMode(Ticket(content), Defaults);
}

DomDocument Ticket(const std::string& content)
{
    return MakeTicket(AnsiToWide(content));
}

std::string Pick(const std::string& feature, const std::string& option, const std::string& content)
{
    return Element("Feature", feature, Element("Option", option, content));
}

std::string Scored(const std::string& name, const std::string& value)
{
    return Element("ScoredProperty", name, value.starts_with('<') ? value : Value(value));
}

std::string Reference(const std::string& parameter)
{
    return Element("ParameterRef", parameter, "");
}

std::string Parameter(const std::string& name, const std::string& value)
{
    return Element("ParameterInit", name, Value(value));
}

std::string Medium(int paperId, const std::string& lengthMicrons, const std::string& feedMicrons)
{
    return Pick("psk:PageMediaSize", "kqpsk:CustomMediaSize" + std::to_string(paperId),
                Scored("psk:MediaSizeHeight", Reference("psk:PageMediaSizeMediaSizeHeight"))) +
           Parameter("psk:PageMediaSizeMediaSizeHeight", lengthMicrons) +
           Parameter("kqpsk:PageMediaSizeMediaSizeHeightOffset", feedMicrons);
}

Values ValuesOf(IXMLDOMDocument2* document)
{
    const DomDocument parsed = ForQueries(*document);
    Values values;
    for (const DomNode& node : SelectNodes(*parsed, L"//psf:Feature | //*[psf:Value]")) {
        const std::string value = TextsBelow(*node, "psf:Option/@name | psf:Value");
        const auto [entry, isNew] = values.emplace(TextsBelow(*node, "@name"), value);
        if (!isNew)
            entry->second += "|" + value;
    }
    return values;
}

void ExpectValues(IXMLDOMDocument2* document, const Values& expected)
{
    const Values values = ValuesOf(document);
    for (const auto& [name, value] : expected)
        EXPECT_EQ(values.contains(name) ? values.at(name) : "absent", value) << name;
}

std::string Select(IXMLDOMDocument2* document, const std::string& query)
{
    return TextsBelow(*ForQueries(*document), query);
}
