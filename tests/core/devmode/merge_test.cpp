#include "core/base/bytes.h"
#include "core/devmode/job_header.h"
#include "core/devmode/merge.h"
#include "core/spooler/printer_data.h"
#include "platform/printer_interface.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/raw_model.h"
#include "tests/support/test_printer.h"

namespace {

class Merge : public testing::Test {
protected:
    explicit Merge(const wchar_t* modelName = kDesktopModel) : printer(modelName) {}

    // A caller that has only a public part.
    DriverDevMode Foreign(DWORD fields) const
    {
        DriverDevMode mode{};
        mode.Public.dmSize = 220;
        mode.Public.dmFields = fields;
        return mode;
    }

    DriverDevMode Custom(short width, short length) const
    {
        DriverDevMode mode = Foreign(DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH);
        mode.Public.dmPaperSize = 256;
        mode.Public.dmPaperWidth = width;
        mode.Public.dmPaperLength = length;
        return mode;
    }

    // The printer's default with a page of that size, flagged as the default flags its paper.
    DriverDevMode CustomPage(short width, short length) const
    {
        DriverDevMode mode = defaults;
        mode.Public.dmPaperSize = 256;
        mode.Public.dmPaperWidth = width;
        mode.Public.dmPaperLength = length;
        return mode;
    }

    bool TryMerge(DriverDevMode& current, const DriverDevMode& given) const
    {
        const SpoolerPrinter spooler(printer.Handle());
        return MergeDevMode(current, &given.Public, {spooler, model, labels, defaults.Public.dmPaperSize});
    }

    DriverDevMode Merged(const DriverDevMode& given) const
    {
        DriverDevMode current = defaults;
        EXPECT_TRUE(TryMerge(current, given));
        return current;
    }

    DriverDevMode Synced(DriverDevMode mode) const
    {
        const SpoolerPrinter spooler(printer.Handle());
        SyncJobHeader(mode, {spooler, model, labels, defaults.Public.dmPaperSize});
        return mode;
    }

    // The id, the width, the length, and the id that the printing side gets.
    static std::array<int, 4> PaperOf(const DriverDevMode& mode)
    {
        return {mode.Public.dmPaperSize, mode.Public.dmPaperWidth, mode.Public.dmPaperLength,
                mode.Private.JobHeader.JobPaperId};
    }

    TestPrinter printer;
    ModelContext model = CreateModelContext(SpoolerPrinter(printer.Handle())).value();
    LabelFormats labels;
    const DriverDevMode defaults = printer.DefaultDevMode();
    DriverDevMode caller = defaults;
    JobHeader& header = caller.Private.JobHeader;
};

TEST_F(Merge, TakesFlaggedPublicFieldsButNeverResolutions)
{
    const std::tuple<short, short, short, short> cases[] = {{2, 9999, 2, 9999}, {3, 0, 1, 1}, {0, 10000, 1, 1}};
    for (const auto& [orientation, copies, wantOrientation, wantCopies] : cases) {
        caller = Foreign(DM_ORIENTATION | DM_COPIES | DM_FORMNAME | DM_PRINTQUALITY | DM_YRESOLUTION | DM_DUPLEX);
        caller.Public.dmOrientation = orientation;
        caller.Public.dmCopies = copies;
        caller.Public.dmPrintQuality = caller.Public.dmYResolution = 600;
        caller.Public.dmPaperLength = 77;
        std::ranges::fill(caller.Public.dmFormName, L'f');
        const DEVMODEW merged = Merged(caller).Public;
        EXPECT_EQ(std::tie(merged.dmOrientation, merged.dmCopies), std::tie(wantOrientation, wantCopies));
        EXPECT_EQ(std::tie(merged.dmPrintQuality, merged.dmYResolution, merged.dmPaperLength, merged.dmFields),
                  std::tuple(300, 300, 1000, 0x1650FU));
        EXPECT_EQ(merged.dmFormName, std::wstring(31, L'f'));
    }
}

TEST_F(Merge, TakesOnlyAsMuchOfAPrivatePartAsIsOurs)
{
    caller.Private.Brightness = 9;
    header.InputMask = 0x08;
    header.JobFlags = 0x4;
    const auto taken = [&] {
        const PrivateDevMode merged = Merged(caller).Private;
        return std::tuple(merged.Brightness, merged.Mirror, +merged.JobHeader.HeaderSize, merged.IsOurs());
    };
    EXPECT_EQ(taken(), std::tuple(9, 1, 30, true));
    caller.Private.Tag = {};
    EXPECT_EQ(taken(), std::tuple(0, 1, 30, true));
    header.HeaderSize = 28;
    EXPECT_EQ(taken(), std::tuple(0, 0, 30, true));
}

TEST_F(Merge, FailsForAnotherMediaGroupAndForAModelWithoutAResolution)
{
    DriverDevMode current = defaults;
    caller.Public.dmCopies = 4;
    caller.Private.FirstMediaIndex = 1;
    EXPECT_FALSE(TryMerge(current, caller));
    EXPECT_TRUE(std::ranges::equal(BytesOf(current), BytesOf(defaults)));

    caller.Private.FirstMediaIndex = 0;
    model.Block.Resolutions[1] = 0;
    EXPECT_FALSE(TryMerge(current, caller));
    EXPECT_EQ(current.Public.dmCopies, 4);
}

TEST_F(Merge, FindsTheMediumOfACustomSize)
{
    const struct {
        short Width, Length;
        std::array<int, 4> Paper;
    } cases[] = {
        {490, 307, {256, 500, 300, 506}},     // a die-cut label, at the edge of both tolerances
        {489, 307, {256, 580, 307, 501}},     // too narrow for it: the narrowest roll that holds it
        {500, 308, {256, 580, 308, 501}},     // too long for it
        {410, 500, {256, 400, 500, 502}},     // a roll within the tolerance
        {100, 10, {256, 250, 64, 503}},       // raised to the general minimum
        {400, 10, {256, 400, 127, 502}},      // and to the medium's own
        {700, 20000, {256, 580, 10000, 501}}, // too wide for all, and lowered to the medium's maximum
    };
    for (const auto& [width, length, paper] : cases)
        EXPECT_EQ(PaperOf(Merged(Custom(width, length))), paper) << width << " x " << length;
    EXPECT_EQ(+Merged(Custom(410, 500)).Private.JobHeader.JobLength, 591U);
}

TEST_F(Merge, KnowsLabelFormatsByIdAndBySize)
{
    labels = {MakeLabelFormat("A", 504, 1000), MakeLabelFormat("B", 502, 4506), MakeLabelFormat("C", 501, 10000)};
    caller.Public.dmPaperSize = 318;
    EXPECT_EQ(PaperOf(Merged(caller)), (std::array{318, 400, 451, 502}));
    EXPECT_EQ(Merged(caller).Private.LabelFormatIndex, 2);
    caller.Public.dmPaperSize = 317;
    EXPECT_EQ(PaperOf(Merged(caller)), (std::array{317, 280, 890, 504}));
    EXPECT_EQ(+Merged(Custom(580, 1000)).Private.MediaIndex, 0) << "the format wins over the parcel label";
    model.Table[1].TapeCategory = 1;
    EXPECT_EQ(Merged(Custom(400, 451)).Private.TapeCategory, 1) << "a format leads to its medium in any category";
}

TEST_F(Merge, ReplacesAnUnknownPaperWithTheUsersOwn)
{
    caller = Custom(2159, 2794);
    caller.Public.dmPaperSize = DMPAPER_LETTER;
    DriverDevMode stored = defaults;
    stored.Public.dmPaperSize = 504;
    stored.Public.dmPaperWidth = 280;
    stored.Public.dmPaperLength = 890;
    stored.Private.MediaIndex = 3;
    printer.Store(stored);
    EXPECT_EQ(PaperOf(Merged(caller)), (std::array{504, 280, 890, 504}));

    // The default medium is endless, and its length of 0 is no label's.
    stored.Public.dmPaperSize = 256;
    printer.Store(stored);
    EXPECT_EQ(PaperOf(Merged(caller)), (std::array{501, 580, 1000, 501}));
}

TEST_F(Merge, NeverFollowsAnIndexOutOfTheTable)
{
    DriverDevMode stored = defaults;
    stored.Private.FirstMediaIndex = 0x7FFFFFF0;
    stored.Private.MediaIndex = 60000;
    printer.Store(stored);
    caller.Public.dmPaperSize = DMPAPER_A4;
    caller.Private.Feed = 7;
    const DriverDevMode merged = Merged(caller);
    EXPECT_EQ(PaperOf(merged), (std::array{501, 580, 1000, 501}));
    EXPECT_EQ(std::pair(+merged.Private.FirstMediaIndex, +merged.Private.Feed), std::pair(0, 7));
    EXPECT_EQ(+Synced(stored).Private.JobHeader.JobPaperId, 501);
}

TEST_F(Merge, SettlesTheFeed)
{
    const struct {
        int InputMask, JobFeed, Feed, FeedInDots, YDpi;
        std::array<int, 4> Merged; // the feed, the header's feed, and its two masks
    } cases[] = {
        {0, 0, 100, 1, 300, {100, 100, 0, 0xEF}},
        {0, 0, 10, 1, 300, {35, 35, 0, 0xEF}},
        {0, 0, 100, 1, 600, {100, 100, 0, 0xEF}}, // the private part was written at 300 dpi
        {0x40, 200, 100, 1, 300, {200, 200, 0, 0xEF}},
        {0x40, 200, 100, 1, 600, {200, 200, 0, 0xEF}},
        {0x10, 50, 100, 1, 300, {591, 50, 0x10, 0xBF}},
        {0, 0, 900, 0, 300, {900, 76, 0, 0xBF}}, // 900 x 2540000 needs more than 32 bits
        {0, 0, 90, 0, 300, {90, 30, 0, 0xBF}},   // 7.62 rounds up, which gives the medium's least feed
        {0, 0, 100, 0, 0, {100, 8, 0, 0xBF}},
        {0, 0, 117, 0, 1, {117, 30, 0, 0xBF}}, // 9.9 mm, and not 2925.3 at 1 dpi
    };
    for (const auto& row : cases) {
        header.InputMask = row.InputMask;
        header.JobFeed = row.JobFeed;
        caller.Private.Feed = row.Feed;
        caller.Private.FeedInDots = row.FeedInDots;
        caller.Public.dmYResolution = static_cast<short>(row.YDpi);
        const PrivateDevMode merged = Merged(caller).Private;
        const JobHeader& out = merged.JobHeader;
        EXPECT_EQ((std::array<int, 4>{merged.Feed, out.JobFeed, out.InputMask, out.OutputMask}), row.Merged)
            << &row - cases;
    }
}

TEST_F(Merge, TakesWhatAnApplicationGivesInTheJobHeader)
{
    header.InputMask = 0x8F;
    header.JobPaperId = 502;
    header.JobLength = 600;
    header.JobCategoryWord = 7;
    header.JobFlags = 0x10C04;
    header.Tape = {0x31, 0x32, 0x81, {}, 500000, 1};
    const DriverDevMode merged = Merged(caller);
    const PrivateDevMode& settings = merged.Private;
    EXPECT_EQ(PaperOf(merged), (std::array{502, 400, 508, 502}));
    EXPECT_EQ(
        std::tuple(+settings.JobHeader.InputMask, +settings.JobHeader.JobCategoryWord, +settings.JobHeader.JobLength),
        std::tuple(0x8F, 7, 600U));
    EXPECT_EQ(std::tie(settings.CutEvery, settings.Mirror, settings.CutAtEnd, settings.TailCut, settings.QualityMode,
                       settings.RotateDegree, settings.InkColor, settings.TwoColorPrint),
              std::tuple(0, 1, 0, 1, 1, 0, 0x32, 0x81));
    EXPECT_EQ(std::tuple(+settings.TapeLength, +settings.JobHeader.Tape.JobTapeLength), std::tuple(295275U, 295275U));

    header.Tape.JobTapeColor = 0x41;
    EXPECT_EQ(+Merged(caller).Private.TapeLength, 500000U);
    model.Block.Resolutions[0] = 0;
    EXPECT_EQ(Merged(caller).Public.dmPrintQuality, 203);
}

TEST_F(Merge, TakesThePriorityFromThePrinterData)
{
    WritePrinterDataDword(printer.Handle(), L"SetMedia", 1);
    EXPECT_EQ(Merged(caller).Private.MediaSizePriority, 1);
}

// What an application is handed for its device mode, of which only the first private bytes are given, through the
// export that it calls without a prompt.
DriverDevMode Handed(const TestPrinter& printer, DriverDevMode given, WORD privateBytes)
{
    given.Public.dmDriverExtra = privateBytes;
    const GuardedBuffer caller(BytesOf(given).first(sizeof given.Public + privateBytes));
    DriverDevMode handed{};
    EXPECT_EQ(DRIVER_ENTRY(printer.Module(), DrvDocumentProperties)(nullptr, printer.Handle(), printer.Name(),
                                                                    &handed.Public, caller.As<DEVMODEW>(),
                                                                    DM_IN_BUFFER | DM_OUT_BUFFER),
              IDOK);
    return handed;
}

TEST(MergeThroughTheDriver, CountsTheFeedAndTheReelAtTheResolutionThatThePrivatePartTells)
{
    const TestPrinter printer(kDesktopModel);
    DriverDevMode stored = printer.DefaultDevMode();
    stored.Private.Feed = 118; // 10 mm at 300 dpi
    stored.Private.TapeLength = 295275;
    printer.Store(stored);

    // The label of 100 mm is 1181 dots at 300 dpi, 2362 at 600 and 591 at 150.
    const struct {
        WORD PrivateBytes;
        std::uint16_t HeaderSize;
        short YDpi;
        std::uint32_t Length;
        std::uint16_t Feed;
        std::uint32_t TapeLength;
        std::pair<int, std::uint32_t> Merged; // the feed and the reel's length
    } cases[] = {
        {0, 30, 0, 1181, 0, 0, {118, 295275}}, // a public part only: the printer's own stay
        {0, 30, 150, 1181, 0, 0, {118, 295275}},
        {0, 30, 600, 1181, 0, 0, {118, 295275}},
        {340, 28, 600, 2362, 236, 590551, {118, 295275}}, // another driver's private part
        {340, 30, 600, 2362, 236, 590551, {118, 295276}}, // 25 m made High: 295275.5 rounds up
        {340, 30, 0, 2362, 236, 590551, {118, 295276}},   // whatever resolution the public part then says
        {340, 30, 203, 2362, 236, 590551, {118, 295276}},
        {340, 30, 600, 1181, 236, 590551, {236, 590551}}, // a public part that disagrees with the private one
        {340, 30, 150, 591, 59, 147637, {59, 147637}},    // Draft, which this model does not print in
        {340, 30, 600, 2362, 40, 590551, {35, 295276}},   // 20 dots at 300 dpi are less than the end margin
        {340, 30, 300, 1181, 118, 295275, {118, 295275}},
        {340, 30, 300, 1181, 60000, 4000000000, {1500, 779527}}, // more than 127 mm and 66 m
        {300, 30, 600, 2362, 236, 590551, {118, 295275}},        // the reel's length lies beyond the caller's bytes
    };
    for (const auto& row : cases) {
        DriverDevMode caller = stored;
        caller.Public.dmYResolution = row.YDpi;
        caller.Private.JobHeader.HeaderSize = row.HeaderSize;
        caller.Private.Length = row.Length;
        caller.Private.Feed = row.Feed;
        caller.Private.TapeLength = row.TapeLength;
        const PrivateDevMode merged = Handed(printer, caller, row.PrivateBytes).Private;
        const JobHeader& header = merged.JobHeader;
        EXPECT_EQ(std::pair(+merged.Feed, +merged.TapeLength), row.Merged) << &row - cases;
        EXPECT_EQ(std::tuple(+header.JobFeed, +header.Tape.JobTapeLength, +header.JobLength),
                  std::tuple(+merged.Feed, +merged.TapeLength, +merged.Length))
            << "the header agrees, " << &row - cases;
    }
}

TEST(MergeThroughTheDriver, KeepsTheFeedAndTheReelWhateverResolutionAnApplicationWrites)
{
    // 10 mm and 25 m on an endless medium of each model, in dots at its resolution.
    const struct {
        const wchar_t* Model;
        short PaperSize;
        std::uint16_t Feed;
        std::uint32_t Reel;
    } models[] = {
        {kDesktopModel, 501, 118, 295275},
        {kShippingModel, 522, 80, 199803},
        {kTapeModel, 542, 142, 354330},
        {kReelModel, 561, 118, 295275},
    };
    const short applicationDpis[] = {0, 1, 72, 150, 203, 600, -4};
    for (const auto& model : models) {
        const TestPrinter printer(model.Model);
        DriverDevMode given = printer.DefaultDevMode();
        given.Public.dmPaperSize = model.PaperSize;
        given.Private.Feed = model.Feed;
        given.Private.TapeLength = model.Reel;
        const DriverDevMode start = Handed(printer, given, sizeof given.Private);
        for (const short dpi : applicationDpis) {
            DriverDevMode merged = start;
            for (int round = 0; round < 10; ++round) {
                merged.Public.dmPrintQuality = merged.Public.dmYResolution = dpi;
                merged = Handed(printer, merged, sizeof merged.Private);
            }
            const PrivateDevMode& settings = merged.Private;
            const JobTapeBlock& tape = settings.JobHeader.Tape;
            EXPECT_EQ(std::tuple(+settings.Feed, +settings.TapeLength, +settings.JobHeader.JobFeed, +tape.JobTapeLength,
                                 +tape.JobTapeLengthLimit),
                      std::tuple(model.Feed, model.Reel, model.Feed, model.Reel, 779527U))
                << static_cast<const wchar_t*>(model.Model) << " at " << dpi;
        }
    }
}

TEST(MergeThroughTheDriver, FeedsAMediumOfFixedSizeByItsEndMargin)
{
    const struct {
        const wchar_t* Model;
        short PaperSize;
        std::uint16_t Feed, Merged;
    } cases[] = {
        {kDesktopModel, 504, 118, 35}, // the 10 mm that the user typed for the roll
        {kDesktopModel, 502, 118, 118},
        {kDesktopModel, 317, 118, 118}, // a label format takes the feed of the job, as
                                        // its tickets do
        {kShippingModel, 524, 80, 24},
        {kTapeModel, 547, 142, 43},
        {kTapeModel, 547, 30, 43},
    };
    for (const auto& row : cases) {
        const TestPrinter printer(row.Model);
        printer.SetLabelFormats({MakeLabelFormat("A", 504, 5000)});
        DriverDevMode caller = printer.DefaultDevMode();
        caller.Public.dmPaperSize = row.PaperSize;
        caller.Private.Feed = row.Feed;
        const PrivateDevMode merged = Handed(printer, caller, sizeof caller.Private).Private;
        EXPECT_EQ(std::pair(+merged.Feed, +merged.JobHeader.JobFeed), std::pair(+row.Merged, +row.Merged))
            << &row - cases;
    }
}

TEST(MergeThroughTheDriver, KeepsAReelAtADoubledResolution)
{
    // A data file keeps a reel model at 300 dpi, but another companion module can give it more.
    const TestPrinter printer(kReelModel);
    RawModel raw(printer);
    raw.Block.Resolutions[0] = raw.Block.Resolutions[1] = 600;
    raw.Publish();
    DriverDevMode caller = printer.DefaultDevMode();
    // Written at 600 dpi: the label of 200 mm, a reel of 25 m and a feed of 10 mm.
    caller.Private.Length = 4724;
    caller.Private.TapeLength = 590550;
    caller.Public.dmPrintQuality = caller.Public.dmYResolution = 300;
    caller.Private.Feed = 236;
    const DriverDevMode merged = Handed(printer, caller, sizeof caller.Private);
    EXPECT_EQ(merged.Public.dmYResolution, 600);
    EXPECT_EQ(
        std::tuple(+merged.Private.TapeLength, +merged.Private.JobHeader.Tape.JobTapeLength, +merged.Private.Feed),
        std::tuple(590550U, 590550U, 236));
}

TEST(MergeThroughTheDriver, LetsTheMediumAndTheHeaderFollowTheMergedPaper)
{
    constexpr DWORD kCustomSize = DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    // A device mode of a paper, handed back with only some fields flagged, and a size of its own where one is given;
    // or another driver's device mode of that paper.
    const struct {
        const wchar_t* Model;
        short PaperSize;
        DWORD Fields;
        short Width, Length;
        bool Foreign;
        // The paper, its length and the label's, the medium's index and split count, and the header's paper, split
        // count and length.
        std::array<int, 8> Merged;
    } cases[] = {
        {kDesktopModel, 504, DM_ORIENTATION, 0, 0, false, {501, 1000, 1000, 0, 0, 501, 1, 1181}},
        {kTapeModel, 545, DM_PRINTQUALITY | DM_YRESOLUTION, 0, 0, false, {542, 700, 700, 1, 0, 542, 1, 992}},
        {kShippingModel, 465, DM_PAPERLENGTH, 0, 626, false, {465, 1500, 1500, 1, 0, 465, 1, 1199}},
        // wider than every medium: the first one stands in, in the full width that the adjustment asks for
        {kShippingModel, 256, kCustomSize, 2090, 857, false, {256, 1500, 1500, 1, 0, 465, 1, 1199}},
        // wider than every medium, and of the die-cut label's size on the widest one
        {kDesktopModel, 256, kCustomSize, 800, 1000, false, {256, 1000, 1000, 4, 0, 505, 1, 1181}},
        // a width that is not flagged: the first medium
        {kTapeModel, 256, DM_PAPERSIZE | DM_PAPERLENGTH, 609, 500, false, {256, 500, 500, 0, 0, 541, 1, 709}},
        {kDesktopModel, 504, DM_PAPERSIZE, 0, 0, true, {504, 890, 890, 3, 0, 504, 1, 1051}},
    };
    for (const auto& row : cases) {
        const TestPrinter printer(row.Model);
        const auto withSize = [&](DriverDevMode mode) {
            if (row.Width != 0)
                mode.Public.dmPaperWidth = row.Width;
            if (row.Length != 0)
                mode.Public.dmPaperLength = row.Length;
            return mode;
        };
        DriverDevMode given = printer.DefaultDevMode();
        given.Public.dmPaperSize = row.PaperSize;
        given = withSize(Handed(printer, withSize(given), sizeof given.Private));
        given.Public.dmFields = row.Fields;
        if (row.Foreign)
            given.Private.JobHeader.HeaderSize = 28;
        const DriverDevMode merged = Handed(printer, given, sizeof given.Private);
        const PrivateDevMode& settings = merged.Private;
        const JobHeader& header = settings.JobHeader;
        EXPECT_EQ((std::array<int, 8>{merged.Public.dmPaperSize, merged.Public.dmPaperLength,
                                      static_cast<int>(settings.LabelLength), settings.MediaIndex, settings.SplitCount,
                                      header.JobPaperId, header.JobSplitCount, static_cast<int>(header.JobLength)}),
                  row.Merged)
            << &row - cases;
        EXPECT_TRUE(std::ranges::equal(BytesOf(Handed(printer, merged, sizeof merged.Private)), BytesOf(merged)))
            << "a second merge changes nothing, " << &row - cases;
    }
}

TEST(MergeThroughTheDriver, KeepsTheSettingsFromBeforeCropPrintingThatThePaperSwitchesOn)
{
    const TestPrinter printer(kShippingModel);
    const DriverDevMode defaults = printer.DefaultDevMode();
    const auto saved = [](const PrivateDevMode& settings) {
        const CropSavedSettings& kept = settings.CropSave;
        return std::array<int, 8>{static_cast<int>(settings.CropPrint),
                                  kept.PaperSize,
                                  kept.Mirror,
                                  kept.CutRearBlank,
                                  static_cast<int>(kept.Halftone),
                                  kept.RotateDegree,
                                  static_cast<int>(kept.LabelLength),
                                  kept.Feed};
    };
    DriverDevMode caller = defaults;
    caller.Public.dmPaperSize = 472;
    caller.Private.Mirror = 1;
    // The printer's settings, from which the application's paper switched crop printing on.
    const std::array<int, 8> printers{2, 465, 0, 0, 3, 180, 1500, 24};
    EXPECT_EQ(saved(Handed(printer, caller, 0).Private), printers) << "a public part only";
    EXPECT_EQ(saved(Handed(printer, caller, sizeof caller.Private).Private), printers);

    // Crop printing that was on already keeps what it saved.
    caller.Private.CropPrint = CropMode::OnShipping;
    caller.Private.CropSave = {522, 1, 1, HalftoneMethod::Dither, 0, 600, 30};
    EXPECT_EQ(saved(Handed(printer, caller, sizeof caller.Private).Private),
              (std::array<int, 8>{3, 522, 1, 1, 0, 0, 600, 30}));
}

class MergeOnTape : public Merge {
protected:
    MergeOnTape() : Merge(kTapeModel) {}
};

TEST_F(MergeOnTape, PrintsWideSignsAsStripsOfTheWidestTape)
{
    const DriverDevMode sign = Merged(Custom(700, 2000));
    EXPECT_EQ(PaperOf(sign), (std::array{256, 960, 2000, 541}));
    EXPECT_EQ(std::pair(+sign.Private.SplitCount, +sign.Private.JobHeader.JobSplitCount), std::pair(2, 3));

    header.InputMask = 0x21;
    header.JobPaperId = 541;
    header.JobSplitCount = 2;
    EXPECT_EQ(PaperOf(Merged(caller)), (std::array{544, 640, 700, 541}));

    ++model.Table[4].Width.PrintableDots;
    EXPECT_EQ(Merged(Custom(700, 2000)).Public.dmPaperWidth, 1280);
}

TEST_F(MergeOnTape, SyncWritesTheHeaderFromTheSettingsAlone)
{
    caller.Public.dmPaperSize = 546;
    header.InputMask = 0xFF;
    caller.Private.LabelLength = 2540;
    caller.Private.Feed = 40;
    caller.Private.Mirror = 1;
    caller.Private.InkColor = 0x12;
    const JobHeader synced = Synced(caller).Private.JobHeader;
    EXPECT_EQ(
        std::tuple(+synced.InputMask, +synced.OutputMask, +synced.JobPaperId, +synced.JobSplitCount, +synced.JobFeed),
        std::tuple(0, 0xEF, 541, 4, 40));
    EXPECT_EQ(std::tuple(+synced.JobLength, +synced.JobFlags, synced.Tape.JobInkColor),
              std::tuple(3600U, 0x100004U, 0x12));
}

class MergeOnShipping : public Merge {
protected:
    MergeOnShipping() : Merge(kShippingModel) {}
};

TEST_F(MergeOnShipping, SwitchesCropPrintingOnWithItsPaper)
{
    caller.Public.dmPaperSize = 472;
    caller.Private.Mirror = caller.Private.CutRearBlank = 1;
    const auto crop = [&](CropMode mode) {
        caller.Private.CropPrint = mode;
        const PrivateDevMode merged = Merged(caller).Private;
        // The printing side takes the mirror from the header.
        return std::array{static_cast<int>(merged.CropPrint), +merged.Mirror,
                          static_cast<int>(merged.JobHeader.JobFlags & JobFlag::kMirror), +merged.CutRearBlank,
                          static_cast<int>(merged.Halftone)};
    };
    EXPECT_EQ(crop(CropMode::OffProduct), (std::array{2, 0, 0, 0, 1}));
    EXPECT_EQ(crop(CropMode::OnShipping), (std::array{3, 1, 4, 1, 3}));
}

TEST_F(MergeOnShipping, PutsACustomPageOnTheFourInchVariantThatTheAdjustmentAsksFor)
{
    const struct {
        std::uint8_t Adjust4Inch;
        DWORD Fields;
        int MediaIndex;
        std::array<int, 4> Paper;
    } cases[] = {
        {1, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH, 3, {256, 1020, 1000, 466}}, // the full-width roll
        {0, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH, 2, {256, 1020, 1000, 522}}, // the ordinary one
        {1, DM_PAPERSIZE, 1, {256, 1020, 1500, 465}}, // no size: the widest medium, a label, at its full width
    };
    for (const auto& [adjust, fields, mediaIndex, paper] : cases) {
        caller = CustomPage(846, 1000);
        caller.Private.Adjust4Inch = adjust;
        caller.Public.dmFields = fields;
        const DriverDevMode merged = Merged(caller);
        EXPECT_EQ(PaperOf(merged), paper) << fields;
        EXPECT_EQ(+merged.Private.MediaIndex, mediaIndex) << fields;
        EXPECT_TRUE(std::ranges::equal(BytesOf(Merged(merged)), BytesOf(merged))) << fields;
    }
}

TEST_F(MergeOnShipping, PutsACustomPageOnThePageForCropPrintingOnlyWhileCropPrintingIsOn)
{
    // A page of its size; without crop printing the first medium, in the full width that the adjustment asks for,
    // stands in.
    const struct {
        CropMode Crop;
        std::array<int, 4> Paper;
    } cases[] = {{CropMode::OffProduct, {256, 1020, 1500, 465}}, {CropMode::OnProduct, {256, 2100, 2970, 472}}};
    for (const auto& [crop, paper] : cases) {
        caller = CustomPage(2100, 2970);
        caller.Private.CropPrint = crop;
        const DriverDevMode merged = Merged(caller);
        EXPECT_EQ(PaperOf(merged), paper) << static_cast<int>(crop);
        EXPECT_EQ(merged.Private.CropPrint, crop);
        EXPECT_TRUE(std::ranges::equal(BytesOf(Merged(merged)), BytesOf(merged))) << static_cast<int>(crop);
    }
}

TEST_F(MergeOnShipping, NamesTheMediumThatHoldsACustomPageInTheHeaderWhateverTheUserStored)
{
    DriverDevMode stored = defaults;
    stored.Public.dmPaperSize = 523;
    stored.Public.dmPaperWidth = 760;
    stored.Private.MediaIndex = 4;
    printer.Store(stored);
    // A size that is not flagged: the first medium, in the full width that the adjustment asks for.
    caller = CustomPage(846, 1000);
    caller.Public.dmFields = DM_PAPERSIZE;
    const DriverDevMode merged = Merged(caller);
    EXPECT_EQ(PaperOf(merged), (std::array{256, 1020, 1500, 465}));
    EXPECT_EQ(std::pair(+merged.Private.MediaIndex, +merged.Private.JobHeader.JobLength), std::pair(1, 1199U));
    EXPECT_TRUE(std::ranges::equal(BytesOf(Merged(merged)), BytesOf(merged)));
}

} // namespace
