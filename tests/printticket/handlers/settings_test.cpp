/*
 * Converts settings between print tickets and device modes and compares single fields or ticket
 * values with tables of cases. Text helpers such as Pick, Parameter and Scored build a ticket, a
 * BoundPrinter for one sample model converts it, and a FIELD reader or ExpectValues looks at the
 * result. Several tests go both ways, because lengths are dots in a device mode and microns in a
 * ticket, so a rounding mistake shows only on the way back. Where a test alters the model's raw
 * data, it publishes the change before it makes the provider.
 */
#include "tests/printticket/ticket_support.h"
#include "tests/support/raw_model.h"

namespace {

using Field = std::int64_t (*)(const DriverDevMode&);
// A lambda without captures turns into the plain function pointer that Field asks for, so a table
// row can name the field it checks. The cast makes fields of different widths comparable as one
// signed type.
#define FIELD(path) [](const DriverDevMode& devMode) { return static_cast<std::int64_t>(devMode.path); }

// Out-of-range numbers in a ticket move to the nearer limit rather than to a default, and text
// that is no number counts as too low. The second row guards against cutting to 32 bits:
// -4294967290 would become 6 and 4294967298 would become 2, both of which look like valid copies.
TEST(Settings, LimitATicketsNumbersToTheirRanges)
{
    const BoundPrinter printer(kDesktopModel);
    const struct {
        const char* Name;
        Field Read;
        const char *TooLow, *TooHigh;
        std::int64_t Min, Max;
    } cases[] = {
        {"psk:JobCopiesAllDocuments", FIELD(Public.dmCopies), "none", "70000", 1, 9999},
        {"psk:JobCopiesAllDocuments", FIELD(Public.dmCopies), "-4294967290", "4294967298", 1, 9999},
        {"kqpsk:DocumentBrightness", FIELD(Private.Brightness), "-200", "200", -20, 20},
        {"kqpsk:DocumentContrast", FIELD(Private.Contrast), "-21", "21", -20, 20},
        {"kqpsk:PageRedReplacementLevel", FIELD(Private.RedLevel), "-300", "300", -20, 20},
        {"kqpsk:JobCutSheetCount", FIELD(Private.CutEveryNum), "0", "150", 1, 99},
        {"kqpsk:JobRollReelLength", FIELD(Private.TapeLength), "-5", "2000000000", 11811, 779527},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.Read(printer.Convert(Parameter(row.Name, row.TooLow))), row.Min) << row.Name;
        EXPECT_EQ(row.Read(printer.Convert(Parameter(row.Name, row.TooHigh))), row.Max) << row.Name;
    }
}

// A name without a prefix passes for a psk one, while case and a wrong prefix both make the option
// unknown. The kqpsk features are wider: they take psk options as well, but not xsd ones. An empty
// name counts here as an unknown option and the call still succeeds, unlike for the groups in the
// next test.
TEST(Settings, AcceptOnlyTheirOwnKeywordsAndPrefixes)
{
    const BoundPrinter printer(kTapeModel);
    // Puts the choice in a scored psk:OptionName directly inside the feature, the second spelling
    // that has to be read like an option's own name.
    const auto byOptionName = [](const std::string& name) {
        return "<psf:Feature name='psk:DocumentCollate'>" + Scored("psk:OptionName", name) + "</psf:Feature>";
    };
    const struct {
        std::string Content;
        Field Read;
        std::int64_t Expected;
    } cases[] = {
        {Pick("psk:DocumentCollate", "Collated"), FIELD(Private.Collate), 1},
        {byOptionName("psk:Collated"), FIELD(Private.Collate), 1},
        {Pick("psk:DocumentCollate", "psk:collated"), FIELD(Private.Collate), 0},
        {Pick("psk:DocumentCollate", "kqpsk:Collated"), FIELD(Private.Collate), 0},
        {Pick("psk:DocumentCollate", ""), FIELD(Private.Collate), 0},
        {Pick("psk:PageMirrorImage", "kqpsk:MirrorImageWidth"), FIELD(Private.Mirror), 0},
        {Pick("psk:PageOrientation", "kqpsk:Landscape"), FIELD(Public.dmOrientation), DMORIENT_PORTRAIT},
        {Pick("psk:PageOutputColor", "kqpsk:Color"), FIELD(Private.TwoColorPrint), 0},
        {Pick("psk:JobRollCutAtEndOfJob", "kqpsk:None"), FIELD(Private.NoCutAtEnd), 0},
        {Pick("kqpsk:JobRollHalfCutSheet", "psk:HalfCutSheet"), FIELD(Private.HalfCut), 1},
        {Pick("kqpsk:JobRollHalfCutSheet", "xsd:HalfCutSheet"), FIELD(Private.HalfCut), 0},
        {Pick("kqpsk:DocumentHalftone", "psk:Binary"), FIELD(Private.Halftone), 3},
        {Pick("kqpsk:JobUnit", "psk:mm"), FIELD(Private.Unit), 1},
        // A ticket is read whatever the model, except that cutting each label has no count.
        {Pick("kqpsk:JobPeelOffPrinting", "kqpsk:PeelOffLabel"), FIELD(Private.PeelerFunction), 1},
        {Parameter("kqpsk:JobCutSheetCount", "5"), FIELD(Private.CutEveryNum), 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.Read(printer.Convert(row.Content)), row.Expected) << row.Content;
}

// An option without a name cannot be read, so these groups fail the call rather than take it for a missing feature.
TEST(Settings, FailOnAnOptionOfMirrorCoolingHalftoneOrTapeColourThatCannotBeRead)
{
    {
        BoundPrinter printer(kReelModel);
        for (const char* feature :
             {"psk:PageMirrorImage", "kqpsk:JobCooling", "kqpsk:DocumentHalftone", "kqpsk:JobMediaColor"}) {
            DriverDevMode output;
            // 560 is the whole device mode, 220 public bytes and 340 private ones, so the size
            // cannot be the reason for E_INVALIDARG.
            EXPECT_EQ(printer.Provider.TryToDevMode(Ticket(Pick(feature, "")), 560, &printer.Defaults.Public, output),
                      E_INVALIDARG)
                << feature;
        }
    }

    // Crop printing reads the whole ticket before it forces anything.
    const BoundPrinter printer(kShippingModel);
    // The crop choice is valid and comes first, so a provider that forced settings while still
    // reading would already have changed the ticket when it met the unnamed cooling option.
    const DomDocument ticket = Ticket(Pick("kqpsk:PageCropPrint", "kqpsk:CropBarcode") + Pick("kqpsk:JobCooling", ""));
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), E_INVALIDARG);
    // The refused ticket is as it was: the empty option is still there and no mirror feature has
    // been added.
    ExpectValues(ticket, {{"kqpsk:JobCooling", ""}, {"psk:PageMirrorImage", "absent"}});
}

// In this direction a number past its range is replaced, not limited. Copies of 10000 become 1,
// although a ticket asking for 70000 gets 9999, and a brightness of 21 becomes 0 rather than 20.
TEST(Settings, WriteADeviceModesOddValuesAsDefaults)
{
    const BoundPrinter printer(kReelModel);
    DriverDevMode devMode = printer.Defaults;
    devMode.Public.dmCopies = 10000;
    devMode.Private.Brightness = 21;
    devMode.Private.Collate = 5;
    devMode.Private.ThickenThinLine = 2;
    devMode.Private.Halftone = HalftoneMethod{2};
    devMode.Private.TapeColor = 0x39;
    devMode.Private.InkColor = 0x25;
    const DomDocument ticket = printer.Provider.ToTicket(devMode);
    ExpectValues(ticket, {{"psk:JobCopiesAllDocuments", "1"},
                          {"kqpsk:DocumentBrightness", "0"},
                          {"psk:DocumentCollate", "psk:Collated"},
                          {"kqpsk:JobThinLineManagement", "psk:None"},
                          {"kqpsk:DocumentHalftone", "kqpsk:ErrorDiffusion"},
                          {"kqpsk:JobMediaColor", "psk:White"},
                          {"kqpsk:JobMediaType", "kqpsk:Ribbon"},
                          {"kqpsk:JobColorantColor", "absent"}});
    // The base still holds the odd 0x25 and the ticket has no colorant feature, so the conversion
    // itself must replace the value instead of leaving the base's in place.
    EXPECT_EQ(printer.Provider.ToDevMode(ticket, devMode).Private.InkColor, 0x35);
}

// The length is written as whole metres only if those read back as the same dots. At 300 dpi
// 295276 dots are 25000035 microns, but 25000000 also gives 295276, so the round number is used.
// For 295275 it would give 295276, so the exact 24999950 is written.
TEST(Settings, CountTheReelInWholeMetresWhereTheyBringEveryDotBack)
{
    const BoundPrinter printer(kReelModel);
    const struct {
        std::uint32_t Dots;
        short Dpi;
        const char* Microns;
        std::uint32_t DotsAfterwards;
    } cases[] = {
        {779527, 300, "66000000", 779527}, // within the reel's limit, which 66 m would overstep by a dot
        {295276, 300, "25000000", 295276}, // whole metres
        {295275, 300, "24999950", 295275}, // which 25 m would round up by a dot
        {289371, 300, "24500078", 289371}, // and which whole metres would not bring back at all
        {289370, 300, "24499993", 289370},
        {295275, 0, "24999950", 295275}, // a public part without a resolution counts at the model's
    };
    for (const auto& [dots, dpi, microns, dotsAfterwards] : cases) {
        SCOPED_TRACE(dots);
        DriverDevMode devMode = printer.Defaults;
        devMode.Private.TapeLength = dots;
        devMode.Public.dmYResolution = dpi;
        const DomDocument ticket = printer.Provider.ToTicket(devMode);
        ExpectValues(ticket, {{"kqpsk:JobRollReelLength", microns}});
        // The ticket is read onto the defaults and not onto devMode, so the length can only have
        // come from the ticket.
        EXPECT_EQ(+printer.Provider.ToDevMode(ticket, printer.Defaults).Private.TapeLength, dotsAfterwards);
    }
}

// A change of quality changes the resolution, and the reel's dots have to be recounted with it or
// the same number would mean half or twice the length. A ticket that leaves the quality alone must
// leave the dots alone too, and a length in the ticket itself is counted at the new resolution.
TEST(Settings, KeepTheReelsLengthWhateverQualityATicketAsksFor)
{
    const BoundPrinter printer(kReelModel,
                               {{"capabilities = reel-tape", "capabilities = double-resolution reel-tape"}});
    const std::string high = Pick("psk:PageOutputQuality", "psk:High");
    // 295275 dots at 300 dpi are 590550 at 600, and 590551 at 600 are 295276 at 300; 30 m at 600 are 708661. The label
    // of 200 mm is 2362 dots at 300 dpi and 4724 at 600.
    const struct {
        short GivenDpi;
        std::uint32_t GivenLength, GivenDots;
        std::string Content;
        short Dpi;
        std::uint32_t Dots;
        const char* Microns;
    } cases[] = {
        {300, 2362, 295275, high, 600, 590550, "24999950"},
        {600, 4724, 590551, Pick("psk:PageOutputQuality", "psk:Normal"), 300, 295276, "25000000"},
        {600, 4724, 590551, Pick("psk:PageOrientation", "psk:Landscape"), 600, 590551, "25000000"},
        {600, 4724, 590551, high, 600, 590551, "25000000"},
        {300, 2362, 295275, high + Parameter("kqpsk:JobRollReelLength", "30000000"), 600, 708661, "30000000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.GivenDpi << ' ' << row.Content);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmYResolution = row.GivenDpi;
        // The label's length is set along with the resolution, so that the lengths of the private
        // part are all counted at the same one: 2362 at 300 dpi, 4724 at 600.
        devMode.Private.Length = row.GivenLength;
        devMode.Private.TapeLength = row.GivenDots;
        const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(row.Content), devMode);
        EXPECT_EQ(converted.Public.dmYResolution, row.Dpi);
        EXPECT_EQ(+converted.Private.TapeLength, row.Dots);
        ExpectValues(printer.Provider.ToTicket(converted), {{"kqpsk:JobRollReelLength", row.Microns}});
    }
}

// With the font stroke, High quality on 180x360 gives a print quality of 360, and the ticket must
// name 180 again. Normal on 180x180 stays at 180, where halving would write 90, a resolution that
// the model does not have.
TEST(Settings, HalveXOnlyWhereTheFontStrokeDoubledIt)
{
    // Both resolutions that are left have an X of 180, so a 360 in the device mode can only come
    // from the stroke.
    const BoundPrinter printer(kTapeModel, {{"360x360 180x180 180x360 360x180 360x720", "180x180 180x360"}});
    const std::string stroke = Pick("kqpsk:JobArrangeFontStroke", "kqpsk:ArrangeFontStroke");
    for (const auto& [quality, dpi] : {std::pair{"psk:Normal", 180}, {"psk:High", 360}}) {
        const DriverDevMode devMode = printer.Convert(stroke + Pick("psk:PageOutputQuality", quality));
        EXPECT_EQ(devMode.Public.dmPrintQuality, dpi);
        ExpectValues(printer.Provider.ToTicket(devMode),
                     {{"psk:ResolutionX", "180"}, {"psk:ResolutionY", std::to_string(dpi)}});
    }
}

// The extra 203x203 must not be picked, not even by a ticket that asks for it. Lengths show a
// wrong choice as well as the resolution does: at 203 dpi the 100 mm and 3 mm would be 799 and 24
// dots.
TEST(Settings, PrintAtTheModelsFirstResolutionBesideAnotherSquareOne)
{
    const BoundPrinter printer(kDesktopModel, {{"resolutions = 300x300", "resolutions = 300x300 203x203"}});
    const DomDocument ticket = printer.Provider.ToTicket(printer.Defaults);
    ExpectValues(ticket, {{"psk:ResolutionX", "300"}, {"psk:ResolutionY", "300"}});
    const std::string dpi203 =
        Pick("psk:PageResolution", "", Scored("psk:ResolutionX", "203") + Scored("psk:ResolutionY", "203"));
    // 100 mm and 3 mm are 1181 and 35 dots at 300 dpi.
    for (const DomDocument& given : {ticket, Ticket(""), Ticket(dpi203)}) {
        const DriverDevMode converted = printer.Provider.ToDevMode(given, printer.Defaults);
        const auto& settings = converted.Private;
        // The unary plus hands the tuple a promoted copy instead of a reference to the field, so
        // that a short compares as the int it is expected to be.
        EXPECT_EQ(std::tuple(+converted.Public.dmPrintQuality, +converted.Public.dmYResolution, +settings.Length,
                             +settings.Feed, +settings.JobHeader.JobLength),
                  std::tuple(300, 300, 1181U, 35, 1181U));
    }
}

TEST(Settings, UseTheModelsOwnResolutionWhenTicketsKnowNoneOfIt)
{
    // A data file that asks for such a resolution is refused, but another companion module can give one.
    const TestPrinter printer(kReelModel);
    RawModel raw(printer);
    raw.Block.Resolutions[0] = raw.Block.Resolutions[1] = 600;
    // Published before the provider is made, so the provider meets the 600 dpi model from the
    // start.
    raw.Publish();
    const TicketProvider provider(printer.Module(), printer.Handle());
    EXPECT_EQ(provider.ToDevMode(Ticket(""), printer.DefaultDevMode()).Public.dmYResolution, 600);
    const DomDocument ticket = MakeTicket();
    // Validation fills the empty ticket in place, and the values it adds are what is checked here.
    provider->ValidatePrintTicket(ticket);
    ExpectValues(ticket, {{"psk:ResolutionX", "600"}, {"psk:ResolutionY", "600"}});
}

} // namespace
