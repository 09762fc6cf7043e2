#include "core/base/bytes.h"
#include "core/entries/query_message.h"
#include "core/spooler/printer_data.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/test_printer.h"

using namespace std::string_literals;

namespace {

class PrintQuery : public testing::Test {
protected:
    PrintQuery()
    {
        // A5 lying on its side, nearly a millimetre off.
        job.Public.dmOrientation = DMORIENT_LANDSCAPE;
        job.Public.dmPaperWidth = 2110;
        job.Public.dmPaperLength = 1475;
    }

    // The entries with the size word before them; both stated sizes can be wrong.
    void SetTable(std::wstring units, int wordError = 0, DWORD sizeError = 0) const
    {
        const DWORD size = (units.size() + 1) * 2;
        units.insert(units.begin(), static_cast<wchar_t>(size + wordError));
        WritePrinterData(printer.Handle(), L"TrayFormTable", REG_BINARY, std::as_bytes(std::span(units)));
        WritePrinterDataDword(printer.Handle(), L"TrayFormSize", size + sizeError);
    }

    bool Passes(DEVMODEW* devMode, std::span<wchar_t> buffer = {})
    {
        query = {sizeof query, 1, printer.Handle(), devMode, buffer.data(), static_cast<DWORD>(buffer.size()), 0};
        return DRIVER_ENTRY(printer.Module(), DevQueryPrintEx)(&query);
    }

    bool Passes() { return Passes(&std::make_unique<DriverDevMode>(job)->Public); }

    TestPrinter printer{kDesktopModel};
    DriverDevMode job = printer.DefaultDevMode();
    DEVQUERYPRINT_INFO query{};
    const std::wstring onlyLetter = L"Upper\0Letter\0\0\1\0"s;
};

TEST_F(PrintQuery, RefusesOnlyAFormThatNoTrayHolds)
{
    EXPECT_TRUE(Passes());
    SetTable(L"Upper\0Letter\0\0\1Lower\0A5\0\0\0\0"s);
    EXPECT_TRUE(Passes());
    SetTable(L"Lower\0a5\0\0\0\0"s);
    EXPECT_FALSE(Passes());
    SetTable(L"\0"s);
    EXPECT_TRUE(Passes()) << "the table that the printer properties write assigns nothing";

    job.Private.FirstMediaIndex = 1;
    EXPECT_TRUE(Passes()) << "the merge fails";
    job.Private.FirstMediaIndex = 0;
    job.Public.dmPaperWidth = 2111;
    EXPECT_TRUE(Passes()) << "a custom size";
    EXPECT_TRUE(Passes(nullptr));
}

TEST_F(PrintQuery, ExplainsARefusalWithinTheBuffer)
{
    SetTable(onlyLetter);
    const std::wstring message = L"The form \"A5\" is not assigned to a tray of this printer.";
    for (const std::size_t size : {0, 10, 200}) {
        const GuardedBuffer buffer(size * 2);
        EXPECT_FALSE(Passes(&job.Public, {buffer.As<wchar_t>(), size}));
        EXPECT_EQ(query.cchNeeded, message.size() + 1);
        if (size != 0) {
            EXPECT_EQ(buffer.As<wchar_t>(), message.substr(0, size - 1));
        }
    }
}

TEST_F(PrintQuery, LetsTheJobThroughAMalformedTable)
{
    SetTable(onlyLetter, 2);
    EXPECT_TRUE(Passes());
    SetTable(onlyLetter, 4000, 4000);
    EXPECT_TRUE(Passes());
    SetTable(onlyLetter, 0, 0xF0000000);
    EXPECT_TRUE(Passes());
    for (std::size_t length = 0; length < onlyLetter.size(); ++length) {
        SetTable(onlyLetter.substr(0, length));
        EXPECT_TRUE(Passes()) << length;
    }
}

TEST_F(PrintQuery, BringsTheJobIntoLineWithItsForm)
{
    const auto paper = [&] {
        return std::tuple(job.Public.dmPaperSize, job.Public.dmPaperWidth, job.Public.dmPaperLength);
    };
    job.Public.dmFields = DM_PAPERSIZE;
    job.Public.dmPaperSize = 9;
    Passes(&job.Public);
    EXPECT_EQ(paper(), std::tuple(9, 2970, 2100));
    EXPECT_STREQ(job.Public.dmFormName, L"A4");
    EXPECT_EQ(job.Public.dmFields, DWORD{DM_PAPERSIZE | DM_FORMNAME});

    job.Public.dmFields = DM_FORMNAME;
    job.Public.dmOrientation = DMORIENT_PORTRAIT;
    std::ranges::copy(L"LEGAL", job.Public.dmFormName);
    Passes(&job.Public);
    EXPECT_EQ(paper(), std::tuple(5, 2159, 3556));
}

TEST_F(PrintQuery, FindsNoFormForADeviceModeThatEndsBeforeItsFormName)
{
    SetTable(onlyLetter);
    job.Public.dmSize = 120;
    job.Public.dmDriverExtra = 0;
    const GuardedBuffer shortJob(BytesOf(job).first(120));
    EXPECT_TRUE(Passes(shortJob.As<DEVMODEW>()));
}

TEST_F(PrintQuery, MessagesTakeNumbersCharactersAndResourceStrings)
{
    wchar_t buffer[80];
    const auto [written, needed] = FormatDevQueryMessage(printer.Module().Handle(), buffer, L"%d %u %x %X %c%%[%s]%!",
                                                         {0xFFFFFFFFU, 0xFFFFFFFFU, 255U, 255U, 65U, 0U, nullptr, 1U});
    EXPECT_TRUE(std::wstring(buffer).starts_with(L"-1 4294967295 ff FF A%[ ]The form")) << buffer;
    EXPECT_EQ(written, 79U);
    EXPECT_EQ(needed, 83U);
}

} // namespace
