#include "printticket/schema/keywords.h"
#include "tests/printticket/ticket_support.h"

namespace {

std::wstring Declare(const std::wstring& prefix, const std::wstring& uri)
{
    return L" xmlns:" + prefix + L"='" + uri + L"'";
}

TEST(Namespaces, AreUsedWithTheTicketsOwnPrefixes)
{
    const BoundPrinter printer(kDesktopModel);
    const DomDocument ticket = ParseDocument(
        L"<p:PrintTicket" + Declare(L"p", kFrameworkUri) + Declare(L"k", kKeywordsUri) + Declare(L"own", kPrivateUri) +
        L"><p:Feature name='k:PageOrientation'><p:Option name='k:Landscape'/></p:Feature>"
        L"<p:Feature name='own:DocumentHalftone'><p:Option name='own:Dither'/></p:Feature></p:PrintTicket>");
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
    const DriverDevMode devMode = printer.Provider.ToDevMode(ticket, printer.Defaults);
    EXPECT_EQ(devMode.Public.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(devMode.Private.Halftone, HalftoneMethod::Dither);

    ExpectValues(printer.Provider.ToTicket(devMode, ticket),
                 {{"k:PageOrientation", "k:Landscape"}, {"k:PageMediaSize", "own:CustomMediaSize501"}});
    EXPECT_EQ(Serialize(*ticket).find(L"psf"), std::wstring::npos);
}

TEST(Namespaces, AreDeclaredWithoutRebindingAPrefix)
{
    const BoundPrinter printer(kDesktopModel);
    const DomDocument ticket =
        ParseDocument(L"<psf:PrintTicket" + Declare(L"psf", kFrameworkUri) + Declare(L"psk", L"urn:theirs") +
                      Declare(L"ns0001", L"urn:others") + L"/>");
    printer.Provider.ToTicket(printer.Defaults, printer.Provider.ToTicket(printer.Defaults, ticket));
    ExpectValues(ticket, {{"ns0002:PageMediaSize", "ns0003:CustomMediaSize501"}});
    EXPECT_EQ(Select(ticket, "/*/namespace::*[name() = 'psk'][. = 'urn:theirs']/../*[1]/@name"),
              "ns0002:PageMediaSize");
}

} // namespace
