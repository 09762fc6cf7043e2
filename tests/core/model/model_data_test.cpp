/*
 * Puts hand-made model blocks and media records behind a printer and checks what the driver
 * derives from them, from corrected sizes to the default paper. A test edits raw, publishes it and
 * only then builds the objects that read it. Query and Features publish by themselves, so a test
 * can edit and ask again. The MediaLimits test works on a bare record instead, and the last test
 * on a sample model's own data.
 */
#include "core/model/media_limits.h"
#include "core/model/model_capabilities.h"
#include "core/model/model_data.h"
#include "tests/support/raw_model.h"

#include <functional>
#include <set>

namespace {

class ModelData : public testing::Test {
protected:
    std::optional<ModelContext> Query() const
    {
        raw.Publish();
        return CreateModelContext(spooler);
    }

    std::set<int> Features() const
    {
        raw.Publish();
        const ModelInfo info(spooler, MakeLanguageService(paths));
        ModelCapabilities capabilities(paths, info);
        capabilities.Build();
        std::set<int> features;
        for (int feature = 0; feature < 50; ++feature) {
            if (capabilities.IsSupported(static_cast<Feature>(feature)))
                features.insert(feature);
        }
        return features;
    }

    // Members are constructed in this order, and each one after the printer is built from one
    // declared above it.
    TestPrinter printer{kReelModel};
    RawModel raw{printer};
    SpoolerPrinter spooler{printer.Handle()};
    SetupPaths paths{spooler};
};

TEST_F(ModelData, AppliesTheRecordsCorrections)
{
    for (MediaRecord& record : raw.Records) {
        record.Width = {170, 150, 200, 180};
        record.SideMarginDots = 10;
        record.EndMarginDots = 35;
        record.HeadStartDots = 3;
        record.HeadEndDots = 40;
    }
    // A positive width correction counts on both sides: 200 + 2 * 2 gives 204 dots, 170 tenths
    // become 173, and the side margin grows from 10 to 12.
    raw.Records[0].WidthCorrectionDots = 2;
    raw.Records[0].LengthCorrectionDots = 4;
    raw.Records[1].WidthCorrectionDots = -5;
    raw.Records[1].Length = {300, 280, 354, 330};
    raw.Records[1].LengthCorrectionDots = 4;
    raw.Records[2].WidthCorrectionDots = -3;
    raw.Records[3].Width.Dots = 0;
    raw.Records[3].WidthCorrectionDots = 2;
    const MediaRecords records = Query().value().Records;

    EXPECT_EQ(std::tie(records[0].Width.Dots, records[0].Width.TenthMm, records[0].SideMarginDots),
              std::tuple(204, 173, 12));
    // A length of 0 stays 0, while the end margin still takes the correction: 35 + 4 = 39.
    EXPECT_EQ(std::tie(records[0].Length.Dots, records[0].Length.TenthMm, records[0].EndMarginDots),
              std::tuple(0, 0, 39));
    // The correction of -5 first uses up the 3 dots of head start; the other -2 remain as the
    // correction.
    EXPECT_EQ(std::tie(records[1].HeadStartDots, records[1].HeadEndDots, records[1].WidthCorrectionDots),
              std::tuple(0, 420, -2));
    EXPECT_EQ(std::tie(records[1].Length.Dots, records[1].Length.TenthMm), std::tuple(362, 307));
    // Here -3 matches the head start exactly: it drops to 0, the head end moves from 40 to 43 and
    // nothing is left over.
    EXPECT_EQ(std::tie(records[2].HeadStartDots, records[2].HeadEndDots, records[2].WidthCorrectionDots),
              std::tuple(0, 43, 0));
    // A width of 0 dots gains the 4 dots, but its 170 tenths stay.
    EXPECT_EQ(std::tie(records[3].Width.Dots, records[3].Width.TenthMm), std::tuple(4, 170));
}

TEST_F(ModelData, TableSwapsSizesAndSortsTapesIntoTheirCategory)
{
    raw.Block.ModelId = '3';
    raw.Records[0].Flags = 0x2;
    raw.Records[0].Length.TenthMm = 900;
    raw.Records[1].Kind = MediaKind::CutTape;
    const MediaTable table = Query().value().Table;
    EXPECT_EQ(std::tie(table[0].Width.TenthMm, table[0].Length.TenthMm, table[0].Orientation), std::tuple(900, 480, 2));
    EXPECT_EQ(std::tie(table[0].TapeCategory, table[1].TapeCategory, table[1].SubCategory), std::tuple(0, 1, 2));

    // The same cut tape falls into category 1 for model '3' and into 0 for model '4'.
    raw.Block.ModelId = '4';
    EXPECT_EQ(Query().value().Table[1].TapeCategory, 0);
}

TEST_F(ModelData, IsRefusedWhenTheCompanionsAnswersDoNotAddUp)
{
    const std::function<void(RawAnswers&)> faults[] = {
        [](RawAnswers& a) { a.Block.ModelId = 0x12FF; },   [](RawAnswers& a) { a.Block.DefaultXIndex = 10; },
        [](RawAnswers& a) { a.Block.DefaultYIndex = -1; }, [](RawAnswers& a) { a.RecordCount = 5; },
        [](RawAnswers& a) { a.RecordCount = 0; },          [](RawAnswers& a) { a.NeededBytes = 4 * 272 - 1; },
        [](RawAnswers& a) { a.NeededBytes = 0xFFFFFFFF; },
    };
    const RawAnswers sound = raw;
    // Without this, a refusal below might have some other cause than the fault.
    ASSERT_TRUE(Query());
    for (const auto& fault : faults) {
        // Puts the good answers back before breaking one of them, so the faults never add up.
        fault(static_cast<RawAnswers&>(raw) = sound);
        EXPECT_FALSE(Query()) << &fault - faults;
    }
}

TEST_F(ModelData, NamesEndWithTheirFields)
{
    // Fills the fields to the last character, leaving no terminator, so the reader has to stop at
    // the field's length. The device name ends at 31 because dmDeviceName holds 32 characters with
    // its terminator.
    std::ranges::fill(raw.Block.ModelName, L'm');
    std::ranges::fill(raw.Records[0].Name, L'n');
    std::ranges::fill(raw.Records[0].DisplayName, L'd');
    raw.Publish();
    const ModelInfo info(spooler, MakeLanguageService(paths));
    const MediaList media(paths, info);
    EXPECT_EQ(media.Entries()[0].Name, std::wstring(32, L'n'));
    EXPECT_EQ(media.Entries()[0].DisplayName, std::wstring(64, L'd'));
    EXPECT_EQ(printer.DefaultDevMode().Public.dmDeviceName, std::wstring(31, L'm'));
}

TEST_F(ModelData, FeaturesFollowTheWordsTheResolutionsAndTheTools)
{
    // Two rows set alternating bits of word A, 0x2AAA00 the odd ones from 9 to 21 and 0x555400 the
    // even ones from 10 to 22, so a mix-up of neighbouring bits would show. Feature 26 is there
    // with no bit set, yet missing in the 0x10C row, which has 28.
    const struct {
        std::uint32_t A, B, C;
        std::set<int> Features;
    } cases[] = {
        {0, 0, 0, {26}},
        {0x20000, 0x10, 0x4, {1, 26, 34}},
        {0x1FF, 0x30, 0x8, {0, 1, 2, 3, 4, 5, 6, 7, 9, 26, 33, 35}},
        {0x2AAA00, 0x104, 0, {1, 8, 26, 29, 31, 32, 36, 38, 40, 46, 48}},
        {0x555400, 0x10C, 0, {10, 28, 29, 31, 32, 37, 39, 41, 44, 47, 49}},
        {0, 0xF02, 0, {18, 26, 27, 30, 42, 43}},
    };
    std::ranges::fill(raw.Block.Resolutions, 0);
    for (const auto& [a, b, c, features] : cases) {
        raw.Block.CapabilityWordA = a;
        raw.Block.CapabilityWordB = b;
        raw.Block.CapabilityWordC = c;
        EXPECT_EQ(Features(), features) << std::hex << a << ' ' << b;
    }

    // Words A and C are still 0 from the last row, so what joins 26 here comes from the
    // resolutions and the status monitor.
    raw.Block.CapabilityWordB = 0;
    std::ranges::copy(std::array{300, 600, 0, 0, 203, 406, 360, 180}, raw.Block.Resolutions);
    printer.SetSetupValue(L"StatusMonitorExeName_64", L"monitor.exe");
    EXPECT_EQ(Features(), (std::set{14, 20, 23, 26}));
}

TEST_F(ModelData, DefaultResolutionIndexesCountSingleValues)
{
    // The values are pairs of X and Y, but the indexes count single numbers: 2 is 300 and 3 is
    // 360.
    std::ranges::copy(std::array{180, 180, 300, 360}, raw.Block.Resolutions);
    raw.Block.DefaultXIndex = 2;
    raw.Block.DefaultYIndex = 3;
    raw.Publish();
    const ModelInfo info(spooler, MakeLanguageService(paths));
    ModelCapabilities capabilities(paths, info);
    capabilities.Build();
    EXPECT_EQ(std::tuple(info.DefaultXResolution(), info.DefaultYResolution()), std::tuple(300, 360));
    EXPECT_EQ(capabilities.ValueOf(Feature::DefaultXResolution), 300);
    EXPECT_EQ(capabilities.ValueOf(static_cast<Feature>(11)), 0);
}

TEST_F(ModelData, MediaListOffersTheAdjusted4InchMediaWhereTheModelAsksForThem)
{
    raw.Records[1].Flags = 0x20000;
    raw.Records[2].Flags = 0x40000;
    const std::pair<std::uint32_t, std::vector<std::uint32_t>> cases[] = {{0x80000, {561, 562, 563, 459}},
                                                                          {0, {561, 563, 459}}};
    for (const auto& [wordA, ids] : cases) {
        raw.Block.CapabilityWordA = wordA;
        raw.Publish();
        const ModelInfo info(spooler, MakeLanguageService(paths));
        const MediaList media(paths, info);
        std::vector<std::uint32_t> listed;
        for (const MediaEntry& entry : media.Entries())
            listed.push_back(entry.MediaId);
        EXPECT_EQ(listed, ids) << wordA;
    }
}

TEST_F(ModelData, DefaultPaperFollowsTheLanguageOfTheFileThatTheSetupNames)
{
    const std::wstring chinese = WriteChineseResourceModule();
    // Paper 563 needs both the Chinese resource file and bit 0x100. Without the bit, or with
    // either of the other files, the default stays 561.
    const std::tuple<const wchar_t*, std::uint32_t, int> cases[] = {{chinese.c_str(), 0x100, 563},
                                                                    {chinese.c_str(), 0, 561},
                                                                    {L"CVL71Dr.dll", 0x180, 561},
                                                                    {L"none.dll", 0x180, 561}};
    raw.Block.EastAsianPaperId = 563;
    for (const auto& [file, wordC, paper] : cases) {
        raw.Block.CapabilityWordC = wordC;
        raw.Publish();
        printer.SetSetupValue(L"ResourceDllName", file);
        EXPECT_EQ(printer.DefaultDevMode().Public.dmPaperSize, paper) << file;
    }
}

TEST(MediaLimits, ComeFromTheRecordOrAreTheGeneralOnes)
{
    MediaRecord record{};
    record.Kind = MediaKind::Roll;
    record.LengthBoundDots = 600;
    EXPECT_EQ(GetMinLengthHundredthInch(record), 25);
    EXPECT_EQ(GetMaxLengthHundredthInch(record), 11811);
    // 600 dots at 300 dpi are 2 inches, or 508 tenths of a millimetre. A resolution of 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(GetLengthBoundTenthMm(record, 300), 508);
    EXPECT_EQ(GetLengthBoundHundredthInch(record, 300), 200);
    EXPECT_EQ(GetLengthBoundTenthMm(record, 0), 0);

    record.LengthBoundDots = 9000; // times 254000, more than 32 bits hold
    record.MinLengthTenthMm = 127;
    EXPECT_EQ(GetLengthBoundTenthMm(record, 720), 3175);
    EXPECT_EQ(GetMinLengthHundredthInch(record), 50);
    // For these kinds the record's bound does not count: 9000 dots would be 30 inches, but 5
    // inches come back.
    for (const int kind : {11, 0xCB, 19}) {
        record.Kind = static_cast<MediaKind>(kind);
        EXPECT_EQ(GetLengthBoundTenthMm(record, 300), 1270);
        EXPECT_EQ(GetLengthBoundHundredthInch(record, 300), 500);
    }
}

TEST(MediaListsInGermany, LeaveOutTheAdjustedMediaAndBaseTheirFormatsOnTheTwins)
{
    const TestPrinter printer(kShippingModel);
    // Lost names no medium of the model and is dropped, but still uses up a number: Full gets 317
    // and Bin 319. The sizes lose their last digit, so 5009 becomes 500 and the margin 151 becomes
    // 15, which leaves 500 - 2 * 15 = 470 printable.
    printer.SetLabelFormats(
        {MakeLabelFormat("Full", 466, 9000), MakeLabelFormat("Lost", 1, 9000), MakeLabelFormat("Bin", 523, 5009, 151)});
    const SpoolerPrinter spooler(printer.Handle());
    const SetupPaths paths(spooler);
    const ModelInfo info(spooler, MakeLanguageService(paths));
    ModelCapabilities capabilities(paths, info);
    capabilities.Build();
    const MediaList& media = *capabilities.AllMedia();

    EXPECT_EQ(capabilities.BuiltInMedia()->MediaCount(), 7);
    ASSERT_EQ(media.MediaCount(), 9);
    const MediaEntry& full = media.Entries()[7];
    EXPECT_EQ(std::tie(full.MediaId, full.WidthTenthMm, full.SideMarginTenthMm, full.LengthTenthMm),
              std::tuple(317U, 1020U, 15U, 900U));
    const MediaEntry& format = media.Entries().back();
    EXPECT_EQ(format.Name, L"Bin");
    EXPECT_EQ(std::tie(format.MediaId, format.WidthTenthMm, format.SideMarginTenthMm), std::tuple(319U, 760U, 15U));
    EXPECT_EQ(std::tie(format.LengthTenthMm, format.EndMarginTenthMm, format.PrintableLengthTenthMm),
              std::tuple(500U, 15U, 470U));

    // A size may be off by 50 microns: 49950 still matches the 50 mm label, 49949 falls to another
    // medium, and a width 51 short of 102000 matches none.
    EXPECT_EQ(media.FindMediaBySize(102000, 49950)->MediaId, 524U);
    EXPECT_EQ(media.FindMediaBySize(102000, 49949)->MediaId, 522U);
    EXPECT_FALSE(media.FindMediaBySize(101949, 50000));
    EXPECT_FALSE(IsMediaShown(472));
    EXPECT_TRUE(IsMediaShown(295));
}

} // namespace
