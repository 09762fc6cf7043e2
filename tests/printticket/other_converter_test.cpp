// The platform's own converter never asks the driver under Wine, which makes it an independent peer.
#include "tests/printticket/other_converter.h"

#include <sstream>

namespace {

// Sends a public device mode through the peer's ticket into ours, and our ticket back through the
// peer. Sizes are in tenths of a millimetre, so 500 by 300 is a label of 50 mm by 30 mm. The paper
// id is not set in the input, so the expected one has to follow from the dimensions.
TEST(OtherConverter, AgreesOnTheMediumTheOrientationAndTheCopies)
{
    const struct {
        const wchar_t* Model;
        short Paper, Width, Length;
    } cases[] = {{kDesktopModel, 506, 500, 300},
                 {kDesktopModel, 501, 580, 1000},
                 {kShippingModel, 525, 760, 440},
                 {kTapeModel, 550, 220, 480}};
    for (const auto& [model, paper, width, length] : cases) {
        SCOPED_TRACE(paper);
        const BoundPrinter printer(model);
        const OtherConverter other(printer);

        DEVMODEW wanted = printer.Defaults.Public;
        // Only the public part is handed over, so it must not announce private bytes behind it.
        wanted.dmDriverExtra = 0;
        wanted.dmFields |= DM_SCALE;
        wanted.dmPaperWidth = width;
        wanted.dmPaperLength = length;
        wanted.dmOrientation = DMORIENT_LANDSCAPE;
        wanted.dmCopies = 6;
        const DomDocument theirs = other.ToTicket(wanted);
        // Validation also completes the ticket in place, so the conversion below reads the
        // completed ticket.
        EXPECT_EQ(printer.Provider->ValidatePrintTicket(theirs), S_PT_CONFLICT_RESOLVED);
        const DriverDevMode converted = printer.Provider.ToDevMode(theirs, printer.Defaults);
        EXPECT_EQ(converted.Public.dmPaperSize, paper);

        // The first is our reading of their ticket, the second their reading of ours; both must
        // still show what was asked for.
        for (const DEVMODEW& read : {converted.Public, other.ToDevMode(*printer.Provider.ToTicket(converted))}) {
            EXPECT_EQ(read.dmPaperWidth, width);
            EXPECT_EQ(read.dmPaperLength, length);
            EXPECT_EQ(read.dmOrientation, DMORIENT_LANDSCAPE);
            EXPECT_EQ(read.dmCopies, 6);
        }
    }
}

// The peer's ticket knows nothing of the private part, so the medium has to be recognised from
// public values, and the private fields that depend on it must come out as they were.
TEST(OtherConverter, BringsEveryMediumBackWithItsLengthFeedAndJobHeader)
{
    for (const wchar_t* model : kSampleModels) {
        const BoundPrinter printer(model);
        const OtherConverter other(printer);
        const std::string_view prefix = "kqpsk:CustomMediaSize";
        // The names come back as one blank-separated text, which the stream splits into options.
        std::istringstream options(
            Select(printer.Provider.Capabilities(), "//psf:Feature[@name='psk:PageMediaSize']/psf:Option/@name"));
        for (std::string option; options >> option;) {
            SCOPED_TRACE(testing::Message() << model << ' ' << option);
            DriverDevMode given = printer.Defaults;
            // The paper id is the number behind the prefix, so kqpsk:CustomMediaSize526 gives 526.
            given.Public.dmPaperSize = static_cast<short>(std::stoi(option.substr(prefix.size())));
            given.Public.dmPaperLength = 420;
            given.Public.dmFields |= DM_PAPERLENGTH;
            DriverDevMode devMode = printer.Merged(given);
            // A medium of free length took the length asked for, and gets a feed of its own too; one of fixed size
            // always has its end margin.
            const bool freeLength = devMode.Public.dmPaperLength == given.Public.dmPaperLength;
            // Moves the feed off the value that merging gave it, so a conversion that merely fills
            // in that value again would be noticed.
            if (freeLength)
                devMode.Private.Feed += 12;

            DEVMODEW publicPart = devMode.Public;
            publicPart.dmFields |= DM_SCALE;
            const DriverDevMode converted = printer.Provider.ToDevMode(other.ToTicket(publicPart), devMode);
            const PrivateDevMode& settings = converted.Private;
            const JobHeader& header = settings.JobHeader;
            EXPECT_EQ(std::tuple(converted.Public.dmPaperSize, converted.Public.dmPaperLength),
                      std::tuple(devMode.Public.dmPaperSize, devMode.Public.dmPaperLength));
            if (freeLength) {
                EXPECT_EQ(+settings.Feed, +devMode.Private.Feed);
            }
            // The media index and the job header are derived from the medium, so a medium that was
            // matched wrongly shows here even if its paper size looks right.
            EXPECT_EQ(std::tuple(+settings.MediaIndex, +header.JobPaperId, +header.JobSplitCount, +header.JobLength),
                      std::tuple(+devMode.Private.MediaIndex, +devMode.Private.JobHeader.JobPaperId,
                                 +devMode.Private.JobHeader.JobSplitCount, +devMode.Private.JobHeader.JobLength));
        }
        // And the device modes that its own tickets make, in each quality and crop mode.
        for (const auto& [choice, paper, devMode] : EveryMediumQualityAndCropMode(printer)) {
            SCOPED_TRACE(testing::Message() << model << ' ' << choice);
            DEVMODEW publicPart = devMode.Public;
            publicPart.dmDriverExtra = 0;
            // The ticket is laid over the device mode it was made from, so a difference in the
            // medium can only come from the trip through the peer.
            ExpectSameMedium(printer.Provider.ToDevMode(other.ToTicket(publicPart), devMode), devMode);
        }
    }
}

// What a foreign ticket does not say must stay as the base device mode has it and not fall back to
// the model's defaults. The quality mode and the rotation are private fields, which never reach
// the peer, so their values here can only be the base's.
TEST(OtherConverter, LeavesTheQualityAndRotationThatItsTicketsDoNotCarry)
{
    const struct {
        const wchar_t* Model;
        short X, Y;
        std::uint8_t QualityMode;
    } cases[] = {{kDesktopModel, 300, 600, 0},
                 {kDesktopModel, 300, 300, 0},
                 {kTapeModel, 360, 720, 0},
                 {kShippingModel, 203, 203, 1},
                 {kReelModel, 300, 300, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model << ' ' << row.X << 'x' << row.Y << ' ' << +row.QualityMode);
        const BoundPrinter printer(row.Model);
        const OtherConverter other(printer);
        DriverDevMode devMode = printer.Defaults;
        devMode.Public.dmPrintQuality = row.X;
        devMode.Public.dmYResolution = row.Y;
        devMode.Private.QualityMode = row.QualityMode;
        devMode.Private.RotateDegree = 180;
        DEVMODEW publicPart = devMode.Public;
        publicPart.dmDriverExtra = 0;
        const DriverDevMode converted = printer.Provider.ToDevMode(other.ToTicket(publicPart), devMode);
        EXPECT_EQ(converted.Public.dmPrintQuality, row.X);
        EXPECT_EQ(converted.Public.dmYResolution, row.Y);
        EXPECT_EQ(converted.Private.QualityMode, row.QualityMode);
        EXPECT_EQ(converted.Private.RotateDegree, 180);
    }
}

} // namespace
