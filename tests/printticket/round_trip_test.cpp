/*
 * Checks that device mode settings survive conversion to a print ticket and back, and that a merge
 * agrees with what a conversion makes. A typical test binds a printer to a sample model, alters a
 * copy of its defaults, passes it through ToTicket and ToDevMode, and compares the result with
 * literal values or whole bytes. The second argument of ToDevMode supplies what the ticket leaves
 * out: with the defaults there, a test shows what the ticket carries, and with the source itself,
 * what is kept. Merged is the other path, which counts at the model's own resolution. Tickets give
 * lengths in micrometres, LabelLength is in tenths of a millimetre, and Feed, Length and
 * TapeLength are in dots, so many expected numbers depend on rounding.
 */
#include "core/base/bytes.h"
#include "core/base/lengths.h"
#include "core/devmode/paper_ids.h"
#include "tests/printticket/ticket_support.h"

#include <sstream>

namespace {

// One byte to poke into a device mode. Working with offsets lets a single table cover fields of
// different types, including public and private ones.
struct Byte {
    // Counted from the start of the whole DriverDevMode, so it must stay below its size.
    std::size_t Offset;
    // The raw byte, so a negative setting is held in two's complement: -20 is stored as 236, while
    // the ticket is expected to say "-20".
    std::uint8_t Value;
};

// Builds a Byte from a field's name and the value for its first byte. For a wider field that is
// the low byte on little-endian Windows, and the other bytes keep the model's defaults. The paper
// size 524 is 0x20C, so its row writes only 12 and relies on the upper byte being 2 already.
#define SETTING(field, value)                                                                                          \
    Byte                                                                                                               \
    {                                                                                                                  \
        offsetof(DriverDevMode, field), static_cast<std::uint8_t>(value)                                               \
    }

// Bytes of a device mode, what a ticket says for them, and the models whose tickets carry that: D(esktop),
// S(hipping), T(ape) and R(eel).
const struct {
    // Usually one byte. The Polyester and Ribbon rows set tape and ink colour together, because
    // the ticket states the pair as one media type.
    std::vector<Byte> Bytes;
    // The ticket feature or parameter under which the setting is looked up.
    const char* Name;
    // An option name or a parameter's number as text, exactly as the ticket must show it.
    const char* Value;
    // A model whose letter is missing must not have the name in its ticket at all, unless the
    // string ends in a dash, which drops that check.
    std::string_view Models;
} kSettings[] = {
    {{SETTING(Public.dmOrientation, 2)}, "psk:PageOrientation", "psk:Landscape", "DSTR"},
    {{SETTING(Private.RotateDegree, 0)}, "kqpsk:PageRotateImage", "psk:None", "DSR"},
    {{SETTING(Private.RotateDegree, 180)}, "kqpsk:PageRotateImage", "kqpsk:Rotate180Degrees", "DSR"},
    {{SETTING(Private.Unit, 0)}, "kqpsk:JobUnit", "kqpsk:mm", "DSTR"},
    {{SETTING(Private.Unit, 1)}, "kqpsk:JobUnit", "kqpsk:inch", "DSTR"},
    {{SETTING(Public.dmCopies, 77)}, "psk:JobCopiesAllDocuments", "77", "DSTR"},
    {{SETTING(Private.Collate, 1)}, "psk:DocumentCollate", "psk:Collated", "DSTR"},
    {{SETTING(Private.ReverseOrder, 1)}, "psk:JobPageOrder", "psk:Reverse", "DSTR"},
    {{SETTING(Private.ArrangeFontStroke, 1)}, "kqpsk:JobArrangeFontStroke", "kqpsk:ArrangeFontStroke", "T"},
    {{SETTING(Private.Halftone, 0)}, "kqpsk:DocumentHalftone", "kqpsk:Dither", "DSTR"},
    {{SETTING(Private.Halftone, 1)}, "kqpsk:DocumentHalftone", "kqpsk:Binary", "DSTR"},
    {{SETTING(Private.Halftone, 3)}, "kqpsk:DocumentHalftone", "kqpsk:ErrorDiffusion", "DSTR"},
    {{SETTING(Private.Brightness, -20)}, "kqpsk:DocumentBrightness", "-20", "DSTR"},
    {{SETTING(Private.Contrast, 20)}, "kqpsk:DocumentContrast", "20", "DSTR"},
    {{SETTING(Private.Mirror, 1)}, "psk:PageMirrorImage", "psk:MirrorImageWidth", "DSTR"},
    {{SETTING(Private.CutRearBlank, 1)}, "kqpsk:PageRollFeedToEndOfSheet", "kqpsk:FeedToImageEdge", "DST"},
    {{SETTING(Private.ThickenThinLine, 1)}, "kqpsk:JobThinLineManagement", "kqpsk:Thicken", "R"},
    {{SETTING(Private.ImproveCooling, 1)}, "kqpsk:JobCooling", "kqpsk:ReduceCoolingFrequency", "R"},
    {{SETTING(Private.Adjust4Inch, 0)}, "kqpsk:PageAdjustPrintArea", "psk:None", "S"},
    {{SETTING(Private.Adjust4Inch, 1)}, "kqpsk:PageAdjustPrintArea", "kqpsk:Adjust4Inch", "S"},
    {{SETTING(Private.DistributedPrinting, 1)}, "kqpsk:JobDistributedPrinting", "kqpsk:DistributeSheets", "DT"},
    {{SETTING(Private.PeelerFunction, 1)}, "kqpsk:JobPeelOffPrinting", "kqpsk:PeelOffLabel", "S"},
    {{SETTING(Private.MediaSizePriority, 1)}, "kqpsk:JobMediaSizePriority", "kqpsk:Driver", "DS"},
    {{SETTING(Private.StartPrinting, 0)}, "kqpsk:JobStartPrinting", "kqpsk:Immediately", "DST"},
    {{SETTING(Private.SetWaitTime, 1)}, "kqpsk:JobSetWaitTimeAfterPagePrint", "kqpsk:100msec", "S"},
    {{SETTING(Private.FeedSpecialSheet, 1)}, "kqpsk:JobRollFeedForSpecialSheet", "kqpsk:FeedToManualCutPosition", "T"},
    {{SETTING(Private.HalfCut, 1)}, "kqpsk:JobRollHalfCutSheet", "kqpsk:HalfCutSheet", "T"},
    {{SETTING(Private.CutEveryNum, 12)}, "kqpsk:JobCutSheetCount", "12", "DS-"},
    {{SETTING(Private.CutAtEnd, 0)}, "psk:JobRollCutAtEndOfJob", "psk:None", "DSR-"},
    {{SETTING(Private.NoCutAtEnd, 1)}, "psk:JobRollCutAtEndOfJob", "psk:None", "T-"},
    {{SETTING(Private.CutEvery, 0)}, "kqpsk:JobRollCutSheet", "psk:None", "DS-"},
    {{SETTING(Private.AutoCut, 0)}, "kqpsk:JobRollCutSheet", "psk:None", "T-"},
    {{SETTING(Private.AutoCut, 1)}, "kqpsk:JobRollPrintManualCuttingLine", "kqpsk:Print", "R"},
    {{SETTING(Private.TwoColorPrint, 0x81)}, "psk:PageOutputColor", "psk:Color", "DSTR"},
    {{SETTING(Private.RedLevel, -9)}, "kqpsk:PageRedReplacementLevel", "-9", "D"},
    {{SETTING(Private.InkColor, 0x12)}, "kqpsk:JobColorantColor", "psk:Blue", "R"},
    {{SETTING(Private.InkColor, 0x13)}, "kqpsk:JobColorantColor", "psk:Red", "R"},
    {{SETTING(Private.InkColor, 0x14)}, "kqpsk:JobColorantColor", "psk:White", "R"},
    {{SETTING(Private.TapeColor, 0x12)}, "kqpsk:JobMediaColor", "psk:Blue", "R"},
    {{SETTING(Private.TapeColor, 0x13)}, "kqpsk:JobMediaColor", "psk:Red", "R"},
    {{SETTING(Private.TapeColor, 0x14)}, "kqpsk:JobMediaColor", "psk:Yellow", "R"},
    {{SETTING(Private.TapeColor, 0x15)}, "kqpsk:JobMediaColor", "psk:Pink", "R"},
    {{SETTING(Private.TapeColor, 0x16)}, "kqpsk:JobMediaColor", "psk:NoColor", "R"},
    {{SETTING(Private.TapeColor, 0x17)}, "kqpsk:JobMediaColor", "kqpsk:LightBlue", "R"},
    {{SETTING(Private.TapeColor, 0x18)}, "kqpsk:JobMediaColor", "kqpsk:LightPink", "R"},
    {{SETTING(Private.TapeColor, 0x21), SETTING(Private.InkColor, 0x21)}, "kqpsk:JobMediaType", "kqpsk:Polyester", "R"},
    {{SETTING(Private.TapeColor, 0x31), SETTING(Private.InkColor, 0x31)}, "kqpsk:JobMediaType", "kqpsk:Ribbon", "R"},
    {{SETTING(Private.CropPrint, 2)}, "kqpsk:PageCropPrint", "kqpsk:CropBarcode", "S"},
    {{SETTING(Private.CropOutputPaperSize, 524 % 256)}, "kqpsk:PageOutputMediaSize", "kqpsk:CustomMediaSize524", "S"},
    {{SETTING(Private.CropPrintPrintOrder, 1)}, "kqpsk:PagePrintOrder", "kqpsk:Horizontally", "S"},
};

// Returns a reference so that the same helper writes the byte before the conversion and reads it
// afterwards.
std::uint8_t& ByteAt(DriverDevMode& devMode, std::size_t offset)
{
    // Access through an unsigned byte pointer is allowed for an object of any type, so this is
    // valid whatever field lies at the offset.
    return reinterpret_cast<std::uint8_t*>(&devMode)[offset];
}

// Runs each row of the table against each sample model, both where the ticket should carry the
// setting and where it should not.
TEST(RoundTrip, KeepsEverySettingThatAModelsTicketsCarry)
{
    // The index also picks the model's letter out of "DSTR", so kSampleModels has to list the
    // desktop, shipping, tape and reel models in that order. Adding or reordering models means
    // changing the letters too.
    for (std::size_t index = 0; index < std::size(kSampleModels); ++index) {
        const BoundPrinter printer(kSampleModels[index]);
        for (const auto& [bytes, name, value, models] : kSettings) {
            SCOPED_TRACE(testing::Message() << kSampleModels[index] << ' ' << name << ' ' << value);
            // A fresh copy for each row, so that one setting cannot influence the next.
            DriverDevMode devMode = printer.Defaults;
            for (const Byte& byte : bytes)
                ByteAt(devMode, byte.Offset) = byte.Value;
            const DomDocument ticket = printer.Provider.ToTicket(devMode);

            // For the desktop model the letter is D. A row marked "R" then expects the name to be
            // absent, a row marked "T-" is passed over without a check, and "DS-" goes on to the
            // round trip.
            if (models.find("DSTR"[index]) == std::string_view::npos) {
                // After a dash, other models have the feature too, but hold it in another byte.
                if (!models.ends_with('-'))
                    ExpectValues(ticket, {{name, "absent"}});
                continue;
            }
            ExpectValues(ticket, {{name, value}});
            // The ticket goes through text and is parsed again, so the setting has to survive in
            // the XML itself and not just in the document in memory. Starting from the defaults
            // means that a value differing from them can only have come from the ticket.
            DriverDevMode converted = printer.Provider.ToDevMode(ParseDocument(Serialize(*ticket)), printer.Defaults);
            for (const Byte& byte : bytes)
                EXPECT_EQ(ByteAt(converted, byte.Offset), byte.Value);

            // The default's own ticket takes the setting back.
            const DomDocument defaults = printer.Provider.ToTicket(printer.Defaults);
            // Goes the opposite way: the defaults' ticket is laid over the changed device mode. A
            // default that the ticket failed to state would leave the changed value standing and
            // show up here.
            ExpectValues(printer.Provider.ToTicket(printer.Provider.ToDevMode(defaults, converted)),
                         {{name, ValuesOf(defaults)[name]}});
        }
    }
}

// Checks that a quality, which is spread over resolution, QualityMode and font stroke, comes back
// along with lengths that are counted in dots at that resolution.
TEST(RoundTrip, KeepsEveryQualityWithItsLengthAndFeed)
{
    const struct {
        const wchar_t* Model;
        // The device mode's own resolutions, which can differ from those in the ticket: High on
        // the desktop model is 300 x 600 here but 300 x 300 there.
        short X, Y;
        // QualityMode separates qualities of equal resolution, such as Draft and Normal on the
        // desktop model at 300 x 300. FontStroke matters on the tape model, where High has 360
        // dots across without it and 720 with it, though the ticket says 360 for both.
        std::uint8_t QualityMode, FontStroke;
        const char *Quality, *TicketX, *TicketY;
        short Paper;
        // 4 mm at the vertical resolution Y, rounded to the nearest dot: 4 / 25.4 * 600 is 94.5
        // and gives 94, and at 203 dpi 31.97 gives 32.
        std::uint16_t FourMmFeedDots;
        // 80 mm counted in the same way: 944.9 dots at 300 dpi become 945, and 1889.8 at 600 dpi
        // become 1890.
        std::uint32_t EightyMmDots;
    } cases[] = {
        {kDesktopModel, 300, 300, 0, 0, "psk:Draft", "300", "300", 502, 47, 945},
        {kDesktopModel, 300, 300, 1, 0, "psk:Normal", "300", "300", 502, 47, 945},
        {kDesktopModel, 300, 600, 0, 0, "psk:High", "300", "300", 502, 94, 1890},
        {kShippingModel, 203, 203, 0, 0, "psk:Normal", "203", "203", 523, 32, 639},
        {kShippingModel, 203, 203, 1, 0, "kqpsk:Fine", "203", "203", 523, 32, 639},
        {kTapeModel, 360, 180, 0, 0, "psk:Draft", "360", "180", 543, 28, 567},
        {kTapeModel, 360, 360, 0, 0, "psk:Normal", "360", "360", 543, 57, 1134},
        {kTapeModel, 360, 360, 0, 1, "psk:Normal", "360", "360", 543, 57, 1134},
        {kTapeModel, 360, 720, 0, 0, "psk:High", "360", "720", 543, 113, 2268},
        {kTapeModel, 720, 720, 0, 1, "psk:High", "360", "720", 543, 113, 2268},
        {kReelModel, 300, 300, 0, 0, "psk:Normal", "300", "300", 563, 47, 945},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.X << 'x' << row.Y << ' ' << row.Quality);
        const BoundPrinter printer(row.Model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPaperSize = row.Paper;
        devMode.Public.dmPrintQuality = row.X;
        devMode.Public.dmYResolution = row.Y;
        devMode.Private.QualityMode = row.QualityMode;
        devMode.Private.ArrangeFontStroke = row.FontStroke;
        devMode.Private.Feed = row.FourMmFeedDots;
        // 800 tenths of a millimetre are the same 80 mm that Length holds in dots. Both must be
        // set to agree, and the ticket must give them as 80000 micrometres.
        devMode.Private.LabelLength = 800;
        devMode.Private.Length = row.EightyMmDots;

        const DomDocument ticket = printer.Provider.ToTicket(devMode);
        ExpectValues(ticket, {{"psk:PageOutputQuality", row.Quality},
                              {"psk:ResolutionX", row.TicketX},
                              {"psk:ResolutionY", row.TicketY},
                              {"psk:PageMediaSizeMediaSizeHeight", "80000"},
                              {"kqpsk:PageMediaSizeMediaSizeHeightOffset", "4000"}});
        // Converted onto the defaults, so paper, quality, feed and length must all be rebuilt from
        // the ticket.
        const DriverDevMode converted = printer.Provider.ToDevMode(ticket, printer.Defaults);
        EXPECT_EQ(converted.Public.dmPaperSize, row.Paper);
        EXPECT_EQ(converted.Public.dmPrintQuality, row.X);
        EXPECT_EQ(converted.Public.dmYResolution, row.Y);
        EXPECT_EQ(converted.Private.QualityMode, row.QualityMode);
        // The unary plus makes a temporary of the value, so the macro binds no reference to the
        // field in place. It also makes a one-byte number print as a number.
        EXPECT_EQ(+converted.Private.Feed, row.FourMmFeedDots);
        EXPECT_EQ(+converted.Private.Length, row.EightyMmDots);
        EXPECT_EQ(+converted.Private.LabelLength, 800U);
    }
}

// Checks that reel and feed are recounted when a ticket changes the vertical resolution, and that
// a merge recounts them at the model's own resolution.
TEST(RoundTrip, KeepsTheReelAndTheFeedThroughAMergeAfterHighAndDraft)
{
    // A reel of 25 m and a feed of 10 mm, counted at each resolution.
    const struct {
        const wchar_t* Model;
        const char* Quality;
        // The vertical resolution that the quality brings. Dots along the feed direction scale
        // with it.
        short Y;
        // The reel at resolution Y. High on the desktop model doubles 295276 to 590552, and Draft
        // on the tape model halves 354330 to 177165.
        std::uint32_t Reel;
        int Feed;
        // The reel at the model's own resolution, used both as the starting value and as the
        // result expected after the merge. The tape model's Draft row starts from an even number,
        // so halving and doubling lose nothing.
        std::uint32_t MergedReel;
        int MergedFeed;
    } cases[] = {
        {kDesktopModel, "psk:High", 600, 590552, 236, 295276, 118},
        {kDesktopModel, "psk:Draft", 300, 295275, 118, 295275, 118},
        {kTapeModel, "psk:High", 720, 708662, 284, 354331, 142},
        {kTapeModel, "psk:Draft", 180, 177165, 71, 354330, 142},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.Quality);
        const BoundPrinter printer(row.Model);
        DriverDevMode stored = printer.Defaults;
        // Starts from the count at the model's own resolution, since the ticket below names only a
        // quality and the reel and feed must come from here.
        stored.Private.TapeLength = row.MergedReel;
        stored.Private.Feed = static_cast<std::uint16_t>(row.MergedFeed);
        DriverDevMode made = printer.Provider.ToDevMode(Ticket(Pick("psk:PageOutputQuality", row.Quality)), stored);
        EXPECT_EQ(std::tuple(made.Public.dmYResolution, +made.Private.TapeLength, +made.Private.Feed),
                  std::tuple(row.Y, row.Reel, row.Feed));

        // Merging the converted device mode undoes the scaling: on the tape model 177165 dots at
        // 180 dpi become 354330 at 360 dpi, and the feed goes from 71 back to 142.
        const DriverDevMode merged = printer.Merged(made);
        const PrivateDevMode& settings = merged.Private;
        EXPECT_EQ(std::tuple(merged.Public.dmYResolution, +settings.TapeLength, +settings.Feed),
                  std::tuple(printer.Defaults.Public.dmYResolution, row.MergedReel, row.MergedFeed));
        // The job header repeats reel and feed, and its copies must be recounted with the settings
        // or the two would disagree.
        EXPECT_EQ(std::tuple(+settings.JobHeader.Tape.JobTapeLength, +settings.JobHeader.JobFeed),
                  std::tuple(row.MergedReel, row.MergedFeed))
            << "the job header";
    }
}

// A quality that the model lacks must leave resolution and QualityMode at their defaults. The
// desktop row is the counterpart, where High is offered and moves the vertical resolution to 600.
TEST(RoundTrip, KeepsTheResolutionWhereTheModelDoesNotOfferTheQualityAsked)
{
    const struct {
        const wchar_t* Model;
        const char* Quality;
        // The vertical resolution expected after the conversion. The horizontal one is compared
        // with the defaults, as even High on the desktop model leaves it alone.
        short Dpi;
        // The quality that a new ticket must name, which is the one in effect and not the one
        // asked for.
        const char* OwnQuality;
    } cases[] = {
        {kReelModel, "psk:Draft", 300, "psk:Normal"},
        {kShippingModel, "psk:Draft", 203, "psk:Normal"},
        {kReelModel, "kqpsk:Fine", 300, "psk:Normal"},
        {kDesktopModel, "psk:High", 600, "psk:High"}, // offered, so read
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.Quality);
        const BoundPrinter printer(row.Model);
        const DriverDevMode converted = printer.Convert(Pick("psk:PageOutputQuality", row.Quality));
        EXPECT_EQ(
            std::tuple(converted.Public.dmPrintQuality, converted.Public.dmYResolution, +converted.Private.QualityMode),
            std::tuple(printer.Defaults.Public.dmPrintQuality, row.Dpi, +printer.Defaults.Private.QualityMode));

        // Its own ticket names the quality that it has, and gives the same resolution back.
        const DomDocument ticket = printer.Provider.ToTicket(converted);
        ExpectValues(ticket, {{"psk:PageOutputQuality", row.OwnQuality}});
        const DriverDevMode back = printer.Provider.ToDevMode(ticket, printer.Defaults);
        EXPECT_EQ(std::tuple(back.Public.dmYResolution, +back.Private.QualityMode),
                  std::tuple(converted.Public.dmYResolution, +converted.Private.QualityMode));
    }
}

// Checks that a ticket which says nothing about length or feed leaves them to the dot, instead of
// passing them through a coarser unit.
TEST(RoundTrip, KeepsTheDotsOfTheLengthAndFeedThatATicketDoesNotGive)
{
    const std::string none;
    const std::string copies = Parameter("psk:JobCopiesAllDocuments", "3");
    // Names a medium by its option alone, without any length or feed, so that those have to come
    // from the device mode.
    const auto named = [](int paper) {
        return Pick("psk:PageMediaSize", "kqpsk:CustomMediaSize" + std::to_string(paper));
    };
    const struct {
        const wchar_t* Model;
        short Paper;
        int Feed;
        // Empty, or naming just a medium, the copies or a quality. No row gives a feed.
        std::string Content;
        short Dpi;
        // Equal to Feed unless the resolution changes. In the High row 35 dots at 300 dpi become
        // 70 at 600. The feed of 49 dots shows why rounding would be noticed: it is 4.15 mm, and
        // 4.1 mm would come back as 48.
        int ConvertedFeed;
    } cases[] = {
        // A ticket that names only the device mode's own medium, of free length, at 50 mm with a 10 mm feed.
        {kDesktopModel, 502, 118, named(502), 300, 118},
        {kTapeModel, 541, 142, named(541), 360, 142},
        {kReelModel, 562, 118, named(562), 300, 118},
        // Feeds that tenths of a millimetre do not bring back, above the end margin that a feed cannot go below.
        {kDesktopModel, 501, 42, none, 300, 42},
        {kDesktopModel, 501, 49, copies, 300, 49},
        {kDesktopModel, 501, 36, copies, 300, 36},
        {kTapeModel, 542, 29, none, 360, 29},
        {kTapeModel, 542, 37, copies, 360, 37},
        // Counted again at twice the resolution.
        {kDesktopModel, 501, 35, Pick("psk:PageOutputQuality", "psk:High"), 600, 70},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.Feed << ' ' << row.Content);
        const BoundPrinter printer(row.Model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPaperSize = row.Paper;
        devMode.Public.dmPaperLength = 500;
        devMode.Private.LabelLength = 500;
        // Length must describe the same 50 mm as LabelLength, so it is computed at the device
        // mode's current vertical resolution.
        devMode.Private.Length = TenthMmToDots(500, devMode.Public.dmYResolution);
        devMode.Private.Feed = static_cast<std::uint16_t>(row.Feed);
        // The altered device mode is the base here, not the defaults, because the test is about
        // what survives from it.
        const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(row.Content), devMode);
        EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, converted.Public.dmYResolution,
                             +converted.Private.LabelLength, +converted.Private.Feed),
                  std::tuple(row.Paper, row.Dpi, 500U, row.ConvertedFeed));
    }
}

// Checks first that a device mode converted onto itself is unchanged in each byte, then that feeds
// and reels of odd dot counts cross to another device mode without rounding.
TEST(RoundTrip, BringsEveryDotOfAFeedOrReelAndTheDefaultsByteForByteBack)
{
    for (const wchar_t* model : kSampleModels) {
        SCOPED_TRACE(testing::Message() << model);
        const BoundPrinter printer(model);
        // As an application gets it.
        const DriverDevMode defaults = printer.ApplicationDefaults();
        const DriverDevMode back = printer.Provider.ToDevMode(printer.Provider.ToTicket(defaults), defaults);
        // Held in a variable because the failure message subtracts the beginning of this same
        // range from the iterator that mismatch returns.
        const auto bytes = BytesOf(back);
        const auto expected = BytesOf(defaults);
        EXPECT_TRUE(std::ranges::equal(bytes, expected))
            << "first difference at byte " << std::ranges::mismatch(bytes, expected).in1 - bytes.begin();
        // The byte comparison would also hold if both sides were wrong in the same way, so the
        // reel and its copy in the job header are checked against a literal: 25 m at 300 dpi, with
        // the fraction dropped.
        EXPECT_EQ(std::tuple(+back.Private.TapeLength, +back.Private.JobHeader.Tape.JobTapeLength),
                  std::tuple(295275U, 295275U));
    }

    // Through a ticket onto another device mode, which takes what the ticket gives: only the reel model's carry the
    // reel.
    const struct {
        const wchar_t* Model;
        int Feed;
        // ConvertedReel stays at the base's 295275 where the ticket does not carry the reel, and
        // equals Reel on the reel model.
        std::uint32_t Reel, ConvertedReel;
    } cases[] = {
        {kDesktopModel, 284, 389764, 295275}, {kTapeModel, 1001, 389764, 295275}, {kReelModel, 35, 389764, 389764}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.Feed);
        const BoundPrinter printer(row.Model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Private.Feed = static_cast<std::uint16_t>(row.Feed);
        devMode.Private.TapeLength = row.Reel;
        DriverDevMode other = printer.Defaults;
        // Differs from the feeds in the rows, so a matching result proves that the feed was taken
        // from the ticket and not left over from the base.
        other.Private.Feed = 59;
        const DriverDevMode converted = printer.Provider.ToDevMode(printer.Provider.ToTicket(devMode), other);
        EXPECT_EQ(std::tuple(+converted.Private.Feed, +converted.Private.TapeLength),
                  std::tuple(row.Feed, row.ConvertedReel));
    }
}

// Checks that a conversion applies limits, least feed, dependent settings and the job header by
// itself, so that a merge afterwards finds nothing to change in them.
TEST(RoundTrip, SettlesAConvertedDeviceModeAsAMergeWould)
{
    // 46 m would be about 543307 dots at 300 dpi. That is above the ribbon's limit of 295275, so
    // the row expects the reel to be cut down to the limit.
    const std::string ribbon =
        Pick("kqpsk:JobMediaType", "kqpsk:Ribbon") + Parameter("kqpsk:JobRollReelLength", "46000000");
    const std::string cropPrinting = Pick("kqpsk:PageCropPrint", "kqpsk:CropBarcode");
    const struct {
        const wchar_t* Model;
        short From;
        std::string Content;
        // The limit follows the medium: 295275 dots are 25 m at 300 dpi and 779527 are 66 m.
        // Moving to the long reel raises the limit but does not lengthen the reel.
        std::uint32_t TapeLength, TapeLengthLimit;
        // The end margin of 3 mm in dots, 35 at 300 dpi and 24 at 203 dpi.
        std::uint16_t Feed;
        // Both are switched on beforehand. Only the crop printing row expects them to be cleared,
        // and the halftone to be Binary.
        std::uint8_t Mirror, CutRearBlank;
        HalftoneMethod Halftone;
        std::uint32_t JobFlags;
    } cases[] = {
        // The short reel's limit, and the long one's back on another tape.
        {kReelModel, 561, Medium(459, "100000"), 295275, 295275, 35, 1, 1, HalftoneMethod::ErrorDiffusion, 0x100004},
        {kReelModel, 459, Medium(561, "100000"), 295275, 779527, 35, 1, 1, HalftoneMethod::ErrorDiffusion, 0x100004},
        // A ribbon's reel of 46 m.
        {kReelModel, 561, ribbon, 295275, 295275, 35, 1, 1, HalftoneMethod::ErrorDiffusion, 0x100004},
        // No feed at all is raised to the end margin.
        {kDesktopModel, 501, Medium(502, "50000", "0"), 295275, 779527, 35, 1, 1, HalftoneMethod::ErrorDiffusion,
         0x100005},
        // Crop printing from a ticket that was not validated, with a mirror, a rear blank and a peeler before.
        {kShippingModel, 523, cropPrinting, 295708, 779527, 24, 0, 0, HalftoneMethod::Binary, 0x100001},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.From << ' ' << row.Content);
        const BoundPrinter printer(row.Model);
        DriverDevMode given = printer.Defaults;
        // 295708 dots are 37 m at 203 dpi with the fraction dropped. The row's expected value
        // doubles as the sign that this starting reel is wanted.
        given.Public.dmPaperSize = row.From;
        // A reel that the tickets of a 203-dpi model carry to the dot.
        given.Private.TapeLength = row.TapeLength == 295708 ? 295708 : 295275;
        given.Private.Mirror = given.Private.CutRearBlank = given.Private.PeelerFunction = 1;
        // Merging first gives the conversion a settled starting point, with limit and job header
        // already matching the old medium. Stale values would therefore show.
        const DriverDevMode before = printer.Merged(given);

        const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(row.Content), before);
        const PrivateDevMode& settings = converted.Private;
        const JobTapeBlock& tape = settings.JobHeader.Tape;
        EXPECT_EQ(std::tuple(+settings.TapeLength, +settings.TapeLengthLimit, +settings.Feed),
                  std::tuple(row.TapeLength, row.TapeLengthLimit, row.Feed));
        // The job header must hold the same reel, limit and feed as the settings above it.
        EXPECT_EQ(std::tuple(+tape.JobTapeLength, +tape.JobTapeLengthLimit, +settings.JobHeader.JobFeed),
                  std::tuple(row.TapeLength, row.TapeLengthLimit, row.Feed));
        EXPECT_EQ(std::tuple(settings.Mirror, settings.CutRearBlank, settings.Halftone, +settings.JobHeader.JobFlags),
                  std::tuple(row.Mirror, row.CutRearBlank, row.Halftone, row.JobFlags));

        // A merge of the result must leave medium, reel, limit and the dependent settings as the
        // conversion made them.
        const DriverDevMode merged = printer.Merged(converted);
        ExpectSameMedium(merged, converted);
        EXPECT_EQ(std::tuple(+merged.Private.TapeLength, +merged.Private.TapeLengthLimit, merged.Private.Mirror,
                             merged.Private.CutRearBlank, merged.Private.Halftone),
                  std::tuple(row.TapeLength, row.TapeLengthLimit, row.Mirror, row.CutRearBlank, row.Halftone));
    }

    // At a doubled resolution the least feed is counted there, and a merge brings both back to the model's own.
    const BoundPrinter printer(kDesktopModel);
    // Three demands in one ticket: no feed, doubled resolution, and a ribbon reel beyond its
    // limit. The least feed of 35 dots must come out as 70, in the settings and in the job header.
    const DriverDevMode high =
        printer.Convert(Medium(502, "50000", "0") + Pick("psk:PageOutputQuality", "psk:High") + ribbon);
    EXPECT_EQ(std::tuple(high.Public.dmYResolution, +high.Private.Feed, +high.Private.JobHeader.JobFeed),
              std::tuple(600, 70, 70));
    // The reel is counted at 600 dpi but its limit stays at the model's 300 dpi, so 590550 is
    // exactly the limit of 295275 and not twice as much. Comparing the two directly would be wrong
    // at this resolution.
    EXPECT_EQ(std::tuple(+high.Private.TapeLength, +high.Private.TapeLengthLimit), std::tuple(590550U, 295275U));
    const DriverDevMode merged = printer.Merged(high);
    EXPECT_EQ(std::tuple(merged.Public.dmYResolution, +merged.Private.Feed, +merged.Private.TapeLength),
              std::tuple(300, 35, 295275U));
}

// Checks that the limit of a custom page follows its width and not the medium that the device mode
// held before.
TEST(RoundTrip, GivesACustomPageTheReelLimitOfTheMediumThatHoldsIt)
{
    // An application that had the short reel hands back a page of a size of its own: the ribbon's width, or the
    // packing tape's.
    const struct {
        // In tenths of a millimetre, so 15 mm and 48 mm.
        short Width;
        // The medium that the job header must name for that width, while dmPaperSize stays at the
        // custom size.
        int JobPaperId;
        std::uint32_t TapeLengthLimit;
    } cases[] = {{150, 459, 295275}, {480, 561, 779527}};
    const BoundPrinter printer(kReelModel);
    DriverDevMode given = printer.Defaults;
    given.Public.dmPaperSize = 459;
    // More than the short reel's limit, so the merge below has to bring it down to 295275. The
    // rows then show that it stays there even when the wider page raises the limit to 779527.
    given.Private.TapeLength = 500000;
    const DriverDevMode onShortReel = printer.Merged(given);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Width);
        DriverDevMode custom = onShortReel;
        // 256 is DMPAPER_USER, the Windows value for a page whose size is given by its width and
        // length.
        custom.Public.dmPaperSize = 256;
        custom.Public.dmPaperWidth = row.Width;
        // The flags mark size, width and length as set by the application. The length itself is
        // the one left from the merge above.
        custom.Public.dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
        const DriverDevMode merged = printer.Merged(custom);
        const PrivateDevMode& settings = merged.Private;
        EXPECT_EQ(std::tuple(merged.Public.dmPaperSize, +settings.JobHeader.JobPaperId, +settings.TapeLength,
                             +settings.TapeLengthLimit, +settings.JobHeader.Tape.JobTapeLengthLimit),
                  std::tuple(short{256}, row.JobPaperId, 295275U, row.TapeLengthLimit, row.TapeLengthLimit));

        // Its own ticket names the medium that holds it, and brings the reel back as it was.
        const DriverDevMode converted = printer.Provider.ToDevMode(printer.Provider.ToTicket(merged), merged);
        // The paper size changes from 256 to the holding medium's own number, so the custom size
        // is not kept through a ticket, but the limit belonging to it is.
        EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, +converted.Private.TapeLength,
                             +converted.Private.TapeLengthLimit, +converted.Private.JobHeader.Tape.JobTapeLengthLimit),
                  std::tuple(static_cast<short>(row.JobPaperId), 295275U, row.TapeLengthLimit, row.TapeLengthLimit));
        // Merging must settle in one step: running it on its own result may not alter a single
        // byte.
        EXPECT_TRUE(std::ranges::equal(BytesOf(printer.Merged(merged)), BytesOf(merged))) << "a second merge";
    }
}

// Checks that the feed of a fixed-size medium is computed afresh from its end margin at each
// resolution, not scaled from an earlier count.
TEST(RoundTrip, FeedsAMediumOfFixedSizeByItsEndMarginAtTheConvertedResolution)
{
    // 3.0 mm on the cable flag, counted at the converted resolution however the device mode came there: 21 dots at
    // 180 dpi and 85 at 720, which its own ticket gives back.
    const BoundPrinter tape(kTapeModel);
    const std::string draft = Pick("psk:PageOutputQuality", "psk:Draft");
    const std::string high = Pick("psk:PageOutputQuality", "psk:High");
    DriverDevMode flag = tape.Defaults;
    flag.Public.dmPaperSize = 550;
    // After the merge the feed is 43 dots, as 3 mm at 360 dpi are 42.5. Doubling that would give
    // 86 at 720 dpi, where 85 is right.
    flag = tape.Merged(flag);
    // A starting point already at Draft, with 21 dots. Scaling it fourfold for High would give 84
    // instead of 85, which is why this path has a row of its own.
    const DriverDevMode named = tape.Convert(Medium(550, "48000") + draft);
    const struct {
        const char* Path;
        // The device mode that the ticket is laid over, which differs in medium, resolution and
        // rounded feed from row to row.
        DriverDevMode From;
        std::string Content;
        short Y;
        std::uint16_t Feed;
    } flags[] = {
        {"named in a Draft ticket", tape.Defaults, Medium(550, "48000") + draft, 180, 21},
        {"Draft onto its merge", flag, draft, 180, 21},
        {"High onto its merge", flag, high, 720, 85},
        {"High onto the Draft one", named, high, 720, 85},
    };
    for (const auto& row : flags) {
        SCOPED_TRACE(row.Path);
        const DriverDevMode converted = tape.Provider.ToDevMode(Ticket(row.Content), row.From);
        EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, converted.Public.dmYResolution, +converted.Private.Feed,
                             +converted.Private.JobHeader.JobFeed),
                  std::tuple(550, row.Y, row.Feed, row.Feed));
        const DriverDevMode back = tape.Provider.ToDevMode(tape.Provider.ToTicket(converted), converted);
        EXPECT_EQ(+back.Private.Feed, row.Feed) << "through its own ticket";
        // Whichever resolution it comes from, the merge must arrive at 43, though 21 doubled would
        // be 42.
        EXPECT_EQ(+tape.Merged(converted).Private.Feed, 43) << "merged at 360 dpi";
    }
}

// Neither an empty ticket nor one about something else may reset rotation or quality to the
// defaults.
TEST(RoundTrip, KeepsTheRotationAndQualityThatATicketDoesNotMention)
{
    const BoundPrinter printer(kDesktopModel);
    const struct {
        short Y;
        // Needed beside Y because Draft and Normal share 300 dpi and differ in this byte alone.
        std::uint8_t QualityMode;
    } qualities[] = {{600, 0}, {300, 0}, {300, 1}}; // High, Draft and Normal on 300 dpi
    for (const std::string& content :
         {std::string(), Pick("psk:PageOrientation", "psk:Landscape"), Parameter("psk:JobCopiesAllDocuments", "3")}) {
        for (const auto& [y, qualityMode] : qualities) {
            SCOPED_TRACE(testing::Message() << content << ' ' << y << ' ' << +qualityMode);
            DriverDevMode devMode = printer.Defaults;
            devMode.Private.RotateDegree = 180;
            devMode.Public.dmYResolution = y;
            devMode.Private.QualityMode = qualityMode;
            // The altered device mode is the base, so a value lost here was overwritten by the
            // conversion.
            const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(content), devMode);
            EXPECT_EQ(converted.Private.RotateDegree, 180);
            EXPECT_EQ(converted.Public.dmYResolution, y);
            EXPECT_EQ(converted.Private.QualityMode, qualityMode);
        }
    }
}

// The tape model's tickets have no rotation feature, so there the 180 degrees can only survive by
// being kept from the base device mode.
TEST(RoundTrip, KeepsTheRotationAlsoWhereTheTicketsHaveNoWordForIt)
{
    for (const wchar_t* model : kSampleModels) {
        SCOPED_TRACE(testing::Message() << model);
        const BoundPrinter printer(model);
        DriverDevMode devMode = printer.Defaults;
        devMode.Private.RotateDegree = 180;
        const DomDocument ticket = printer.Provider.ToTicket(devMode);
        EXPECT_EQ(printer.Provider.ToDevMode(ticket, devMode).Private.RotateDegree, 180);
    }
}

// Takes the media from each model's own capabilities, so a medium added there is tested without a
// change here.
TEST(RoundTrip, ConvertingOrValidatingAgainChangesNoValueOnAnyMedium)
{
    for (const wchar_t* model : kSampleModels) {
        const BoundPrinter printer(model);
        const std::string_view prefix = "kqpsk:CustomMediaSize";
        // The query yields the option names separated by white space, which the stream then splits
        // into one name per pass.
        std::istringstream options(
            Select(printer.Provider.Capabilities(), "//psf:Feature[@name='psk:PageMediaSize']/psf:Option/@name"));
        int mediaCount = 0;
        for (std::string option; options >> option; ++mediaCount) {
            SCOPED_TRACE(option);
            DriverDevMode devMode = printer.Defaults;
            // The paper number is what follows the prefix: "kqpsk:CustomMediaSize524" gives 524.
            // This relies on the listed options having that form, as stoi throws if no digits
            // follow.
            devMode.Public.dmPaperSize = static_cast<short>(std::stoi(option.substr(prefix.size())));
            devMode.Private.CutEveryNum = 4;
            const DomDocument ticket = printer.Provider.ToTicket(devMode);
            // Taken before the ticket is handed on, since writing to it and validating it work on
            // the same document.
            const Values first = ValuesOf(ticket);
            EXPECT_EQ(printer.Provider.ToDevMode(ticket, printer.Defaults).Public.dmPaperSize,
                      devMode.Public.dmPaperSize);
            // Writing the same device mode into its own ticket must change no value.
            EXPECT_EQ(ValuesOf(printer.Provider.ToTicket(devMode, ticket)), first);
            // The second pass validates a ticket that has been validated already, which must be as
            // stable as the first time.
            for (int pass = 0; pass < 2; ++pass) {
                EXPECT_TRUE(SUCCEEDED(printer.Provider->ValidatePrintTicket(ticket)));
                EXPECT_EQ(ValuesOf(ticket), first);
            }
        }
        // Without this the test would pass on an empty list, having checked nothing.
        EXPECT_GE(mediaCount, 4);
    }
}

// Checks the combinations of medium, quality and crop mode along three paths: a ticket onto its
// own device mode, a ticket onto the defaults, and a merge.
TEST(RoundTrip, BringsEveryMediumBackInEachQualityAndCropMode)
{
    for (const wchar_t* model : kSampleModels) {
        const BoundPrinter printer(model);
        // A model that offers no rotation option cannot carry the rotation to another device mode,
        // so it is left out of that comparison.
        const Carried carried = OptionsOf(printer.Provider.Capabilities(), "kqpsk:PageRotateImage").empty()
                                    ? Carried::WhatTicketsCarryWithoutRotation
                                    : Carried::WhatTicketsCarry;
        for (const auto& [choice, paper, devMode] : EveryMediumQualityAndCropMode(printer)) {
            SCOPED_TRACE(testing::Message() << model << ' ' << choice);
            // Makes sure that the combination still has the medium it was made for, as the
            // comparisons below would not notice if both sides had another one.
            EXPECT_EQ(devMode.Public.dmPaperSize, paper);
            const DomDocument ticket = printer.Provider.ToTicket(devMode);
            // Onto its own device mode everything must match, including what the ticket cannot
            // express. Onto the defaults, below, only what tickets carry is compared.
            ExpectSameMedium(printer.Provider.ToDevMode(ticket, devMode), devMode);
            ExpectSameMedium(printer.Provider.ToDevMode(ticket, printer.Defaults), devMode, carried);
            // A merge, which counts at the model's own resolution, makes the same of it.
            if (devMode.Public.dmYResolution == printer.Defaults.Public.dmYResolution)
                ExpectSameMedium(printer.Merged(devMode), devMode);
        }
    }
}

// A ticket may hold the same parameter, property or feature twice. Rewriting just one copy would
// leave an old value for a reader to find.
TEST(RoundTrip, ReplacesEveryCopyOfAValueThatItRewrites)
{
    const BoundPrinter printer(kDesktopModel);
    DriverDevMode devMode = printer.Defaults;
    devMode.Public.dmCopies = 7;
    devMode.Public.dmPaperSize = 504;
    // Deliberately a different type from that of medium 504, so that the expected DiecutLabel
    // shows that it was replaced.
    const std::string paperType = "<psf:Property name='kqpsk:PageMediaSizeData'><psf:Property name='kqpsk:PaperType'>"
                                  "<psf:Value>PVCTube</psf:Value></psf:Property></psf:Property>";
    const DomDocument ticket =
        Ticket(Parameter("psk:JobCopiesAllDocuments", "3") + Parameter("psk:JobCopiesAllDocuments", "4") + paperType +
               paperType + Pick("psk:PageOrientation", "psk:Landscape") + Pick("psk:PageOrientation", "psk:Landscape"));
    // Edits the given ticket in place, which is why the checks below look at the same document and
    // the result is not used.
    printer.Provider.ToTicket(devMode, ticket);
    ExpectValues(ticket, {{"psk:JobCopiesAllDocuments", "7"},
                          {"kqpsk:PaperType", "DiecutLabel"},
                          {"psk:PageOrientation", "psk:Portrait"}});
    // Reading the ticket back must find the new count of 7, not one of the old values 3 and 4.
    EXPECT_EQ(printer.Provider.ToDevMode(ticket, printer.Defaults).Public.dmCopies, 7);
}

// Reading and offering are separate here: a ticket that asks for the adjustment is still obeyed,
// but neither capabilities nor newly written tickets mention it.
TEST(RoundTripInGermany, OffersNo4InchPrintAreaButStillReadsIt)
{
    const BoundPrinter printer(kShippingModel);
    const std::string adjusted = Pick("kqpsk:PageAdjustPrintArea", "kqpsk:Adjust4Inch");
    EXPECT_EQ(printer.Convert(adjusted).Private.Adjust4Inch, 1);
    // The ticket passed in already contains the feature, so writing has to remove it and not
    // merely refrain from adding it.
    ExpectValues(printer.Provider.ToTicket(printer.Defaults, Ticket(adjusted)),
                 {{"kqpsk:PageAdjustPrintArea", "absent"}, {"kqpsk:JobUnit", "kqpsk:mm"}});
    ExpectValues(printer.Provider.Capabilities(), {{"kqpsk:PageAdjustPrintArea", "absent"}});
}

} // namespace
