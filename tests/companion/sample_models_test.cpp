/*
 * Checks the sample models from two sides: what the driver reads of them, and which data files the
 * companion module accepts. The first tests set up a printer for each model and compare its
 * context, capabilities and default device mode with fixed expectations. The later ones change the
 * text of a printer's data file and open it through the module directly, taking the reason for a
 * refusal from its debug output. Since the expectations repeat values of the data files, a change
 * to a sample model usually has to be made here too.
 */
#include "core/base/bytes.h"
#include "core/base/strings.h"
#include "core/model/model_capabilities.h"
#include "core/model/model_data.h"
#include "tests/support/test_printer.h"

#include <set>

namespace {

TEST(SampleModels, AreReadThroughTheSpoolerTheSetupFileAndTheCompanionModule)
{
    // Widths are in tenths of a millimetre, lengths in dots at the model's resolution: 150 mm at
    // 203 dpi are 150 / 25.4 * 203 = 1198.8, so 1199. A first length of 0 stands for a medium
    // without a fixed length, such as a roll.
    const struct {
        const wchar_t* Model;
        const wchar_t* Name;
        int Dpi, DefaultPaper, DefaultLengthDots, MediaCount;
        const wchar_t* FirstMedium;
        int FirstWidth, FirstPrintableDots, FirstLengthDots;
    } cases[] = {
        {kDesktopModel, L"Corvane LP-230", 300, 501, 1181, 8, L"58 mm roll", 580, 650, 0},
        {kShippingModel, L"Corvane LP-420", 203, 521, 1199, 9, L"Shipping 102 x 150 mm", 1020, 791, 1199},
        {kTapeModel, L"Corvane TP-360", 360, 542, 992, 10, L"32 mm tape", 320, 360, 0},
        {kReelModel, L"Corvane RP-300", 300, 561, 2362, 4, L"Packing tape 48 mm", 480, 520, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.Model);
        const TestPrinter printer(expected.Model);
        const auto model = CreateModelContext(SpoolerPrinter(printer.Handle()));
        ASSERT_TRUE(model);
        EXPECT_STREQ(model->Block.ModelName, expected.Name);
        EXPECT_EQ(printer.DriverName(), expected.Name);
        EXPECT_EQ(model->Block.DefaultXDpi(), expected.Dpi);
        EXPECT_EQ(model->Block.DefaultYDpi(), expected.Dpi);
        EXPECT_EQ(model->Block.DefaultPaperId, expected.DefaultPaper);
        EXPECT_EQ(model->Block.DefaultLengthDots, expected.DefaultLengthDots);
        // Stops the test on a wrong count, because the lines below index the records and the table
        // by it.
        ASSERT_EQ(std::ssize(model->Records), expected.MediaCount);
        EXPECT_STREQ(model->Records[0].Name, expected.FirstMedium);
        EXPECT_EQ(model->Table[0].Width.TenthMm, expected.FirstWidth);
        EXPECT_EQ(model->Table[0].Width.PrintableDots, expected.FirstPrintableDots);
        EXPECT_EQ(model->Table[0].Length.Dots, expected.FirstLengthDots);
        // The table is one entry longer than the records: behind the last medium stands an entry
        // with the paper id 0xFFFF.
        EXPECT_EQ(model->Table.at(expected.MediaCount).PaperId, 0xFFFF);
        // The context is still alive here, yet the module must already be unloaded. Nothing in the
        // context may therefore point into the module's memory.
        EXPECT_FALSE(GetModuleHandleW(L"CVL71Dx.dll"));
    }
}

// A sample printer with its model's capabilities.
struct SampleModel {
    explicit SampleModel(const wchar_t* name) : printer(name) { capabilities.Build(); }

    bool Has(int feature) const { return capabilities.IsSupported(static_cast<Feature>(feature)); }

    // The order of these members matters: each one below is built from those above it, and they
    // are destroyed in reverse. The constructor's body runs after the last of them, so Build finds
    // them complete.
    TestPrinter printer;
    SpoolerPrinter spooler{printer.Handle()};
    SetupPaths paths{spooler};
    ModelInfo info{spooler, MakeLanguageService(paths)};
    ModelCapabilities capabilities{paths, info};
};

// Collects what the models have between them, so it fails when a change takes a feature, kind or
// flag from the last model that had it.
TEST(SampleModels, TogetherHaveEveryFeatureKindAndFlag)
{
    std::set<int> features;
    std::set<int> kinds;
    std::uint32_t flags = 0;
    for (const wchar_t* name : kSampleModels) {
        const SampleModel model(name);
        for (int feature = 0; feature < 50; ++feature) {
            if (model.Has(feature))
                features.insert(feature);
        }
        for (const MediaRecord& record : model.info.QueryInfoList()) {
            kinds.insert(static_cast<int>(record.Kind));
            flags |= record.Flags;
        }
    }
    // The four numbers excepted here must be missing from every sample model; giving one of them
    // to a model fails the test as well.
    for (int feature = 0; feature < 50; ++feature)
        EXPECT_EQ(features.contains(feature), feature != 11 && feature != 12 && feature != 17 && feature != 45)
            << feature;
    EXPECT_EQ(kinds, (std::set{2, 5, 8, 10, 11, 17, 18, 19}));
    // Bits 1, 16, 17 and 18: each is set in at least one record, and no record sets another.
    EXPECT_EQ(flags, 0x70002U);
}

// Combinations that the rules of the driver do not foresee give odd answers, so no sample model may have one.
TEST(SampleModels, KeepTheirFeaturesAndMediaConsistent)
{
    for (const wchar_t* name : kSampleModels) {
        SCOPED_TRACE(testing::Message() << name);
        const SampleModel model(name);
        const ModelInfo& info = model.info;

        EXPECT_EQ(model.Has(28), model.Has(29));
        // Together with the line above, this also keeps 29 apart from 27 and 42.
        EXPECT_FALSE((model.Has(27) || model.Has(42)) && model.Has(28));
        EXPECT_EQ(model.Has(9), model.Has(18));

        const auto pairs = model.capabilities.Resolutions()->Pairs();
        ASSERT_FALSE(pairs.empty());
        // The default resolution has to be the first of the list and, by the next check, the same
        // in both directions.
        EXPECT_EQ(pairs[0], (Resolution{info.DefaultXResolution(), info.DefaultYResolution()}));
        EXPECT_EQ(pairs[0].X, pairs[0].Y);
        // A square resolution may not be finer than the default: beside 300x300, 203x203 passes
        // and 360x360 fails. Pairs with two different values are exempt.
        for (const Resolution& pair : pairs)
            EXPECT_TRUE(pair.X != pair.Y || pair.X <= pairs[0].X) << pair.X;

        const MediaRecords records = info.QueryInfoList();
        // Gives a pointer into records, or null when the model has no such medium; hence the
        // assertions before its results are used.
        const auto recordOf = [&](int paperId) {
            const auto found = std::ranges::find(records, paperId, &MediaRecord::PaperId);
            return found != records.end() ? &*found : nullptr;
        };
        // With feature 44, the default output size must be one of the model's own media, be shown,
        // and carry neither of the flags 0x10000 and 0x20000. Medium 472 must exist and carry the
        // first of them.
        if (model.Has(44)) {
            const MediaRecord* output = recordOf(info.DefaultCropOutputSize());
            ASSERT_TRUE(output);
            EXPECT_TRUE(IsMediaShown(output->PaperId));
            EXPECT_EQ(output->Flags & 0x30000, 0U);
            ASSERT_TRUE(recordOf(472));
            EXPECT_TRUE(recordOf(472)->HasFlag(0x10000));
        }
        // A die-cut label brings its length with it. A roll has none, so it needs a bound in dots
        // instead.
        for (const MediaRecord& record : records) {
            if (record.Kind == MediaKind::DieCut) {
                EXPECT_GT(record.Length.TenthMm, 0) << record.PaperId;
            } else if (record.Kind == MediaKind::Roll) {
                EXPECT_EQ(record.Length.TenthMm, 0) << record.PaperId;
                EXPECT_GT(record.LengthBoundDots, 0) << record.PaperId;
            }
        }
    }
}

// The model's default feed stands in the job header of the default device mode that the driver hands the spooler,
// and nowhere else: only where no default-settings file is read over it and the default medium brings no feed of its
// own. The device mode's own feed does not follow it, and a merge puts that into the header.
TEST(DefaultFeed, ReachesOnlyTheHeaderOfTheDriversDefaultWhereNoSettingsFileIsRead)
{
    // The job feeds of the first two rows are the 12.5 mm in dots: 12.5 / 25.4 * 300 = 147.6, so
    // 148, and at 360 dpi 177.2, so 177. The shipping label keeps its own 24 in both places.
    const struct {
        const wchar_t* Model;
        const char* Line;
        const wchar_t* RemovedKey;
        int Feed, JobFeed; // with a default feed of 12.5 mm and without the key
    } cases[] = {
        {kDesktopModel, "default-feed = 3", L"JVPFileName", 35, 148},     // a roll at 300 dpi
        {kTapeModel, "default-feed = 2", L"LabelFormatDatName", 43, 177}, // a tape at 360 dpi
        {kShippingModel, "default-feed = 3", L"JVPFileName", 24, 24},     // a die-cut label's own feed
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Model);
        const TestPrinter printer(row.Model);
        const DriverDevMode shipped = printer.DefaultDevMode();
        printer.EditModel(row.Line, "default-feed = 12.5");
        // While the setup file still has its key, the changed default feed must not alter a single
        // byte of the default device mode.
        EXPECT_TRUE(std::ranges::equal(BytesOf(printer.DefaultDevMode()), BytesOf(shipped)));

        printer.SetSetupValue(row.RemovedKey, nullptr);
        DriverDevMode given = printer.DefaultDevMode();
        EXPECT_EQ(std::pair(+given.Private.Feed, +given.Private.JobHeader.JobFeed), std::pair(row.Feed, row.JobFeed));
        // Puts the old feed back but leaves the key removed. With the job feed then set by hand,
        // equal bytes prove that the edit had changed that one field and nothing else.
        printer.EditModel("default-feed = 12.5", row.Line);
        DriverDevMode own = printer.DefaultDevMode();
        own.Private.JobHeader.JobFeed = static_cast<std::uint16_t>(row.JobFeed);
        EXPECT_TRUE(std::ranges::equal(BytesOf(given), BytesOf(own)));

        DriverDevMode merged{};
        ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), &merged.Public, &given.Public,
                                      DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        // The merge overwrites the header's feed with the device mode's own: for the desktop
        // model, 148 goes in and 35 comes out.
        EXPECT_EQ(+merged.Private.JobHeader.JobFeed, row.Feed);
    }
}

// The exception handler is a plain function without a context argument, so it finds the running
// fixture's text through this pointer. Null means that nobody is listening; two fixtures at once
// would share it.
std::string* debugOutput = nullptr;

// OutputDebugString raises an exception whose second parameter points to the text.
LONG CALLBACK CollectDebugOutput(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (debugOutput && record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2)
        *debugOutput += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    // The exception is only listened to. It has to travel on to its regular handler, or the call
    // that raised it would not carry on as usual.
    return EXCEPTION_CONTINUE_SEARCH;
}

class DataFile : public testing::Test {
protected:
    // Registered at the head of the handler list. The pointer is set once told has been
    // constructed, and the destructor clears it before told goes away.
    DataFile() : handler_(AddVectoredExceptionHandler(1, CollectDebugOutput)) { debugOutput = &told; }
    ~DataFile() override
    {
        debugOutput = nullptr;
        RemoveVectoredExceptionHandler(handler_);
    }

    // The last error of opening the printer's data file, or ERROR_SUCCESS; what the module tells a debugger while it
    // opens it goes to told.
    DWORD Open()
    {
        told.clear();
        // Loaded anew for each call and declared first, so that it is unloaded last, after the
        // table's functions have been used.
        const UniqueModule module(LoadLibraryW((InstalledFolder() / L"CVL71Dx.dll").c_str()));
        CompanionFunctionTable table{};
        table.Size = 40;
        Require(FindExport<decltype(XND_InitializeW)>(module.get(), "XND_InitializeW")(&table), "initialise");
        HANDLE handle = nullptr;
        // The error code is read before the module goes out of scope, since unloading it could
        // change the thread's last error.
        if (!table.Open(&handle, printer.DataFile().c_str()))
            return GetLastError();
        table.Close(handle);
        return ERROR_SUCCESS;
    }

    TestPrinter printer{kShippingModel};
    std::string told;

private:
    void* handler_;
};

// Looks at the error code and the beginning of the message only; the reasons themselves are
// compared in the next test.
TEST_F(DataFile, IsRefusedForAnyMistake)
{
    const std::string original = ReadWholeFile(printer.DataFile());
    // Each pair replaces the first text with the second. Among them are a missing, a doubled and
    // an unknown key, six resolutions, a width of 10.25 mm that is no whole number of tenths, side
    // margins of 60 mm that leave nothing of a 102 mm label, a length for a roll, and a reference
    // to a medium that does not exist.
    const std::pair<const char*, const char*> mistakes[] = {
        {"[model]", "[printer]"},
        {"head-dots = 832\n", ""},
        {"head-dots = 832", "head-dots = 832\nhead-dots = 832"},
        {"head-dots", "head-size"},
        {"203x203", "203"},
        {"203x203", "1x1 2x2 3x3 4x4 5x5 6x6"},
        {"peeler mirror", "peeler mirorr"},
        {"default-paper = 521", "default-paper = 9"},
        {"name = Corvane LP-420", "name = A name that is too long for its field"},
        {"kind = die-cut", "kind = sticker"},
        {"width = 102", "width = 10.25"},
        {"width = 102", "width = 4000"},
        {"side-margin = 1.5", "side-margin = 60"},
        {"max-feed = 127\n", ""},
        {"length = 50\n", ""},
        {"name = 76 mm roll", "name = 76 mm roll\nlength = 80"},
        {"alternate = 465", "alternate = 999"},
    };
    for (const auto& [from, to] : mistakes) {
        // Starts again from the untouched text, so that mistakes do not pile up and hide one
        // another.
        WriteWholeFile(printer.DataFile(), original);
        printer.EditModel(from, to);
        EXPECT_EQ(Open(), DWORD{ERROR_INVALID_DATA}) << from << " -> " << to;
        EXPECT_NE(told.find("LP-420.mdl is refused: "), std::string::npos) << told;
    }
    // A missing file has an error code of its own and is no refusal, so nothing may be told.
    std::filesystem::remove(printer.DataFile());
    EXPECT_EQ(Open(), DWORD{ERROR_FILE_NOT_FOUND});
    EXPECT_EQ(told, "");
}

// Each of these says why: a value that does not fit its key, or what the driver would print or offer otherwise
// than the file says.
TEST_F(DataFile, IsRefusedWithTheReasonForWhatTheDriverCannotServe)
{
    const std::string original = ReadWholeFile(printer.DataFile());
    // Shows that the limit for names counts characters: these 62 bytes are accepted where 32
    // exclamation-mark style characters would not be.
    std::string umlauts; // 31 characters in 62 bytes
    for (int count = 0; count < 31; ++count)
        umlauts += "\xC3\xBC";
    // The text 3" roll has 7 characters, so 57 more make 64, one too many, while the row with 56
    // just fits. The string is named because the table keeps a bare pointer to its characters.
    const std::string inchNameReason =
        "a medium's inch-name is longer than 63 characters: \"3\" roll" + std::string(57, '!') + "\"";
    // A null reason means that the file must be accepted. Such rows mostly stand beside a refused
    // one to mark the exact limit: Corvane LP-420 has 14 characters, so 17 more reach the 31
    // allowed and 18 exceed them; likewise five resolutions pass and six do not. The model id
    // decides the family, which is why the tape rows change it as well.
    const struct {
        std::vector<std::pair<std::string, std::string>> Edits;
        const char* Reason;
    } cases[] = {
        {{{"203x203", "600x600"}},
         "the resolution 600x600 is none of those that print tickets carry: 300x300 203x203 180x180 180x360 360x180 "
         "360x360 360x720"},
        {{{"203x203", "203x203 203x406"}}, "the resolution 203x406 is none"},
        {{{"203x203", "300x300"}, {"peeler mirror", "peeler reel-tape mirror"}}, nullptr},
        {{{"203x203", "360x360"}, {"peeler mirror", "peeler reel-tape mirror"}},
         "a model with reel-tape prints at 300x300 first"},
        {{{"peeler mirror", "peeler reel-tape mirror"}}, "a model with reel-tape prints at 300x300 first"},
        {{{"id = 4235", "id = 4234"}, {"kind = roll", "kind = tape"}}, nullptr},
        {{{"id = 4235", "id = 4230"}, {"kind = roll", "kind = tape"}},
         "medium 522 is tape or cut-tape, which a model of family 0 cannot have"},
        {{{"id = 4235", "id = 4233"}, {"kind = die-cut\nwidth = 76", "kind = cut-tape\nwidth = 76"}},
         "medium 525 is tape or cut-tape, which a model of family 3 cannot have"},
        {{{"crop-output-paper = 521", "crop-output-paper = 465"}},
         "the crop-output-paper 465 is a paper id that is never an output size"},
        {{{"flags = crop-print-only", "# no flags"}},
         "a model with crop-print needs a medium 472 flagged crop-print-only"},
        {{{"[medium]\nid = 472", "[medium]\nid = 473"}},
         "a model with crop-print needs a medium 472 flagged crop-print-only"},
        {{{"name = Corvane LP-420", "name = Corvane LP-420" + std::string(17, '!')}}, nullptr},
        {{{"name = Corvane LP-420", "name = Corvane LP-420" + std::string(18, '!')}},
         "the model's name is longer than 31 characters: \"Corvane LP-420!!!!!!!!!!!!!!!!!!\""},
        {{{"name = 76 mm roll", "name = 76 mm roll" + std::string(21, '!')}}, nullptr},
        {{{"name = 76 mm roll", "name = 76 mm roll" + std::string(22, '!')}},
         "a medium's name is longer than 31 characters: \"76 mm roll!!!!!!!!!!!!!!!!!!!!!!\""},
        {{{"name = 76 mm roll", "name = " + umlauts}}, nullptr},
        {{{"name = 76 mm roll", "name = 76 mm \xFF roll"}}, "it is not a complete"},
        {{{"inch-name = 3\" roll", "inch-name = 3\" roll" + std::string(56, '!')}}, nullptr},
        {{{"inch-name = 3\" roll", "inch-name = 3\" roll" + std::string(57, '!')}}, inchNameReason.c_str()},
        {{{"203x203", "203x203 300x300 180x180 360x360 180x360"}}, nullptr},
        {{{"203x203", "203x203 300x300 180x180 360x360 180x360 360x180"}},
         "the resolutions are 6 pairs, and a model has at most 5"},
        {{{"crop-output-paper = 521\n", ""}}, "a model with crop-print needs a crop-output-paper"},
        {{{"crop-output-paper = 521\n", ""}, {"crop-print ", ""}}, nullptr},
    };
    for (const auto& [edits, reason] : cases) {
        WriteWholeFile(printer.DataFile(), original);
        // The edits of a row are applied in order and belong together; the file is opened only
        // after the last.
        for (const auto& [from, to] : edits)
            printer.EditModel(from, to);
        SCOPED_TRACE(testing::Message() << edits.back().first << " -> " << edits.back().second);
        if (!reason) {
            // An accepted file must also be silent, so a mere warning would fail here.
            EXPECT_EQ(Open(), DWORD{ERROR_SUCCESS});
            EXPECT_EQ(told, "");
            continue;
        }
        EXPECT_EQ(Open(), DWORD{ERROR_INVALID_DATA});
        // The reason is looked for as a part of the message, so a row may give just its beginning,
        // as the one for 203x406 does.
        EXPECT_NE(told.find(std::string("LP-420.mdl is refused: ") + reason), std::string::npos) << told;
    }
}

// Puts a UTF-8 byte order mark in front and ends each line with a blank, a carriage return and a
// line feed. None of these may end up in a value.
TEST_F(DataFile, MayComeFromAWindowsEditor)
{
    std::string text = "\xEF\xBB\xBF";
    for (const char character : ReadWholeFile(printer.DataFile()))
        text += character == '\n' ? std::string(" \r\n") : std::string(1, character);
    WriteWholeFile(printer.DataFile(), text);
    printer.EditModel("76 mm roll", "Gr\xC3\xBCn");

    // Goes through the driver's own reading and not through Open, so that the conversion of the
    // name is covered too: the bytes C3 BC have to arrive as the single character U+00FC.
    const auto model = CreateModelContext(SpoolerPrinter(printer.Handle()));
    ASSERT_TRUE(model);
    EXPECT_STREQ(model->Records[4].Name, L"Gr\u00FCn");
}

} // namespace
