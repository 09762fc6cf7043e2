#include "tests/printticket/ticket_support.h"

#include "core/base/bytes.h"
#include "core/base/strings.h"
#include "core/devmode/paper_ids.h"
#include "printticket/schema/keywords.h"

#include <sstream>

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

DriverDevMode BoundPrinter::Merged(DriverDevMode given) const
{
    DriverDevMode merged{};
    EXPECT_EQ(
        DocumentPropertiesW(nullptr, Handle(), Name(), &merged.Public, &given.Public, DM_IN_BUFFER | DM_OUT_BUFFER),
        IDOK);
    return merged;
}

DriverDevMode BoundPrinter::ApplicationDefaults() const
{
    DriverDevMode defaults{};
    EXPECT_EQ(DocumentPropertiesW(nullptr, Handle(), Name(), &defaults.Public, nullptr, DM_OUT_BUFFER), IDOK);
    return defaults;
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

std::vector<std::string> OptionsOf(IXMLDOMDocument2* capabilities, const std::string& feature)
{
    std::istringstream texts(Select(capabilities, "//psf:Feature[@name='" + feature + "']/psf:Option/@name"));
    std::vector<std::string> options;
    for (std::string option; texts >> option;)
        options.push_back(option);
    return options;
}

std::vector<short> OfferedMedia(IXMLDOMDocument2* capabilities)
{
    const std::string_view prefix = "kqpsk:CustomMediaSize";
    std::vector<short> media;
    for (const std::string& option : OptionsOf(capabilities, "psk:PageMediaSize"))
        media.push_back(static_cast<short>(std::stoi(option.substr(prefix.size()))));
    return media;
}

void ExpectSameMedium(const DriverDevMode& converted, const DriverDevMode& expected, Carried carried)
{
    const auto bytes = [](const auto& value) {
        const auto span = BytesOf(value);
        std::vector<int> values;
        for (const std::byte byte : span)
            values.push_back(std::to_integer<int>(byte));
        return values;
    };
    const DEVMODEW& got = converted.Public;
    const DEVMODEW& want = expected.Public;
    const PrivateDevMode& gotSettings = converted.Private;
    const PrivateDevMode& wantSettings = expected.Private;
    EXPECT_EQ(std::tuple(got.dmPaperSize, +gotSettings.MediaIndex, +gotSettings.Category0MediaIndex,
                         +gotSettings.LabelFormatIndex),
              std::tuple(want.dmPaperSize, +wantSettings.MediaIndex, +wantSettings.Category0MediaIndex,
                         +wantSettings.LabelFormatIndex))
        << "the medium";
    EXPECT_EQ(std::tuple(got.dmPaperLength, +gotSettings.LabelLength, +gotSettings.Length, +gotSettings.Feed),
              std::tuple(want.dmPaperLength, +wantSettings.LabelLength, +wantSettings.Length, +wantSettings.Feed))
        << "the length and the feed";
    EXPECT_EQ(std::tuple(got.dmPrintQuality, got.dmYResolution, +gotSettings.QualityMode),
              std::tuple(want.dmPrintQuality, want.dmYResolution, +wantSettings.QualityMode))
        << "the resolution";
    if (carried != Carried::WhatTicketsCarryWithoutRotation) {
        EXPECT_EQ(+gotSettings.RotateDegree, +wantSettings.RotateDegree) << "the rotation";
    }
    const auto kind = [carried](CropMode mode) {
        return carried == Carried::Everything ? +static_cast<std::uint8_t>(mode) : +IsCropOn(mode);
    };
    EXPECT_EQ(std::tuple(kind(gotSettings.CropPrint), +gotSettings.CropOutputPaperSize),
              std::tuple(kind(wantSettings.CropPrint), +wantSettings.CropOutputPaperSize))
        << "crop printing";
    if (carried == Carried::Everything) {
        EXPECT_EQ(bytes(gotSettings.CropSave), bytes(wantSettings.CropSave)) << "what crop printing put aside";
    }
    EXPECT_EQ(bytes(gotSettings.JobHeader), bytes(wantSettings.JobHeader)) << "the job header";
}

std::vector<MadeDevMode> EveryMediumQualityAndCropMode(const BoundPrinter& printer)
{
    const DomDocument capabilities = printer.Provider.Capabilities();
    const struct CropChoice {
        const char* Name;
        CropMode Before;
        const char* Option;
    } noCropPrinting{"", CropMode::OffProduct, nullptr};
    std::vector<CropChoice> cropModes{noCropPrinting};
    if (!OptionsOf(capabilities, "kqpsk:PageCropPrint").empty())
        cropModes = {{"crop off", CropMode::OffProduct, "psk:None"},
                     {"crop on", CropMode::OffProduct, "kqpsk:CropBarcode"},
                     {"crop on with shipping labels", CropMode::OffShipping, "kqpsk:CropBarcode"}};
    std::vector<MadeDevMode> made;
    for (const short paper : OfferedMedia(capabilities)) {
        for (const std::string& quality : OptionsOf(capabilities, "psk:PageOutputQuality")) {
            for (const auto& [name, before, option] : cropModes) {
                const bool cropOff = option && std::string_view(option) == "psk:None";
                // The crop-print paper is printed with crop printing on only.
                if (paper == kCropPaperId && cropOff)
                    continue;
                DriverDevMode base = printer.Defaults;
                base.Private.RotateDegree = 180;
                base.Private.CropPrint = before;
                const std::string content = Medium(paper, "62000", "5000") + Pick("psk:PageOutputQuality", quality) +
                                            (option ? Pick("kqpsk:PageCropPrint", option) : "");
                made.push_back({std::to_string(paper) + ' ' + quality + ' ' + name, paper,
                                printer.Provider.ToDevMode(Ticket(content), base)});
            }
        }
    }
    return made;
}
