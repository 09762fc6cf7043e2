/*
 * Asks the print ticket provider of a sample model for its capabilities document and checks it
 * with XPath queries. Select gives the hits of a query as one text, in document order with spaces
 * between, so an expected string tests the order as well as the content, and an empty one means no
 * hit. Some tests pass a ticket to Capabilities; without one the printer's stored settings count,
 * which is why Store can take a ticket's place.
 */
#include "core/base/strings.h"
#include "printticket/schema/keywords.h"
#include "tests/printticket/ticket_support.h"
#include "tests/support/raw_model.h"

#include <algorithm>

namespace {

const std::string kDisplayName = "psf:Property[@name='psk:DisplayName']/psf:Value";

std::string OptionsOf(IXMLDOMDocument2* capabilities, const std::string& feature, const std::string& part = "@name")
{
    return Select(capabilities, "//psf:Feature[@name='" + feature + "']/psf:Option/" + part);
}

TEST(Capabilities, NameEverythingAndDefineEveryParameter)
{
    for (const wchar_t* model : kSampleModels) {
        SCOPED_TRACE(testing::Message() << model);
        const BoundPrinter printer(model);
        // As a client that is handed the text would read it.
        const DomDocument capabilities = ParseDocument(Serialize(*printer.Provider.Capabilities()));
        // Gives the length of the joined text and not the number of hits; only zero or not zero
        // matters.
        const auto count = [&](const std::string& query) { return Select(capabilities, query).size(); };
        // The zero checks below would also hold for an empty document, so this shows first that
        // there are options with names.
        EXPECT_GT(count("//psf:Option/" + kDisplayName), 0U);
        // The comparison is false both for an empty name and for a missing one, so not() catches
        // either.
        EXPECT_EQ(count("(//psf:Feature | //psf:Option | //psf:ParameterDef)[not(" + kDisplayName + " != '')]/@*"), 0U);
        EXPECT_EQ(count("//psf:Feature[not(psf:Option) or not(*[@name='psf:SelectionType'] = 'psk:PickOne')]/@name"),
                  0U);
        EXPECT_EQ(count("//psf:ParameterRef[not(@name = /*/psf:ParameterDef/@name)]/@name"), 0U);

        // Whatever the model's ticket selects is on offer.
        const DomDocument ticket = printer.Provider.ToTicket(printer.Defaults);
        Values offered = ValuesOf(capabilities);
        // Values without a colon, such as numbers, are not option names and pass unchecked. A
        // feature that the capabilities lack gives an empty text in offered and so fails.
        for (const auto& [name, value] : ValuesOf(ticket)) {
            EXPECT_TRUE(value.find(':') == std::string::npos || offered[name].find(value) != std::string::npos) << name;
        }
    }
}

TEST(Capabilities, ListAModelsFeaturesInTheHandlersOrder)
{
    const BoundPrinter printer(kShippingModel);
    // The children of the root mix features with parameter definitions such as
    // psk:JobCopiesAllDocuments, so adding either kind changes this text.
    EXPECT_EQ(
        Select(printer.Provider.Capabilities(), "/*/*/@name"),
        "psk:PageMediaSize psk:PageMediaSizeMediaSizeHeight kqpsk:PageMediaSizeMediaSizeHeightOffset "
        "psk:PageImageableSize psk:PageOrientation kqpsk:PageRotateImage kqpsk:JobUnit psk:DocumentCollate "
        "psk:JobPageOrder psk:JobCopiesAllDocuments psk:PageMediaType psk:PageResolution psk:PageOutputQuality "
        "kqpsk:DocumentHalftone kqpsk:DocumentBrightness kqpsk:DocumentContrast psk:PageMirrorImage "
        "kqpsk:PageRollFeedToEndOfSheet kqpsk:PageAdjustPrintArea "
        "kqpsk:JobPeelOffPrinting kqpsk:JobMediaSizePriority kqpsk:JobStartPrinting kqpsk:JobSetWaitTimeAfterPagePrint "
        "psk:JobRollCutAtEndOfJob kqpsk:JobRollCutSheet kqpsk:JobCutSheetCount psk:JobDuplexAllDocumentsContiguously "
        "psk:PageInputBin psk:PageOutputColor psk:JobDigitalSignatureProcessing psk:PagePhotoPrintingIntent "
        "psk:PageScaling psk:PageICMRenderingIntent psk:PageColorManagement kqpsk:PageCropPrint "
        "kqpsk:PageOutputMediaSize kqpsk:PagePrintOrder");
}

TEST(Capabilities, OfferOnlyWhatTheModelHas)
{
    // The tape model's two resolution lists pair up by position: 180 by 180, 180 by 360 and so on
    // to 360 by 720.
    const std::pair<const wchar_t*, Values> cases[] = {
        {kDesktopModel,
         {{"psk:PageOutputQuality", "psk:Draft psk:Normal psk:High"},
          {"psk:PageOutputColor", "psk:Color psk:Monochrome"},
          {"psk:DocumentCollate", "psk:Uncollated psk:Collated"},
          {"psk:JobDigitalSignatureProcessing", "psk:PrintInvalidSignatures"},
          {"kqpsk:PageCropPrint", "absent"}}},
        {kShippingModel,
         {{"psk:PageOutputQuality", "psk:Normal kqpsk:Fine"},
          {"psk:PageOutputColor", "psk:Monochrome"},
          {"kqpsk:PageOutputMediaSize",
           "kqpsk:CustomMediaSize521 kqpsk:CustomMediaSize522 kqpsk:CustomMediaSize523 kqpsk:CustomMediaSize524 "
           "kqpsk:CustomMediaSize525 kqpsk:CustomMediaSize526"}}},
        {kTapeModel,
         {{"psk:PageOutputQuality", "psk:Normal psk:High psk:Draft"},
          {"psk:ResolutionX", "180|180|360|360|360"},
          {"psk:ResolutionY", "180|360|180|360|720"},
          {"kqpsk:PageRotateImage", "absent"}}},
        {kReelModel,
         {{"psk:DocumentCollate", "psk:Uncollated"},
          {"kqpsk:JobColorantColor", "psk:Black psk:Blue psk:Red psk:White"},
          {"kqpsk:JobMediaType", "kqpsk:Polypropylene kqpsk:Polyester kqpsk:Ribbon"},
          {"kqpsk:JobRollCutSheet", "absent"}}},
    };
    for (const auto& [model, expected] : cases) {
        // The collate capability is added for every model here, so the lone psk:Uncollated of the
        // reel model is due to that model.
        const BoundPrinter printer(model, {{"[model]", "[model]\ncapabilities = collate"}});
        ExpectValues(printer.Provider.Capabilities(), expected);
    }
}

TEST(Capabilities, DescribeParametersAndTheOppositeCutQuestion)
{
    const auto definition = [](IXMLDOMDocument2* capabilities, const std::string& name) {
        // Joins the values of the definition's properties in document order, from the type to the
        // display name.
        return Select(capabilities, "//psf:ParameterDef[@name='" + name + "']/*/psf:Value");
    };
    const std::string feed = "kqpsk:PageMediaSizeMediaSizeHeightOffset";
    {
        const BoundPrinter printer(kDesktopModel);
        const DomDocument capabilities = printer.Provider.Capabilities();
        EXPECT_EQ(definition(capabilities, "psk:JobCopiesAllDocuments"),
                  "xsd:integer 1 9999 1 psk:Unconditional copies 1 Copies");
        EXPECT_EQ(definition(capabilities, feed), "xsd:integer 3000 127000 0 psk:Conditional microns 100 Feed margin");
        EXPECT_EQ(OptionsOf(capabilities, "psk:JobRollCutAtEndOfJob", kDisplayName), "On Off");
    }
    // The tape model differs from the desktop model in two points: the feed margin has 1000 in
    // place of 100, and the cut options come in the opposite order.
    const BoundPrinter printer(kTapeModel);
    const DomDocument capabilities = printer.Provider.Capabilities();
    EXPECT_EQ(definition(capabilities, feed), "xsd:integer 3000 127000 0 psk:Conditional microns 1000 Feed margin");
    EXPECT_EQ(OptionsOf(capabilities, "psk:JobRollCutAtEndOfJob", kDisplayName), "Off On");
}

TEST(Capabilities, ConstrainWhatTheTicketRulesOut)
{
    // A name can turn up more than once, as several features have an option psk:None. With 0x81
    // the desktop model loses psk:Normal and psk:High, which leaves psk:Draft of its three
    // qualities.
    const struct {
        const wchar_t* Model;
        short Paper;
        std::uint8_t TwoColorPrint, FeedSpecialSheet;
        const char* Constrained;
    } cases[] = {
        {kDesktopModel, 501, 0, 0, ""},
        {kDesktopModel, 504, 0, 0, "kqpsk:FeedToImageEdge"},
        {kDesktopModel, 501, 0x81, 0, "psk:Normal psk:High"},
        {kShippingModel, 523, 0x81, 0, "kqpsk:PeelOffLabel"},
        {kShippingModel, 524, 0, 0, "kqpsk:FeedToImageEdge"},
        {kTapeModel, 548, 0, 0, ""},
        {kTapeModel, 549, 0, 0, "psk:MirrorImageWidth kqpsk:FeedToManualCutPosition psk:None kqpsk:CutSheet"},
        {kTapeModel, 550, 0, 0, "psk:MirrorImageWidth kqpsk:FeedToManualCutPosition kqpsk:HalfCutSheet psk:None"},
        {kTapeModel, 542, 0, 1,
         "kqpsk:HalfCutSheet psk:None psk:CutSheetAtStandardMediaSize psk:None kqpsk:CutSheet psk:None"},
        {kReelModel, 561, 0, 0, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Paper);
        // Made anew for each row, as Store below changes the printer's settings.
        const BoundPrinter printer(row.Model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPaperSize = row.Paper;
        devMode.Private.TwoColorPrint = row.TwoColorPrint;
        devMode.Private.FeedSpecialSheet = row.FeedSpecialSheet;
        // Also finds options without the attribute, so leaving it out would fail the test.
        const std::string query = "//psf:Option[not(@constrained='psk:None')]/@name";
        EXPECT_EQ(Select(printer.Provider.Capabilities(printer.Provider.ToTicket(devMode)), query), row.Constrained);
        // The same settings have to constrain the same options whether they come as a ticket or
        // from the printer itself.
        printer.Store(devMode);
        EXPECT_EQ(Select(printer.Provider.Capabilities(), query), row.Constrained);
    }
}

TEST(Capabilities, GiveTheImageableAreaOfTheTicketsPage)
{
    // Only margins that differ show a rotation: the label is made printable from 1.5 to 48.0 of its 50 mm.
    const BoundPrinter printer(kDesktopModel);
    RawModel model(printer);
    std::ranges::find(model.Records, 506, &MediaRecord::PaperId)->Width.PrintableTenthMm = 465;
    model.Publish();
    const std::string rotated = Pick("kqpsk:PageRotateImage", "kqpsk:Rotate180Degrees");
    // The six numbers are the origin, the extent and the page, width before height; landscape
    // swaps both numbers of a pair. Label 506 has 50000 - 1500 - 46500 = 2000 left on the far
    // side, which becomes the origin once the image is turned by 180 degrees. The 99000 asked for
    // has no effect, as that label is 30000 long.
    const std::pair<std::string, const char*> cases[] = {
        {Medium(502, "100000", "3000"), "1500 3000 37000 94000 40000 100000"},
        {Medium(502, "100000", "3000") + Pick("psk:PageOrientation", "psk:Landscape"),
         "3000 1500 94000 37000 100000 40000"},
        {Medium(506, "99000"), "1500 3000 46500 24000 50000 30000"},
        {Medium(506, "99000") + rotated, "2000 3000 46500 24000 50000 30000"},
    };
    for (const auto& [content, expected] : cases) {
        EXPECT_EQ(
            Select(printer.Provider.Capabilities(Ticket(content)), "//*[@name='psk:PageImageableSize']//psf:Value"),
            expected);
    }
}

TEST(Capabilities, ReadATicketThatDeclaresOnlyTheStandardNamespacesAndLeaveItAsItIs)
{
    const BoundPrinter printer(kDesktopModel);
    // Landscape swaps the page of 40000 by 100000. The ticket does not declare kqpsk, and the
    // comparison at the end shows that the provider adds nothing to the caller's document.
    const DomDocument ticket = ParseDocument(
        std::wstring(L"<psf:PrintTicket xmlns:psf='") + kFrameworkUri + L"' xmlns:psk='" + kKeywordsUri + L"'>" +
        AnsiToWide(Pick("psk:PageMediaSize", "psk:Label",
                        Scored("psk:MediaSizeWidth", "40000") + Scored("psk:MediaSizeHeight", "100000")) +
                   Pick("psk:PageOrientation", "psk:Landscape")) +
        L"</psf:PrintTicket>");
    const std::wstring before = Serialize(*ticket);
    EXPECT_EQ(Select(printer.Provider.Capabilities(ticket),
                     "//*[@name='psk:ImageableSizeWidth' or @name='psk:ImageableSizeHeight']/psf:Value"),
              "100000 40000");
    EXPECT_EQ(Serialize(*ticket), before);
}

TEST(Capabilities, OfferLabelFormatsWhateverTheyAreCalled)
{
    const BoundPrinter printer(kShippingModel);
    // One name with letters beyond ASCII, markup signs, a control character and a percent sign.
    // XML 1.0 cannot hold the control character, so it drops out, and %s has to stay plain text.
    printer.SetLabelFormats({MakeLabelFormat("Th\xE9 & <caf\xE9>\x01 %s", 523, 4500)});
    const DomDocument capabilities = printer.Provider.Capabilities();
    EXPECT_EQ(Select(capabilities, "//psf:Option[@name='kqpsk:CustomMediaSize317']//psf:Value"),
              "Th\xE9 & <caf\xE9> %s 76000");
    // In the serialized text the markup signs have to be escaped; the query above gives them back
    // unescaped.
    EXPECT_NE(
        IndentedXml(*capabilities).find("\n        <psf:Value xsi:type=\"xsd:string\">Thé &amp; &lt;café&gt; %s<"),
        std::string::npos);
}

} // namespace
