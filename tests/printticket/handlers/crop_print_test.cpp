/*
 * Checks how crop printing passes between a driver's device mode and a print ticket, in both
 * directions and through validation. A test binds a printer model, then changes a copy of its
 * default device mode or builds a ticket from single options, and hands that to the provider.
 * ToTicket writes a device mode out, ToDevMode lays a ticket over a base device mode, and
 * ValidatePrintTicket changes the ticket in place, so value checks after it see the resolved
 * document. The choice of labels and the settings saved when crop printing came on are taken from
 * the base device mode, so which base a call gets matters.
 */
#include "tests/printticket/ticket_support.h"

namespace {

// The ticket has one on/off option for four device mode values: 2 and 3 are written as
// kqpsk:CropBarcode, 0 and 1 as psk:None. The lowest bit, the choice of labels, has to come back
// from the base device mode.
TEST(CropPrint, KeepsTheChoiceOfShippingLabels)
{
    const BoundPrinter printer(kShippingModel);
    for (const int mode : {0, 1, 2, 3}) {
        DriverDevMode devMode = printer.Defaults;
        devMode.Private.CropPrint = static_cast<CropMode>(mode);
        const DomDocument ticket = printer.Provider.ToTicket(devMode);
        ExpectValues(ticket, {{"kqpsk:PageCropPrint", mode >= 2 ? "kqpsk:CropBarcode" : "psk:None"}});
        EXPECT_EQ(printer.Provider.ToDevMode(ticket, devMode).Private.CropPrint, devMode.Private.CropPrint);
        // A ticket that only switches crop printing off clears the upper bit and leaves the lower
        // one: 3 becomes 1 and 2 becomes 0, while 0 and 1 stay as they are.
        const DomDocument off = Ticket(Pick("kqpsk:PageCropPrint", "psk:None"));
        EXPECT_EQ(static_cast<int>(printer.Provider.ToDevMode(off, devMode).Private.CropPrint), mode % 2);
    }
}

TEST(CropPrint, ForcesPlainPrintingAndLosesNothingElse)
{
    const BoundPrinter printer(kShippingModel);
    DriverDevMode devMode = printer.Defaults;
    devMode.Public.dmPaperSize = 523;
    devMode.Private.CropPrint = CropMode::OnProduct;
    devMode.Private.LabelLength = 640;
    // Both go against crop printing, so the ticket must show them as off, while the label length,
    // contrast and cut count set around them must come through unchanged.
    devMode.Private.Mirror = devMode.Private.CutRearBlank = 1;
    devMode.Private.Contrast = 5;
    devMode.Private.CutEveryNum = 8;
    const DomDocument ticket = printer.Provider.ToTicket(devMode);
    // Lengths are tenths of a millimetre in the device mode and microns in the ticket, so 640 is
    // written as 64000. Adjust4Inch is not set above and comes from the model's defaults.
    ExpectValues(ticket, {{"psk:PageMirrorImage", "psk:None"},
                          {"kqpsk:PageRollFeedToEndOfSheet", "kqpsk:FeedToMediaSize"},
                          {"kqpsk:DocumentHalftone", "kqpsk:Binary"},
                          {"kqpsk:PageAdjustPrintArea", "kqpsk:Adjust4Inch"},
                          {"kqpsk:DocumentContrast", "5"},
                          {"psk:PageMediaSizeMediaSizeHeight", "64000"},
                          {"kqpsk:JobCutSheetCount", "8"}});
    // Even a ticket that the provider wrote itself, with the forced values already in it, is
    // reported as resolved and not as free of conflict.
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
}

TEST(CropPrint, IsSwitchedOnByTheCropPaper)
{
    const BoundPrinter printer(kShippingModel);
    // The ticket contradicts itself: paper 472 calls for crop printing and the option switches it
    // off. Validation lets the paper win, corrects the option in this same document and adds the
    // output size, print order and halftone that go with it.
    const DomDocument ticket = Ticket(Medium(472, "297000") + Pick("kqpsk:PageCropPrint", "psk:None"));
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
    ExpectValues(ticket, {{"kqpsk:PageCropPrint", "kqpsk:CropBarcode"},
                          {"kqpsk:PageOutputMediaSize", "kqpsk:CustomMediaSize521"},
                          {"kqpsk:PagePrintOrder", "kqpsk:Vertically"},
                          {"kqpsk:DocumentHalftone", "kqpsk:Binary"}});
}

TEST(CropPrint, KeepsTheSettingsFromBeforeAndBringsThemBackWhenATicketSwitchesItOff)
{
    const BoundPrinter printer(kShippingModel);
    // The user's 76 mm roll at 80 mm with a 10 mm feed, a mirror, error diffusion and a rear blank.
    DriverDevMode user = printer.Defaults;
    user.Public.dmPaperSize = 523;
    user.Public.dmPaperLength = 800;
    // The public and the private part each hold the length, so both are set to 800 to agree.
    user.Private.LabelLength = 800;
    // Feed counts dots: at 203 dots per inch, 10 mm are 79.9, so 80.
    user.Private.Feed = 80;
    user.Private.Mirror = user.Private.CutRearBlank = 1;
    // These are the values from before crop printing forced its own. Halftone and rotation are not
    // set above, so error diffusion and 180 are the model's defaults. Unary plus hands the tuple a
    // promoted copy instead of a reference to the field.
    const auto expectSaved = [](const DriverDevMode& devMode) {
        const CropSavedSettings& saved = devMode.Private.CropSave;
        EXPECT_EQ(std::tuple(saved.PaperSize, saved.Mirror, saved.CutRearBlank, saved.Halftone, saved.RotateDegree,
                             +saved.LabelLength, +saved.Feed),
                  std::tuple(523, 1, 1, HalftoneMethod::ErrorDiffusion, 180, 800U, 80));
    };
    // Switched on by the option, crop printing leaves the medium at 523; switched on by the paper
    // further down, it moves to 472. Both ways must save the same settings.
    const DriverDevMode byTicket =
        printer.Provider.ToDevMode(Ticket(Pick("kqpsk:PageCropPrint", "kqpsk:CropBarcode")), user);
    EXPECT_EQ(std::tuple(byTicket.Public.dmPaperSize, byTicket.Private.CropPrint),
              std::tuple(523, CropMode::OnProduct));
    expectSaved(byTicket);
    const DriverDevMode byPaper = printer.Provider.ToDevMode(Ticket(Medium(472, "297000")), user);
    EXPECT_EQ(std::tuple(byPaper.Public.dmPaperSize, byPaper.Private.CropPrint), std::tuple(472, CropMode::OnProduct));
    expectSaved(byPaper);
    // Crop printing that is on already keeps what it saved.
    expectSaved(printer.Provider.ToDevMode(Ticket(Medium(472, "297000")), byTicket));

    // The crop paper's own ticket with crop printing switched off, as a print dialog sends it.
    std::wstring text = Serialize(*printer.Provider.ToTicket(byPaper));
    const std::wstring on = L"kqpsk:CropBarcode";
    // Only the first match is replaced, and there must be one: otherwise find returns npos and
    // replace throws std::out_of_range.
    text.replace(text.find(on), on.size(), L"psk:None");
    // The text still names crop paper 472. With crop printing on in the base and off in the
    // ticket, the saved medium has to return, rather than the paper switching crop printing on
    // again.
    const DriverDevMode off = printer.Provider.ToDevMode(ParseDocument(text), byPaper);
    const PrivateDevMode& settings = off.Private;
    EXPECT_EQ(std::tuple(off.Public.dmPaperSize, off.Public.dmPaperWidth, off.Public.dmPaperLength,
                         std::wstring(off.Public.dmFormName)),
              std::tuple(523, 760, 800, std::wstring(L"3\" roll")));
    // The derived fields follow the restored medium: 80 mm at 203 dots per inch are 639.4, held as
    // 639 dots. OffProduct keeps the label choice of OnProduct.
    EXPECT_EQ(
        std::tuple(settings.CropPrint, +settings.MediaIndex, +settings.LabelLength, +settings.Length, +settings.Feed),
        std::tuple(CropMode::OffProduct, 4, 800U, 639U, 80));
    EXPECT_EQ(std::tuple(settings.Mirror, settings.CutRearBlank, settings.Halftone, settings.RotateDegree),
              std::tuple(1, 1, HalftoneMethod::ErrorDiffusion, 180));
    // The job header repeats the medium, the length in dots and the feed, so it must be restored
    // together with the settings or the two would disagree.
    EXPECT_EQ(std::tuple(+settings.JobHeader.JobPaperId, +settings.JobHeader.JobLength, +settings.JobHeader.JobFeed),
              std::tuple(523, 639, 80));
    // Its next ticket leaves crop printing off.
    EXPECT_EQ(printer.Provider.ToDevMode(printer.Provider.ToTicket(off), off).Private.CropPrint, CropMode::OffProduct);

    // Another medium that the ticket names stands with its length and feed, and what the ticket changed too.
    const DriverDevMode other =
        printer.Provider.ToDevMode(Ticket(Pick("kqpsk:PageCropPrint", "psk:None") + Medium(524, "50000") +
                                          Pick("kqpsk:DocumentHalftone", "kqpsk:Dither")),
                                   byPaper);
    // The ticket chose 524, so the saved 523 with its 800 and 80 must not return. No feed is
    // given, which yields 24 dots, about 3 mm.
    EXPECT_EQ(std::tuple(other.Public.dmPaperSize, +other.Private.LabelLength, +other.Private.Feed),
              std::tuple(524, 500U, 24));
    // Settings come back one by one: the ticket says nothing of the mirror, so the saved 1
    // returns, but it names Dither, which beats the saved error diffusion.
    EXPECT_EQ(std::tuple(other.Private.Mirror, other.Private.Halftone), std::tuple(1, HalftoneMethod::Dither));
}

TEST(CropPrint, RefusesAnOutputSizeThatIsNotOffered)
{
    BoundPrinter printer(kShippingModel);
    // Neither the crop paper itself nor a number of no medium is accepted as an output size.
    for (const char* size : {"kqpsk:CustomMediaSize472", "kqpsk:CustomMediaSize999"}) {
        const DomDocument ticket =
            Ticket(Pick("kqpsk:PageOutputMediaSize", size) + Parameter("psk:JobCopiesAllDocuments", "3"));
        DriverDevMode output;
        // The call fails and still fills the output: the copies from the same ticket arrive as 3.
        // E_FAIL therefore does not mean that the output was left alone.
        EXPECT_EQ(printer.Provider.TryToDevMode(ticket, 560, &printer.Defaults.Public, output), E_FAIL);
        EXPECT_EQ(output.Public.dmCopies, 3);
        // Capabilities still answer for such a ticket and list both crop options, but they leave
        // out the output size feature.
        ExpectValues(printer.Provider.Capabilities(ticket),
                     {{"kqpsk:PageCropPrint", "psk:None kqpsk:CropBarcode"}, {"kqpsk:PageOutputMediaSize", "absent"}});
        EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), E_FAIL);
    }
}

TEST(CropPrint, WritesTheModelsOutputSizeForAStoredOneThatIsNotOffered)
{
    const BoundPrinter printer(kShippingModel);
    // A variant that only the other sizes stand for, a medium of no model, and none at all.
    for (const std::int16_t size : {465, 999, 0}) {
        // The output size is written with crop printing off as well, so a stored size that is not
        // offered must be replaced in both modes.
        for (const CropMode mode : {CropMode::OffProduct, CropMode::OnProduct}) {
            SCOPED_TRACE(testing::Message() << size << ' ' << static_cast<int>(mode));
            DriverDevMode stored = printer.Defaults;
            stored.Private.CropOutputPaperSize = size;
            stored.Private.CropPrint = mode;
            // Without storing it, the conversion of the public part alone further down would not
            // meet the unsuitable size.
            printer.Store(stored);

            const Values expected = {
                {"kqpsk:PageCropPrint", mode == CropMode::OnProduct ? "kqpsk:CropBarcode" : "psk:None"},
                {"kqpsk:PageOutputMediaSize", "kqpsk:CustomMediaSize521"}};
            const DomDocument own = printer.Provider.ToTicket(stored);
            ExpectValues(own, expected);
            // Crop printing always counts as settled in validation.
            EXPECT_EQ(printer.Provider->ValidatePrintTicket(own),
                      mode == CropMode::OnProduct ? S_PT_CONFLICT_RESOLVED : S_PT_NO_CONFLICT);

            // A caller's public part alone is laid over the stored device mode.
            DEVMODEW publicPart = stored.Public;
            // Zero declares that no private part follows, so the crop settings cannot come from
            // the caller.
            publicPart.dmDriverExtra = 0;
            const DomDocument laidOver = MakeTicket();
            ASSERT_EQ(printer.Provider->ConvertDevModeToPrintTicket(sizeof publicPart, &publicPart, laidOver), S_OK);
            ExpectValues(laidOver, expected);

            const Values offered = ValuesOf(printer.Provider.Capabilities());
            // The presence is asserted first because at throws on a missing key.
            ASSERT_TRUE(offered.contains("kqpsk:PageOutputMediaSize"));
            EXPECT_NE(offered.at("kqpsk:PageOutputMediaSize").find("kqpsk:CustomMediaSize521"), std::string::npos);
        }
    }
}

TEST(CropPrint, IsNeitherReadNorWrittenOnAModelWithoutIt)
{
    // The ticket is kept as text so that it outlives the shipping printer, which is gone before
    // the desktop printer is bound.
    std::wstring shippingDefault;
    {
        const BoundPrinter shipping(kShippingModel);
        shippingDefault = Serialize(*shipping.Provider.ToTicket(shipping.Defaults));
    }
    BoundPrinter printer(kDesktopModel);
    const DomDocument foreign = ParseDocument(shippingDefault);
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(foreign), S_PT_CONFLICT_RESOLVED);
    ExpectValues(foreign, {{"kqpsk:PageCropPrint", "psk:None"},
                           {"kqpsk:PageOutputMediaSize", "kqpsk:CustomMediaSize521"},
                           {"kqpsk:PagePrintOrder", "kqpsk:Vertically"}});
    DriverDevMode output;
    EXPECT_EQ(printer.Provider.TryToDevMode(ParseDocument(shippingDefault), 560, &printer.Defaults.Public, output),
              S_OK);

    const std::string asksForCropPrinting = Pick("kqpsk:PageCropPrint", "kqpsk:CropBarcode") +
                                            Pick("kqpsk:PageOutputMediaSize", "kqpsk:CustomMediaSize521") +
                                            Pick("kqpsk:PagePrintOrder", "kqpsk:Vertically");
    // Crop mode and output size differ from what the ticket asks for, so reading either of them on
    // this model would show.
    DriverDevMode devMode = printer.Defaults;
    devMode.Private.CropPrint = CropMode::OffShipping;
    devMode.Private.CropOutputPaperSize = 465;
    devMode.Private.CropPrintPrintOrder = 1;
    const DriverDevMode converted = printer.Provider.ToDevMode(Ticket(asksForCropPrinting), devMode);
    EXPECT_EQ(converted.Private.CropPrint, CropMode::OffShipping);
    EXPECT_EQ(+converted.Private.CropOutputPaperSize, 465);
    EXPECT_EQ(converted.Private.CropPrintPrintOrder, 1);

    const DomDocument asking = Ticket(asksForCropPrinting);
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(asking), S_PT_CONFLICT_RESOLVED);
    // On the shipping model, validating a ticket with crop printing on adds psk:None for the
    // mirror and Binary for the halftone. Here neither may appear, although the request itself
    // stays in the ticket.
    ExpectValues(asking, {{"kqpsk:PageCropPrint", "kqpsk:CropBarcode"},
                          {"psk:PageMirrorImage", "absent"},
                          {"kqpsk:DocumentHalftone", "absent"}});
}

TEST(CropPrint, ForcesOnlyWhatItRulesAndLeavesTheRestOfATicket)
{
    const BoundPrinter printer(kShippingModel);
    const DomDocument ticket =
        Ticket(Pick("kqpsk:PageCropPrint", "kqpsk:CropBarcode") + Pick("kqpsk:JobThinLineManagement", "kqpsk:Thicken") +
               Pick("kqpsk:JobCooling", "kqpsk:Sometimes"));
    EXPECT_EQ(printer.Provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
    // Forced options are added even where the ticket had none. Print area, brightness and contrast
    // are not ruled by crop printing, so they are not added, and the two unrelated options keep
    // what they said.
    ExpectValues(ticket, {{"psk:PageMirrorImage", "psk:None"},
                          {"kqpsk:PageRollFeedToEndOfSheet", "kqpsk:FeedToMediaSize"},
                          {"kqpsk:DocumentHalftone", "kqpsk:Binary"},
                          {"kqpsk:PageAdjustPrintArea", "absent"},
                          {"kqpsk:DocumentBrightness", "absent"},
                          {"kqpsk:DocumentContrast", "absent"},
                          {"kqpsk:JobThinLineManagement", "kqpsk:Thicken"},
                          {"kqpsk:JobCooling", "kqpsk:Sometimes"}});

    DriverDevMode devMode = printer.Defaults;
    devMode.Private.Adjust4Inch = 1;
    devMode.Private.Brightness = 7;
    devMode.Private.Contrast = -4;
    devMode.Private.Mirror = 1;
    // Validation has changed this ticket by now, so it carries the forced mirror and halftone. For
    // the features it leaves out, the device mode's 1, 7 and -4 stand.
    const DriverDevMode converted = printer.Provider.ToDevMode(ticket, devMode);
    EXPECT_EQ(converted.Private.Adjust4Inch, 1);
    EXPECT_EQ(converted.Private.Brightness, 7);
    EXPECT_EQ(converted.Private.Contrast, -4);
    EXPECT_EQ(converted.Private.Mirror, 0);
    EXPECT_EQ(converted.Private.Halftone, HalftoneMethod::Binary);
    EXPECT_EQ(converted.Private.CropPrint, CropMode::OnProduct);
}

} // namespace
