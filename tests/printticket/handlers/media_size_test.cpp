/*
 * Checks how a medium, its length and its feed pass between print tickets and device modes on
 * desktop, shipping and tape printers. Most tests build a ticket from text pieces, convert it over
 * a base device mode and compare the public fields, the private settings and sometimes the job
 * header. Tickets count microns, dmPaperLength and LabelLength tenths of a millimetre, and Length
 * and Feed dots, so 100000 microns are 1000 tenths and, at 300 dots per inch, 1181 dots. A medium
 * is found by its number or else by its width and height; where a ticket settles neither, the base
 * device mode or the default medium decides.
 */
#include "tests/printticket/ticket_support.h"
#include "tests/support/method_table.h"

#include <cwchar>

namespace {

// The option says A4 whatever the measures are, so the medium can only be found by width and
// height: 58000 by 100000 has to give medium 501.
std::string OfSize(const std::string& widthMicrons, const std::string& heightMicrons)
{
    return Pick("psk:PageMediaSize", "psk:ISOA4",
                Scored("psk:MediaSizeWidth", widthMicrons) + Scored("psk:MediaSizeHeight", heightMicrons));
}

TEST(MediaSize, ReadsAUsableMediumLengthAndFeedFromAnyTicket)
{
    // The changed setup text raises the greatest length of medium 501 to 3200 mm while 502 stays
    // at 1000 mm. The same 7000000 microns are therefore cut to 32000 tenths on 501 and to 10000
    // on 502.
    const BoundPrinter printer(kDesktopModel, {{"max-length = 1000", "max-length = 3200"}});
    // Supplies the other features that validation would otherwise add and report as a conflict, so
    // that the result depends on the row's medium alone.
    const std::string complete =
        Pick("psk:PageOrientation", "psk:Portrait") + Pick("kqpsk:JobUnit", "kqpsk:mm") +
        Pick("kqpsk:PageRotateImage", "psk:None") + Pick("psk:PageMediaType", "psk:Label") +
        Pick("psk:PageOutputQuality", "psk:Normal") +
        Pick("psk:PageResolution", "psk:Any", Scored("psk:ResolutionX", "300") + Scored("psk:ResolutionY", "300")) +
        "<psf:Property name='kqpsk:PageMediaSizeData'><psf:Property name='kqpsk:PaperType'>"
        "<psf:Value>DiecutLabel</psf:Value></psf:Property></psf:Property>";
    // At 300 dots per inch, 3000 microns are 35.4 dots, so 35, which is also the least feed. The
    // conflict in the rows that use it thus comes from the missing length and not from the feed.
    const std::string feed = Parameter("kqpsk:PageMediaSizeMediaSizeHeightOffset", "3000");
    // A length outside the medium's bounds moves to the nearer bound, but a negative or missing
    // one gives the medium's default. Medium 504 has a fixed length of 890 and takes neither
    // length nor feed from the ticket. Text after the leading digits and a second value are
    // ignored without a conflict.
    const struct {
        std::string Content;
        int Paper, LengthTenthMm;
        std::uint32_t LengthDots;
        int FeedDots;
        bool Conflict;
    } cases[] = {
        {Medium(502, "715900", "10000"), 502, 7159, 8456, 118, false},
        {Medium(502, "715800abc", "0"), 502, 7158, 8454, 35, false}, // no feed is the end margin
        {Medium(502, "715900</psf:Value><psf:Value>3"), 502, 7159, 8456, 35, false},
        {Medium(502, "1000"), 502, 127, 150, 35, true},        // its least, 12.7 mm
        {Medium(502, "7000000"), 502, 10000, 11811, 35, true}, // its most, 1 m
        {Medium(502, "99999999999"), 502, 10000, 11811, 35, true},
        {Medium(501, "7000000"), 501, 32000, 37795, 35, true},
        {Medium(502, "-1"), 502, 1000, 1181, 35, true},
        {Medium(502, "100000", "9000000"), 502, 1000, 1181, 1500, true},
        {Medium(502, "100000", "-5000"), 502, 1000, 1181, 35, true},
        {Pick("psk:PageMediaSize", "kqpsk:CustomMediaSize503") + feed, 503, 1000, 1181, 35, true},
        {Pick("psk:PageMediaSize", "kqpsk:CustomMediaSize504") + feed, 504, 890, 1051, 35, true},
        {Medium(504, "50000", "10000"), 504, 890, 1051, 35, true},
        {Medium(504, "89000", "10000"), 504, 890, 1051, 35, true},
        {OfSize("58000", "100000"), 501, 1000, 1181, 35, false},
        {OfSize("58000", "29000"), 501, 290, 343, 35, false},
        {OfSize("40000", "-29000"), 502, 1000, 1181, 35, true},
        {OfSize("210000", "297000"), 501, 1000, 1181, 35, true},
        {"", 501, 1000, 1181, 35, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Content);
        const DriverDevMode converted = printer.Convert(row.Content);
        EXPECT_EQ(converted.Public.dmPaperSize, row.Paper);
        EXPECT_EQ(converted.Public.dmPaperLength, row.LengthTenthMm);
        // A length that the ticket leaves as it was keeps the device mode's display length.
        const bool sameLength = std::cmp_equal(row.LengthTenthMm, printer.Defaults.Private.LabelLength);
        // Any other length becomes the display length as well, in tenths of a millimetre. The
        // 64-bit type lets both branches and the field compare without a change of sign.
        EXPECT_EQ(std::int64_t{converted.Private.DisplayLength},
                  sameLength ? std::int64_t{printer.Defaults.Private.DisplayLength} : row.LengthTenthMm);
        // Dots are rounded to the nearest: 715.9 mm at 300 dots per inch are 8455.5, so 8456,
        // while 715.8 mm are 8454.3, so 8454.
        EXPECT_EQ(+converted.Private.Length, row.LengthDots);
        EXPECT_EQ(+converted.Private.Feed, row.FeedDots);
        EXPECT_EQ(printer.Provider->ValidatePrintTicket(Ticket(row.Content + complete)),
                  row.Conflict ? S_PT_CONFLICT_RESOLVED : S_PT_NO_CONFLICT);
        // The medium's bounds are the merge's, so a merge leaves the length as the ticket set it.
        const DriverDevMode merged = printer.Merged(converted);
        EXPECT_EQ(std::tuple(merged.Public.dmPaperLength, +merged.Private.Length),
                  std::tuple(converted.Public.dmPaperLength, +converted.Private.Length));
    }
}

// Fails every selection in one document whose query names a text, as when memory runs out.
class FailingSelection {
public:
    // The text is set before the method is replaced, because the replacement reads it. Replace
    // hands back the former method, to which the other queries are passed on.
    FailingSelection(IXMLDOMDocument2* document, const wchar_t* text) : methods_(document, kXmlDocumentMethodCount)
    {
        failingText = text;
        selectSingleNode = methods_.Replace(kSelectSingleNodeSlot, &SelectSingleNode);
    }

private:
    // Counted from zero in the COM method table: three methods of IUnknown, four of IDispatch,
    // then the 31st of IXMLDOMNode. A wrong slot would replace a method with another signature.
    static constexpr std::size_t kSelectSingleNodeSlot = 37;
    using SelectMethod = HRESULT(WINAPI*)(IXMLDOMNode*, BSTR, IXMLDOMNode**);

    // Matches the text anywhere in the query and then returns without writing to node. Calls of
    // selectNodes are not affected.
    static HRESULT WINAPI SelectSingleNode(IXMLDOMNode* self, BSTR query, IXMLDOMNode** node)
    {
        return std::wcsstr(query, failingText) ? E_OUTOFMEMORY : selectSingleNode(self, query, node);
    }

    // Static because a COM method has no parameter through which to reach this object. Two
    // instances alive at once would overwrite each other's text and method.
    static inline const wchar_t* failingText;
    static inline SelectMethod selectSingleNode;
    OwnMethodTable methods_;
};

TEST(MediaSize, TakesALengthThatCannotBeReadAsMissingAndSuchAFeedAsTheLeast)
{
    const BoundPrinter printer(kDesktopModel);
    // The closing quote belongs to the match: without it, the text would also be found in queries
    // for MediaSizeHeightOffset, and the length could not fail alone.
    const wchar_t* height = L"MediaSizeHeight\"";
    const wchar_t* feed = L"HeightOffset\"";
    // With the length unreadable, 502 falls back to 1000 but still takes its feed of 118 dots;
    // with the feed unreadable, it keeps 7159 and gets 35. The fixed 504 stays at 890 in any case.
    const struct {
        std::string Content;
        const wchar_t* Unreadable;
        int Paper, LengthTenthMm, FeedDots;
    } cases[] = {
        {Medium(502, "715900", "10000"), height, 502, 1000, 118},
        {Medium(502, "715900", "10000"), feed, 502, 7159, 35},
        {Medium(504, "715900", "10000"), height, 504, 890, 35},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Unreadable << ' ' << row.Content);
        const DomDocument ticket = Ticket(row.Content);
        // Declared after the ticket, so it is destroyed before the document whose methods it
        // replaces.
        const FailingSelection failing(ticket, row.Unreadable);
        DriverDevMode base = printer.Defaults;
        DriverDevMode converted;
        // A failed selection must not end the conversion: S_OK is expected, with the fallback
        // value in place of the unreadable one.
        ASSERT_EQ(printer.Provider.TryToDevMode(ticket, sizeof base, &base.Public, converted), S_OK);
        EXPECT_EQ(converted.Public.dmPaperSize, row.Paper);
        EXPECT_EQ(converted.Public.dmPaperLength, row.LengthTenthMm);
        EXPECT_EQ(+converted.Private.Feed, row.FeedDots);
    }
}

TEST(MediaSize, ReadsEachOptionOnlyWithThePrefixesThatItTakes)
{
    const BoundPrinter printer(kDesktopModel);
    // The base holds values other than those the accepted options give, so a refused option shows
    // as an unchanged field.
    DriverDevMode base = printer.Defaults;
    base.Public.dmOrientation = DMORIENT_PORTRAIT;
    base.Private.Unit = LengthUnit::Millimetre;
    base.Private.RotateDegree = 0;
    // Orientation takes psk or no prefix, the unit only kqpsk, and the rotation both kqpsk and
    // psk. The last row shows that case counts, too.
    const struct {
        std::string Feature, Option;
        short Orientation;
        LengthUnit Unit;
        std::uint16_t RotateDegree;
    } cases[] = {
        {"psk:PageOrientation", "psk:Landscape", DMORIENT_LANDSCAPE, LengthUnit::Millimetre, 0},
        {"psk:PageOrientation", "Landscape", DMORIENT_LANDSCAPE, LengthUnit::Millimetre, 0},
        {"psk:PageOrientation", "kqpsk:Landscape", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 0},
        {"kqpsk:JobUnit", "kqpsk:inch", DMORIENT_PORTRAIT, LengthUnit::Inch, 0},
        {"kqpsk:JobUnit", "psk:inch", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 0},
        {"kqpsk:JobUnit", "inch", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 0},
        {"kqpsk:PageRotateImage", "kqpsk:Rotate180Degrees", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 180},
        {"kqpsk:PageRotateImage", "psk:Rotate180Degrees", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 180},
        {"kqpsk:PageRotateImage", "kqpsk:rotate180degrees", DMORIENT_PORTRAIT, LengthUnit::Millimetre, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Feature + ' ' + row.Option);
        const DriverDevMode converted =
            printer.Provider.ToDevMode(Ticket(Medium(502, "70000") + Pick(row.Feature, row.Option)), base);
        EXPECT_EQ(converted.Public.dmOrientation, row.Orientation);
        EXPECT_EQ(converted.Private.Unit, row.Unit);
        EXPECT_EQ(+converted.Private.RotateDegree, row.RotateDegree);
    }
}

TEST(MediaSize, KeepsTheDeviceModesMediumWhereTheTicketSaysNothingOfIt)
{
    const BoundPrinter printer(kDesktopModel);
    DriverDevMode devMode = printer.Defaults;
    devMode.Public.dmPaperSize = 502;
    devMode.Public.dmPaperWidth = 400;
    // Only the private length is set to 500, and the converted dmPaperLength has to follow it. At
    // 300 dots per inch, 50 mm are 590.6, hence the 591 dots.
    devMode.Private.LabelLength = 500;
    devMode.Private.Length = 591;
    devMode.Private.Feed = 118;
    // No medium at all, an A4 option without measures and one with a width alone all count as
    // saying nothing. The name A4 must not select a medium by itself.
    for (const std::string& content :
         {Parameter("psk:JobCopiesAllDocuments", "3"), Pick("psk:PageMediaSize", "psk:ISOA4"),
          Pick("psk:PageMediaSize", "psk:ISOA4", Scored("psk:MediaSizeWidth", "40000"))}) {
        SCOPED_TRACE(content);
        const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(content), devMode);
        EXPECT_EQ(converted.Public.dmPaperSize, 502);
        EXPECT_EQ(converted.Public.dmPaperLength, 500);
        EXPECT_EQ(+converted.Private.Length, 591U);
        EXPECT_EQ(+converted.Private.Feed, 118);

        // Validation has no device mode to keep, and starts from the default medium.
        const DomDocument ticket = Ticket(content);
        EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
        ExpectValues(ticket, {{"psk:PageMediaSize", "kqpsk:CustomMediaSize501"},
                              {"psk:PageMediaSizeMediaSizeHeight", "100000"}});
    }
}

TEST(MediaSize, MatchesASizeAloneToTheHeldMediumOrToOneOfFreeLengthInTheVariantAskedFor)
{
    const BoundPrinter printer(kShippingModel);
    // The held medium is kept if it takes the size, even against Adjust4Inch: 522 stays 522 with a
    // 1. Otherwise the flag picks the variant: 102 by 150 mm gives 465 with 1 and 521 with 0, and
    // 102 by 100 mm gives 466 or 522. A null Ticket means the ticket that the provider writes for
    // the row's own device mode.
    const struct {
        short Paper, Width, Length;
        std::uint8_t Adjust4Inch;
        const char *Ticket, *Height;
        short ConvertedPaper, ConvertedLength;
    } cases[] = {
        // An application's custom size, and a size-only ticket as another converter writes it.
        {256, 1020, 1000, 1, nullptr, nullptr, 466, 1000},   {256, 1020, 1000, 0, nullptr, nullptr, 522, 1000},
        {256, 1020, 1500, 0, nullptr, nullptr, 521, 1500},   {466, 1020, 1500, 1, "102000", "150000", 466, 1500},
        {522, 1020, 1500, 1, "102000", "150000", 522, 1500}, {465, 1020, 1500, 1, "102000", "100000", 466, 1000},
        {465, 1020, 1500, 0, "102000", "100000", 522, 1000}, {523, 760, 1500, 1, "102000", "150000", 465, 1500},
        {523, 760, 1500, 0, "102000", "150000", 521, 1500},  {523, 760, 1500, 1, "76000", "44000", 523, 440},
        {466, 1020, 1500, 1, "76000", "44000", 525, 440},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Paper << ' ' << row.Length << ' ' << +row.Adjust4Inch << ' '
                                        << (row.Ticket ? row.Ticket : "own") << ' ' << (row.Height ? row.Height : ""));
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPaperSize = row.Paper;
        devMode.Public.dmPaperWidth = row.Width;
        devMode.Public.dmPaperLength = row.Length;
        devMode.Private.LabelLength = row.Length;
        devMode.Private.Adjust4Inch = row.Adjust4Inch;
        const DomDocument ticket =
            row.Ticket ? Ticket(OfSize(row.Ticket, row.Height)) : printer.Provider.ToTicket(devMode);
        // The device mode is also the base, since the held medium and Adjust4Inch are read from it
        // and not from a ticket that has only a size.
        const DriverDevMode converted = printer.Provider.ToDevMode(ticket, devMode);
        EXPECT_EQ(converted.Public.dmPaperSize, row.ConvertedPaper);
        EXPECT_EQ(converted.Public.dmPaperLength, row.ConvertedLength);
        // The flag stays as it was even when the medium found is of the other variant.
        EXPECT_EQ(converted.Private.Adjust4Inch, row.Adjust4Inch);
    }
}

TEST(MediaSizeInGermany, ReadsAVariantThatTheListLeavesOutAsItsTwin)
{
    const BoundPrinter printer(kShippingModel);
    printer.SetLabelFormats({MakeLabelFormat("Full", 466, 9000)});
    DriverDevMode devMode = printer.Defaults;
    devMode.Public.dmPaperSize = 466;
    devMode.Private.LabelLength = 600;
    devMode.Private.Feed = 80;
    devMode.Private.Adjust4Inch = 1;
    // 466 is written as its twin 522 although Adjust4Inch is 1, because the list here offers only
    // the twin. The length is kept, and 80 dots of feed are written as 10000 microns.
    ExpectValues(printer.Provider.ToTicket(devMode), {{"psk:PageMediaSize", "kqpsk:CustomMediaSize522"},
                                                      {"psk:PageMediaSizeMediaSizeHeight", "60000"},
                                                      {"kqpsk:PageMediaSizeMediaSizeHeightOffset", "10000"}});

    // 317 stands for the first label format, which is made of medium 466. Its number is kept and
    // not exchanged for a twin, and the width is that of its medium.
    devMode.Public.dmPaperSize = 317;
    const DomDocument ticket = printer.Provider.ToTicket(devMode);
    ExpectValues(ticket, {{"psk:PageMediaSize", "kqpsk:CustomMediaSize317"}, {"psk:MediaSizeWidth", "102000"}});
    // The length is the 60 mm that the ticket carries and not the 90 mm of the label format.
    const DriverDevMode converted = printer.Provider.ToDevMode(ticket, printer.Defaults);
    EXPECT_EQ(converted.Public.dmPaperSize, 317);
    EXPECT_EQ(converted.Public.dmPaperWidth, 1020);
    EXPECT_EQ(converted.Public.dmPaperLength, 600);
}

TEST(MediaSizeInGermany, ReadsATicketThatNamesAVariantThatTheListLeavesOutAsItsTwin)
{
    // As a driver in the United States writes the full-width roll.
    const BoundPrinter printer(kShippingModel);
    // Height and feed are references to parameters here, so the conversion has to follow them to
    // find 60000 and 10000.
    const std::string content =
        Pick("psk:PageMediaSize", "kqpsk:CustomMediaSize466",
             Scored("psk:MediaSizeWidth", "102000") +
                 Scored("psk:MediaSizeHeight", Reference("psk:PageMediaSizeMediaSizeHeight")) +
                 Scored("kqpsk:MediaSizeHeightOffset", Reference("kqpsk:PageMediaSizeMediaSizeHeightOffset"))) +
        Parameter("psk:PageMediaSizeMediaSizeHeight", "60000") +
        Parameter("kqpsk:PageMediaSizeMediaSizeHeightOffset", "10000");
    const DriverDevMode converted = printer.Convert(content);
    EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, converted.Public.dmPaperLength, +converted.Private.LabelLength,
                         +converted.Private.Feed),
              std::tuple(short{522}, short{600}, 600U, 80));
}

TEST(MediaSize, GivesTheDefaultLabelOfAnEastAsianDriverItsOwnLength)
{
    const BoundPrinter printer(kDesktopModel, {{"east-asian-paper = 505", "east-asian-paper = 508"}});
    printer.SetSetupValue(L"ResourceDllName", WriteChineseResourceModule().c_str());
    // A provider of its own is made after the setup value is set, so that it starts with the
    // Chinese resource module in place.
    const TicketProvider provider(printer.Module(), printer.Handle());
    // No medium has these measures, so the default is taken, which the changed setup text makes
    // 508. Its own 86 mm must replace the length of the base: 860 tenths, or 1015.7 dots, rounded
    // to 1016.
    const DriverDevMode converted = provider.ToDevMode(Ticket(OfSize("210000", "297000")), printer.Defaults);
    EXPECT_EQ(converted.Public.dmPaperSize, 508);
    EXPECT_EQ(converted.Public.dmPaperLength, 860);
    EXPECT_EQ(+converted.Private.Length, 1016U);
}

TEST(MediaSize, LeavesTheJobHeaderAndTheMediumsIndexesInLineWithTheConvertedMedium)
{
    // In the third row, 318 is the second label format: the format index is 2, while the job
    // header names 501, the medium it is made of. In the tape row, 544 is sent as 541 with a split
    // count of 2, and at 360 dots per inch 80 mm are 1134 dots and the least feed is 43.
    const struct {
        const wchar_t* Model;
        short From;
        std::string Content;
        short Paper;
        std::uint16_t MediaIndex;
        std::uint8_t LabelFormatIndex;
        std::uint16_t JobPaperId, JobFeed, JobSplitCount;
        std::uint32_t JobLength;
    } cases[] = {
        {kDesktopModel, 504, Medium(501, "100000"), 501, 0, 0, 501, 35, 1, 1181},
        {kDesktopModel, 501, Medium(502, "50000", "0"), 502, 1, 0, 502, 35, 1, 591},
        {kDesktopModel, 504, Medium(318, "60000"), 318, 0, 2, 501, 35, 1, 709},
        {kTapeModel, 542, Medium(544, "80000"), 544, 3, 0, 541, 43, 2, 1134},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Content);
        const BoundPrinter printer(row.Model);
        // Formats of two categories, of which the second is this printer's.
        printer.SetLabelFormats({MakeLabelFormat("Tape", 503, 5000, 300, 1), MakeLabelFormat("Roll", 501, 6000)});
        DriverDevMode given = printer.Defaults;
        given.Public.dmPaperSize = row.From;
        // The merge first brings header and indexes in line with the old medium, so values that
        // the conversion fails to update would show.
        const DriverDevMode merged = printer.Merged(given);

        const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(row.Content), merged);
        const PrivateDevMode& settings = converted.Private;
        const JobHeader& header = settings.JobHeader;
        EXPECT_EQ(converted.Public.dmPaperSize, row.Paper);
        EXPECT_EQ(std::tuple(+settings.MediaIndex, +settings.Category0MediaIndex, +settings.LabelFormatIndex),
                  std::tuple(row.MediaIndex, row.MediaIndex, row.LabelFormatIndex));
        EXPECT_EQ(std::tuple(+header.OutputMask, +header.JobPaperId, +header.JobFeed, +header.JobSplitCount),
                  std::tuple(0xEF, row.JobPaperId, row.JobFeed, row.JobSplitCount));
        EXPECT_EQ(+header.JobLength, row.JobLength);
        // The header's length and the one in the settings must be the same number of dots.
        EXPECT_EQ(+settings.Length, row.JobLength);
    }
}

TEST(MediaSize, NamesTheFormInTheTicketsUnit)
{
    // dmFormName has room for 32 characters including the terminator, so this name is one too
    // long. It replaces the inch name of 545, which is then expected as empty and not cut short.
    const BoundPrinter printer(kTapeModel, {{"1.26\" tape, 3 strips", "A name of exactly 32 characters."}});
    const auto convert = [&](int paper, const char* unit) {
        return printer.Convert(Medium(paper, "70000") + Pick("kqpsk:JobUnit", unit));
    };
    EXPECT_STREQ(convert(544, "kqpsk:mm").Public.dmFormName, L"32 mm tape, 2 strips");
    EXPECT_STREQ(convert(544, "kqpsk:inch").Public.dmFormName, L"1.26\" tape, 2 strips");
    EXPECT_STREQ(convert(545, "kqpsk:inch").Public.dmFormName, L"");
    // The strips show in the split count as well: 545 has two more than 541.
    EXPECT_EQ(convert(545, "kqpsk:mm").Private.SplitCount - convert(541, "kqpsk:mm").Private.SplitCount, 2);
}

TEST(MediaSize, KeepsTheMediumThatHeldACustomPageThroughItsOwnTicket)
{
    // A custom page keeps number 256, and the job header tells which medium holds it. The ticket
    // has to name that holder; a search by size alone could find another one, as 58 by 100 mm also
    // fits the die-cut label 505.
    const struct {
        const wchar_t* Model;
        LabelFormats Formats;
        short Width;
        std::uint16_t Feed;
        int MediaIndex, PaperId; // of the medium that holds the page, which its ticket names
    } cases[] = {
        // A page of the die-cut label's size, which a merge puts on the roll of that width since a label format of
        // that length is made of it.
        {kDesktopModel, {MakeLabelFormat("Crate", 501, 10000)}, 580, 118, 0, 501},
        // The shipping printer's default asks for the full-width variants.
        {kShippingModel, {}, 846, 80, 3, 466},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.PaperId);
        const BoundPrinter printer(row.Model);
        // A row without formats leaves the printer's setup untouched instead of writing an empty
        // list.
        if (!row.Formats.empty())
            printer.SetLabelFormats(row.Formats);
        DriverDevMode given = printer.Defaults;
        given.Public.dmPaperSize = 256;
        given.Public.dmPaperWidth = row.Width;
        given.Public.dmPaperLength = 1000;
        given.Private.Feed = row.Feed;
        const DriverDevMode merged = printer.Merged(given);
        // Asserted because the rest makes sense only if the merge left the page at 256 and
        // recorded the holder.
        ASSERT_EQ(std::tuple(merged.Public.dmPaperSize, +merged.Private.MediaIndex,
                             +merged.Private.JobHeader.JobPaperId, +merged.Private.Feed),
                  std::tuple(short{256}, row.MediaIndex, row.PaperId, row.Feed));

        const DomDocument ticket = printer.Provider.ToTicket(merged);
        ExpectValues(ticket, {{"psk:PageMediaSize", "kqpsk:CustomMediaSize" + std::to_string(row.PaperId)}});
        // Read back, the paper is the holder's number and no longer 256, while the index, the
        // length of 1000 and the feed stay as they were.
        const DriverDevMode converted = printer.Provider.ToDevMode(ticket, merged);
        const PrivateDevMode& settings = converted.Private;
        EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, +settings.MediaIndex, +settings.JobHeader.JobPaperId,
                             +settings.LabelLength, +settings.Feed),
                  std::tuple(static_cast<short>(row.PaperId), row.MediaIndex, row.PaperId, 1000U, row.Feed));
    }
}

TEST(MediaSize, FindsACustomSizeByItsMeasuresAndAnUnknownPaperAsTheDefault)
{
    const BoundPrinter printer(kDesktopModel);
    // Only number 256 is looked up by its measures: 400 by 777 gives 502, but the same measures
    // under A4 give the default 501. A width that no medium has, 333, gives the default as well.
    const struct {
        short Paper, Width, Length;
        const char *Option, *PaperType;
    } cases[] = {{256, 400, 777, "kqpsk:CustomMediaSize502", "ContinuousLengthTape"},
                 {256, 580, 1000, "kqpsk:CustomMediaSize505", "DiecutLabel"},
                 {256, 333, 777, "kqpsk:CustomMediaSize501", "ContinuousLengthTape"},
                 {DMPAPER_A4, 400, 777, "kqpsk:CustomMediaSize501", "ContinuousLengthTape"}};
    for (const auto& [paper, width, length, option, paperType] : cases) {
        DriverDevMode devMode = printer.Defaults;
        // Held by a label that none of these sizes fits.
        devMode.Private.JobHeader.JobPaperId = 504;
        devMode.Public.dmPaperSize = paper;
        devMode.Public.dmPaperWidth = width;
        devMode.Public.dmPaperLength = length;
        ExpectValues(printer.Provider.ToTicket(devMode),
                     {{"psk:PageMediaSize", option}, {"kqpsk:PaperType", paperType}});
    }
}

} // namespace
