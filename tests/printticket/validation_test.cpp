#include "core/base/strings.h"
#include "printticket/schema/keywords.h"
#include "tests/printticket/ticket_support.h"

namespace {

TEST(Validation, FindsNoConflictInItsOwnTicketForARoll)
{
    BoundPrinter printer(kDesktopModel);
    const DomDocument ticket = printer.Provider.ToTicket(printer.Defaults);
    const std::wstring before = Serialize(*ticket);
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_NO_CONFLICT);
    EXPECT_EQ(Serialize(*ticket), before);

    // A die-cut label's ticket has no parameter for the feed, which therefore always counts as defaulted.
    printer.Defaults.Public.dmPaperSize = 504;
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(printer.Provider.ToTicket(printer.Defaults)),
              S_PT_CONFLICT_RESOLVED);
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
            expected[feature] = option;
            ExpectValues(ticket, expected);
            Values validated = ValuesOf(ticket);
            EXPECT_TRUE(validated["psk:PageMediaSize"].starts_with("ns0001:CustomMediaSize5"));
            EXPECT_NE(validated["ns0001:PaperType"], "");

            printer.Provider->ValidatePrintTicket(ticket);
            EXPECT_EQ(ValuesOf(ticket), validated);
        }
    }
}

TEST(Validation, KeepsTheParametersOfFeaturesThatItDoesNotRewrite)
{
    const BoundPrinter printer(kDesktopModel);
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
