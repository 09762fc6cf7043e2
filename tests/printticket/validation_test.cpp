/*
 * Checks both halves of what ValidatePrintTicket hands back: its result code and the ticket, which
 * it edits in place. A ticket that the provider made itself must give S_PT_NO_CONFLICT and keep
 * its text to the letter. One that was altered or is incomplete must give S_PT_CONFLICT_RESOLVED
 * and hold the settled values afterwards. Those are compared by name through ExpectValues, so a
 * name that a test does not list is not pinned by it.
 */
#include "core/base/strings.h"
#include "core/devmode/paper_ids.h"
#include "printticket/schema/keywords.h"
#include "tests/printticket/ticket_support.h"

namespace {

TEST(Validation, FindsNoConflictInItsOwnTicketOfAnyMedium)
{
    // Die-cut labels carry their feed in their option, and the tape model's tickets have no rotation.
    for (const wchar_t* model : kSampleModels) {
        const BoundPrinter printer(model);
        for (const short paper : OfferedMedia(printer.Provider.Capabilities())) {
            // Crop printing, which its paper switches on, always counts as settled.
            if (paper == kCropPaperId)
                continue;
            SCOPED_TRACE(testing::Message() << model << ' ' << paper);
            DriverDevMode devMode = printer.Defaults;
            // Only the paper differs from the defaults, so ToTicket must already write a ticket in
            // which everything suits that paper.
            devMode.Public.dmPaperSize = paper;
            const DomDocument ticket = printer.Provider.ToTicket(devMode);
            // Taken before the call, since validation works on this same document.
            const std::wstring before = Serialize(*ticket);
            EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_NO_CONFLICT);
            EXPECT_TRUE(Serialize(*ticket) == before) << "the ticket was rewritten";
        }
    }
}

TEST(Validation, SettlesARealConflictInTheMediumOfFixedSizeOrTheRotation)
{
    // From is replaced by To in the ticket's text, and Settled is what validation must make of it.
    // The first row gives paper 504 a feed of 5000, which has to return to 3000. The other two
    // rename a feature, so that its proper name is missing and must come back with psk:None or
    // psk:Portrait.
    const struct {
        const wchar_t* Model;
        short Paper;
        std::string From, To;
        Values Settled;
    } cases[] = {
        {kDesktopModel, 504, ">3000<", ">5000<", {{"kqpsk:MediaSizeHeightOffset", "3000"}}},
        {kDesktopModel, 504, "kqpsk:PageRotateImage", "kqpsk:PageRotation", {{"kqpsk:PageRotateImage", "psk:None"}}},
        {kTapeModel, 542, "psk:PageOrientation", "psk:PageTurn", {{"psk:PageOrientation", "psk:Portrait"}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.To);
        const BoundPrinter printer(row.Model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPaperSize = row.Paper;
        std::wstring xml = Serialize(*printer.Provider.ToTicket(devMode));
        const std::wstring from = AnsiToWide(row.From);
        // Without a match the replacement below would throw at npos, so the test ends here,
        // remaining rows included. Only the first match is replaced.
        ASSERT_NE(xml.find(from), std::wstring::npos);
        xml.replace(xml.find(from), from.size(), AnsiToWide(row.To));
        const DomDocument ticket = ParseDocument(xml);
        EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
        ExpectValues(ticket, row.Settled);
    }
}

TEST(Validation, CompletesTheOneFeatureThatABrowserSends)
{
    const std::pair<const char*, const char*> selections[] = {{"psk:PageOrientation", "psk:Landscape"},
                                                              {"psk:DocumentCollate", "psk:Collated"},
                                                              {"psk:PageOutputQuality", "psk:Normal"},
                                                              {"psk:PageMediaType", "psk:Plain"}};
    for (const wchar_t* model : kSampleModels) {
        const BoundPrinter printer(model);
        for (const auto& [feature, option] : selections) {
            SCOPED_TRACE(testing::Message() << model << ' ' << feature);
            // Only the prefixes psf and psk are declared, so names outside them that validation
            // adds are expected under ns0001.
            const DomDocument ticket = ParseDocument(std::wstring(L"<psf:PrintTicket xmlns:psf='") + kFrameworkUri +
                                                     L"' xmlns:psk='" + kKeywordsUri + L"' version='1'>" +
                                                     AnsiToWide(Pick(feature, option)) + L"</psf:PrintTicket>");
            EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);

            const std::string dpi = std::to_string(printer.Defaults.Public.dmYResolution);
            Values expected = {{"psk:PageOrientation", "psk:Portrait"},
                               {"ns0001:JobUnit", "ns0001:mm"},
                               {"psk:PageMediaType", "psk:Label"},
                               {"psk:ResolutionX", dpi},
                               {"psk:ResolutionY", dpi},
                               {"psk:PageOutputQuality", "psk:Normal"}};
            // The selection replaces a default or joins the six: psk:Landscape takes the place of
            // psk:Portrait, while psk:DocumentCollate becomes a seventh name. Either way, what was
            // sent must survive the completion.
            expected[feature] = option;
            ExpectValues(ticket, expected);
            // Looking up a missing name below adds it with an empty value, which fails both
            // checks.
            Values validated = ValuesOf(ticket);
            EXPECT_TRUE(validated["psk:PageMediaSize"].starts_with("ns0001:CustomMediaSize5"));
            EXPECT_NE(validated["ns0001:PaperType"], "");

            // Validating the completed ticket again must leave its values as they are; the result
            // code is not looked at here.
            printer.Provider->ValidatePrintTicket(ticket);
            EXPECT_EQ(ValuesOf(ticket), validated);
        }
    }
}

TEST(Validation, KeepsTheParametersOfFeaturesThatItDoesNotRewrite)
{
    const BoundPrinter printer(kDesktopModel);
    // Only psk:PageResolution refers to psk:Own, which has to go when that feature is rewritten.
    // psk:Shared stays because kqpsk:JobRollCutSheet refers to it too, and psk:Loose stays
    // although no feature refers to it.
    const DomDocument ticket = Ticket(
        Pick("kqpsk:JobRollCutSheet", "kqpsk:CutSheet", Reference("kqpsk:JobCutSheetCount") + Reference("psk:Shared")) +
        Pick("psk:PageResolution", "psk:Old", Reference("psk:Own") + Reference("psk:Shared")) +
        Medium(502, "55000", "4000") + Parameter("kqpsk:JobCutSheetCount", "6") + Parameter("psk:Own", "1") +
        Parameter("psk:Shared", "2") + Parameter("psk:Loose", "3"));
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
    ExpectValues(ticket, {{"psk:PageMediaSizeMediaSizeHeight", "55000"},
                          {"kqpsk:PageMediaSizeMediaSizeHeightOffset", "4000"},
                          {"kqpsk:JobCutSheetCount", "6"},
                          {"psk:Own", "absent"},
                          {"psk:Shared", "2"},
                          {"psk:Loose", "3"}});
}

} // namespace
