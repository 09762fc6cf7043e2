/*
 * Builds default device modes from a model, a defaults file, label formats and a locale, and
 * compares them with literal bytes and fields. A test prepares a TestPrinter and then calls
 * DefaultDevMode, so keys and files must be written before the call that they are to affect. Tests
 * with a local printer pile up keys from case to case, while the DefaultSettings fixture starts
 * each set of keys without a defaults file. The last test goes the other way and saves a device
 * mode to that file.
 */
#include "core/base/bytes.h"
#include "core/devmode/default_settings.h"
#include "core/devmode/merge.h"
#include "tests/support/raw_model.h"

#include <cstring>

namespace {

TEST(DefaultDevMode, HasEveryByteWhereThePrintingSideExpectsIt)
{
    // Offsets count from the start of the private part, which follows the 220 public bytes. The
    // 1181 is a length in dots, 100 mm at 300 dpi (1000 * 300 / 254 = 1181.1), and the 1000 at
    // offset 239 is the same length in tenths of a millimetre.
    const struct {
        std::size_t Offset, Size;
        std::uint32_t Value;
    } fields[] = {
        // the job header
        {0, 2, 30},
        {4, 2, 0x6F},
        {6, 2, 501},
        {10, 2, 35},
        {12, 2, 1},
        {16, 2, 30},
        {18, 4, 1181},
        {22, 4, 0x100001},
        {26, 4, 0x4E58514B},
        {38, 4, 295275},
        {42, 4, 779527},
        // the tag, the flags and the colour adjustment
        {46, 4, 0x56495250},
        {50, 4, 0x30A0},
        {134, 2, 24},
        {140, 2, 10000},
        {142, 2, 10000},
        {144, 2, 10000},
        {148, 2, 10000},
        // the settings
        {232, 1, 3},
        {235, 4, 1181},
        {239, 4, 1000},
        {257, 1, 1},
        {270, 1, 1},
        {271, 2, 35},
        {277, 1, 1},
        {279, 1, 1},
        {280, 1, 1},
        {281, 4, 1},
        {286, 1, 1},
        {301, 1, 180},
        {303, 4, 295275},
        {307, 4, 779527},
        {320, 2, 422},
    };
    std::array<std::uint8_t, 340> expected{};
    // Copies the low bytes of each value, which relies on little-endian order: 501 is 0x1F5 and
    // becomes F5 01. Bytes that no row names stay zero and are compared too, so a stray value in a
    // gap fails the test.
    for (const auto& [offset, size, value] : fields)
        std::memcpy(&expected[offset], &value, size);

    const DriverDevMode devMode = TestPrinter(kDesktopModel).DefaultDevMode();
    for (std::size_t offset = 0; offset < expected.size(); ++offset)
        EXPECT_EQ(static_cast<int>(BytesOf(devMode)[220 + offset]), expected[offset]) << "at offset " << offset;

    const DEVMODEW& mode = devMode.Public;
    EXPECT_STREQ(mode.dmDeviceName, L"Corvane LP-230");
    EXPECT_EQ(std::tie(mode.dmSpecVersion, mode.dmDriverVersion, mode.dmSize, mode.dmDriverExtra, mode.dmFields),
              std::tuple(0x401, 0x500, 220, 340, 0x1650FU));
    EXPECT_EQ(std::tie(mode.dmOrientation, mode.dmPaperSize, mode.dmPaperWidth, mode.dmPaperLength, mode.dmScale),
              std::tuple(1, 501, 580, 1000, 100));
    EXPECT_EQ(
        std::tie(mode.dmCopies, mode.dmPrintQuality, mode.dmYResolution, mode.dmColor, mode.dmDuplex, mode.dmTTOption),
        std::tuple(1, 300, 300, 1, 1, 3));
}

// The paper, its index, the adjustment and the unit.
auto FourInchSettings(const DriverDevMode& mode)
{
    // The unary plus hands over a promoted copy instead of a reference to a field of the private
    // part, where values can lie at unaligned offsets.
    return std::tuple(mode.Public.dmPaperSize, +mode.Private.MediaIndex, mode.Private.Adjust4Inch,
                      static_cast<int>(mode.Private.Unit));
}

TEST(DefaultDevMode, TakesTheAdjustedMediumUnlessTheFileSaysOtherwise)
{
    const TestPrinter printer(kShippingModel);
    EXPECT_EQ(FourInchSettings(printer.DefaultDevMode()), std::tuple(465, 1, 1, 1));
    EXPECT_EQ(+printer.DefaultDevMode().Private.Feed, 24);
    // With the adjustment off, the paper moves from 465 at index 1 to 521 at index 0.
    printer.SetDefaultSetting(L"Adjust4Inch", 0);
    EXPECT_EQ(FourInchSettings(printer.DefaultDevMode()), std::tuple(521, 0, 0, 1));
}

TEST(DefaultDevMode, KeepsAPresetPaperThatNamesNoMedium)
{
    const TestPrinter printer(kShippingModel);
    printer.SetLabelFormats({MakeLabelFormat("A", 523, 5000), MakeLabelFormat("B", 524, 5000)});
    const SpoolerPrinter spooler(printer.Handle());
    const ModelContext model = CreateModelContext(spooler).value();
    const LabelFormats labels = ReadLabelFormatsFiltered(std::nullopt, spooler);
    const struct {
        int PaperSize;
        std::array<int, 5> Paper; // the paper, label format and medium, then the paper and format after a merge
    } cases[] = {
        {318, {318, 2, 5, 318, 2}}, // the carton labels of format B
        {256, {256, 0, 1, 256, 0}},
        {522, {466, 0, 3, 466, 0}}, // the full 4 inches of the roll
    };
    // Merging a default into a copy of itself must leave paper and format alone, or the builder
    // and the merge would disagree. For 522 the builder already picks 466, since the adjustment is
    // on by default for this model, and the merge then keeps 466.
    for (const auto& [paperSize, paper] : cases) {
        printer.SetDefaultSetting(L"PaperSize", paperSize);
        const DriverDevMode defaults = printer.DefaultDevMode();
        DriverDevMode merged = defaults;
        EXPECT_TRUE(MergeDevMode(merged, &defaults.Public, {spooler, model, labels, defaults.Public.dmPaperSize}));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array<int, 5>{defaults.Public.dmPaperSize, defaults.Private.LabelFormatIndex,
                                      defaults.Private.MediaIndex, merged.Public.dmPaperSize,
                                      merged.Private.LabelFormatIndex}),
                  paper)
            << paperSize;
    }
}

TEST(DefaultDevModeInGermany, IsMetricAndNeverAdjusted)
{
    const TestPrinter printer(kShippingModel);
    EXPECT_EQ(FourInchSettings(printer.DefaultDevMode()), std::tuple(521, 0, 0, 0));
    // The file asks for the adjustment and for the adjusted paper, yet neither survives in this
    // locale: 466 turns into 522 at index 2, the reverse of the step from 522 to 466 elsewhere.
    printer.SetDefaultSetting(L"Adjust4Inch", 1);
    printer.SetDefaultSetting(L"PaperSize", 466);
    EXPECT_EQ(FourInchSettings(printer.DefaultDevMode()), std::tuple(522, 2, 0, 0));
}

TEST(DefaultDevMode, TakesTheLengthOfMediaThatAreCutToSize)
{
    const TestPrinter printer(kDesktopModel);
    RawModel raw(printer);
    raw.Records[0].Length = {300, 280, 354, 331};
    // Model kind and record kind decide together: record kind 2 keeps the length of 1000 on model
    // '0' but takes the record's 300 on model '1'. The feed changes along with the length, from 35
    // to 12.
    const struct {
        char ModelKind;
        int RecordKind, Length, Feed;
    } cases[] = {{'0', 2, 1000, 35}, {'0', 5, 300, 12}, {'4', 8, 300, 12}, {'4', 11, 300, 12}, {'1', 2, 300, 12}};
    for (const auto& [modelKind, recordKind, length, feed] : cases) {
        raw.Block.ModelId = modelKind;
        raw.Records[0].Kind = static_cast<MediaKind>(recordKind);
        // Publishing has to follow both edits and precede DefaultDevMode, so that each row is
        // built from its own pair of kinds.
        raw.Publish();
        const DriverDevMode devMode = printer.DefaultDevMode();
        EXPECT_EQ(std::pair(+devMode.Public.dmPaperLength, +devMode.Private.Feed), std::pair(length, feed))
            << recordKind;
    }
}

// The paper, mirror, rear blank, halftone, rotation, length and feed that switching crop printing off brings back.
std::array<int, 7> CropSaved(const PrivateDevMode& settings)
{
    // The casts are needed because braces refuse narrowing from unsigned 32 bits and a scoped
    // enumeration does not convert by itself.
    const CropSavedSettings& saved = settings.CropSave;
    return {saved.PaperSize,    saved.Mirror,
            saved.CutRearBlank, static_cast<int>(saved.Halftone),
            saved.RotateDegree, static_cast<int>(saved.LabelLength),
            saved.Feed};
}

TEST(DefaultDevMode, KeepsTheBuiltSettingsForTheEndOfCropPrintingThatTheFileSwitchesOn)
{
    const TestPrinter printer(kShippingModel);
    // The saved mirror is 0 although the file sets Mirror to 1, so what is kept is the state
    // before the file's keys. The 422 in the other array is what the saved paper holds when
    // nothing was captured, as in the plain default at offset 320.
    const std::array built{465, 0, 0, 3, 180, 1500, 24};
    const std::array nothing{422, 0, 0, 0, 0, 0, 0};
    const struct {
        int PaperSize, CropPrint;
        std::array<int, 7> Saved;
    } cases[] = {
        {472, 2, built}, // what the file captures from the crop sheet
        {472, 0, built},
        {465, 3, built},
        {465, 1, nothing},
    };
    // One printer serves all rows, so each row writes all three keys and none is left over from
    // the row before.
    for (const auto& [paperSize, cropPrint, saved] : cases) {
        printer.SetDefaultSetting(L"PaperSize", paperSize);
        printer.SetDefaultSetting(L"CropPrint", cropPrint);
        printer.SetDefaultSetting(L"Mirror", 1);
        EXPECT_EQ(CropSaved(printer.DefaultDevMode().Private), saved) << paperSize << ", " << cropPrint;
    }
}

class DefaultSettings : public testing::Test {
protected:
    DriverDevMode With(std::initializer_list<std::pair<const wchar_t*, std::int64_t>> values) const
    {
        // Keys of an earlier call would otherwise still count in this one. Removing a file that
        // does not exist is no error.
        std::filesystem::remove(printer.DefaultSettingsFile());
        for (const auto& [key, value] : values)
            printer.SetDefaultSetting(key, value);
        return printer.DefaultDevMode();
    }

    TestPrinter printer{kDesktopModel};
};

TEST_F(DefaultSettings, AreCutToTheirFieldsWhileTheirEffectsSeeThemWhole)
{
    const DriverDevMode mode = With({{L"Length", 354},
                                     {L"Feed", 50},
                                     {L"CutEveryNum", 300},
                                     {L"RotateDegree", 436},
                                     {L"Mirror", 256},
                                     {L"CutAtEnd", 0},
                                     {L"Collate", 2},
                                     {L"Contrast", -5},
                                     {L"PeelerFunction", 1},
                                     {L"TapeColor", 0x31}});
    const PrivateDevMode& settings = mode.Private;
    // The 354 dots are 354 * 254 / 300 = 299.7 tenths of a millimetre, rounded to 300, while the
    // job header keeps the dots as given.
    EXPECT_EQ(std::tuple(mode.Public.dmPaperLength, +settings.LabelLength, +settings.JobHeader.JobLength),
              std::tuple(300, 300U, 354U));
    EXPECT_EQ(+settings.JobHeader.JobFeed, 50);
    // One byte is left of each of these: 300 - 256 = 44, 436 - 256 = 180, and 256 becomes 0.
    EXPECT_EQ(+settings.CutEveryNum, 44U);
    EXPECT_EQ(std::tie(settings.RotateDegree, settings.Mirror, settings.Contrast), std::tuple(180, 0, -5));
    // Bit 0x4 is the mirror's. It is set because the whole value 256 is not zero, even though the
    // byte field above holds 0.
    EXPECT_EQ(+settings.JobHeader.JobFlags, 0x405U);
    EXPECT_EQ(mode.Public.dmCollate, 1);
    EXPECT_EQ(settings.JobHeader.Tape.JobTapeColor, 0x31);
    EXPECT_EQ(settings.PeelerFunction, 0) << "this model has no peeler";
}

TEST_F(DefaultSettings, CopeWithResolutionsOfZero)
{
    // A vertical resolution of 0 ends the reading: 600 was taken before it, but the vertical 300
    // and the single copy stay as built.
    const DEVMODEW stopped = With({{L"Resolution", 600}, {L"YResolution", 0}, {L"Copies", 5}}).Public;
    EXPECT_EQ(std::tie(stopped.dmPrintQuality, stopped.dmYResolution, stopped.dmCopies), std::tuple(600, 300, 1));
    // 65536 is not zero when read, so reading goes on and the 5 copies arrive, but its low 16 bits
    // are 0. The page length then stays at 1000 instead of being converted with that 0.
    const DEVMODEW cut = With({{L"YResolution", 65536}, {L"Length", 354}, {L"Copies", 5}}).Public;
    EXPECT_EQ(std::tie(cut.dmYResolution, cut.dmPaperLength, cut.dmCopies), std::tuple(0, 1000, 5));
}

TEST_F(DefaultSettings, MayNameALabelFormatAtAnyPlaceOfTheFile)
{
    const auto paper = [&](int paperSize) {
        const DriverDevMode mode = With({{L"PaperSize", paperSize}});
        return std::tuple(mode.Public.dmPaperSize, +mode.Private.LabelFormatIndex, mode.Public.dmPaperWidth);
    };
    const std::tuple defaultPaper(501, 0, 580);
    EXPECT_EQ(paper(318), defaultPaper) << "no file";
    printer.SetLabelFormats({MakeLabelFormat("A", 502, 5000)});
    EXPECT_EQ(paper(318), defaultPaper) << "no format at that place";

    // A format's place counts from 1 and its paper id is 316 plus that place: formats[1] is place
    // 2, so id 318. The width shows which medium was reached, 250 for 503 against 400 for 502.
    LabelFormats formats(4, MakeLabelFormat("A", 502, 5000));
    formats[1] = MakeLabelFormat("B", 503, 5000);
    formats[3] = MakeLabelFormat("D", 999, 5000);
    printer.SetLabelFormats(formats);
    EXPECT_EQ(paper(318), std::tuple(318, 2, 250));
    EXPECT_EQ(paper(320), defaultPaper) << "a format on a medium that the model does not have";
    EXPECT_EQ(paper(321), defaultPaper);

    // Place 23 has the last id, 339. The next one, 340, stays as a paper of its own, with format
    // index 0 and the default width.
    formats.resize(23, MakeLabelFormat("W", 502, 5000));
    formats[22] = MakeLabelFormat("Z", 504, 5000);
    printer.SetLabelFormats(formats);
    EXPECT_EQ(paper(337), std::tuple(337, 21, 400));
    EXPECT_EQ(paper(339), std::tuple(339, 23, 280));
    EXPECT_EQ(paper(340), std::tuple(340, 0, 580)) << "no label format's id";

    printer.SetSetupValue(L"LabelFormatDatName", nullptr);
    EXPECT_EQ(paper(318), defaultPaper);
}

TEST_F(DefaultSettings, AreWrittenOnceWhenTheFileAsksForIt)
{
    const SpoolerPrinter spooler(printer.Handle());
    const ModelContext model = CreateModelContext(spooler).value();
    DriverDevMode mode = printer.DefaultDevMode();
    mode.Private.Contrast = -5;
    const auto save = [&](bool applied) { return SaveDefaultSettings(mode, model, applied, spooler); };

    EXPECT_FALSE(save(true));
    EXPECT_FALSE(exists(printer.DefaultSettingsFile()));
    printer.SetDefaultSetting(L"SaveSetting", 1);
    // A save that is not applied writes no settings, but still uses up the request by setting the
    // key to 0. That is why the key is set again before the next save.
    EXPECT_FALSE(save(false));
    EXPECT_EQ(ReadWholeFile(printer.DefaultSettingsFile()), "[Default Setting]\r\nSaveSetting=0\r\n");

    printer.SetDefaultSetting(L"SaveSetting", 1);
    EXPECT_TRUE(save(true));
    const std::string text = ReadWholeFile(printer.DefaultSettingsFile());
    EXPECT_TRUE(text.starts_with("[Default Setting]\r\nSaveSetting=0\r\nLength=1181\r\nFeed=35\r\nPaperSize=501\r\n"))
        << text;
    // Each written line holds one equals sign, so this counts keys.
    EXPECT_EQ(std::ranges::count(text, '='), 36) << "every key but the peeler's";
    EXPECT_EQ(printer.DefaultDevMode().Private.Contrast, -5);
}

} // namespace
