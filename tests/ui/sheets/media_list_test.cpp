/*
 * Drives the medium list through the open window and compares the device mode that comes back. A
 * test sets up a model with Use, then prepares the label-format file or input where it needs them,
 * and hands Work or WorkEmbedded a script that acts while the window is open. Paper values hold
 * width and length in tenths of a millimetre and the feed in printer dots, whereas a label format
 * is written in hundredths of a millimetre: a length of 6000 comes back as 600. A format in place
 * n of its file comes back as paper 316 + n, so the second is 318.
 */
#include "core/base/bytes.h"
#include "resource_module/dialogs/document_page.h"
#include "tests/ui/main_window/fixture.h"

namespace {

using MediumList = MainWindowTest;

// Another program holds the label-format file from before the window opens until it is closed.
class HeldLabelFormats : public MainWindowTest {
protected:
    // Opens a device mode with a label format, the second in the file, and confirms it untouched: it comes back as it
    // does while the file can be read, and the file stays as it was.
    void ConfirmUntouched(LengthUnit unit, bool embedded)
    {
        Use(kDesktopModel, unit);
        printer->SetLabelFormats(
            {MakeLabelFormat("Envelope", 504, 1000, 1000), MakeLabelFormat("Jam jar", 502, 6000, 1000)});
        input = Work([&] { ChooseMedium(L"Jam jar"); });
        // The same mode goes through an untouched window once while the file can still be read,
        // and its bytes are the yardstick for the second pass. The lock has to come after this
        // line.
        const DriverDevMode readable = embedded ? WorkEmbedded([] {}) : Work([] {});

        const std::filesystem::path file = printer->LabelFormatFile();
        const auto before = std::filesystem::file_size(file);
        // Share mode 0 makes every other attempt to open the file for reading, writing or deleting
        // fail until this handle is closed.
        UniqueHandle holder(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const DriverDevMode result = embedded ? WorkEmbedded([&] {
            EXPECT_EQ(page->Item(IDC_PAGE_FORMAT_LIST).Entries(), (Texts{L"(None)", L"Jam jar"}));
            // Jam jar is row 1 here, after (None), although its place in the file is 2.
            EXPECT_EQ(page->Item(IDC_PAGE_FORMAT_LIST).Selection(), 1);
            OpenFromPage();
            EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Text(), L"Jam jar");
            Item(IDOK).Click();
        })
                                              : Work([&] {
                                                    EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Text(), L"Jam jar");
                                                    // A greyed Apply shows that opening without the file
                                                    // did not count as a change.
                                                    EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());
                                                });
        // 318 is 316 + 2, 600 is 60.0 mm, and the format's feed of 10.00 mm makes 118 dots at
        // about 11.8 dots to a millimetre. The values are the same whichever unit the window
        // shows.
        EXPECT_EQ((std::array<int, 5>{result.Public.dmPaperSize, result.Public.dmPaperLength, result.Private.Feed,
                                      result.Private.LabelFormatIndex, result.Private.MediaIndex}),
                  (std::array{318, 600, 118, 2, 1}));
        EXPECT_TRUE(std::ranges::equal(BytesOf(result), BytesOf(readable)));
        holder.reset();
        EXPECT_EQ(std::filesystem::file_size(file), before);
    }
};

using HeldLabelFormatsInGermany = HeldLabelFormats;

TEST_F(MediumList, AFixedSizeLocksTheLengthAndTheFeed)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        Enter(IDC_BASIC_FEED_EDIT, L"60");
        ChooseMedium(L"Badge card 54 x 86 mm");
        // The card brings its own feed of 4.0 mm in place of the 60 just typed.
        EXPECT_EQ(ShownSize(), (Texts{L"Badge card 54 x 86 mm", L"54.0 mm", L"86.0", L"4.0"}));
        EXPECT_EQ(PanelItem(IDC_PANEL_FEED).Text(), L"");
        for (const int id : {IDC_BASIC_LENGTH_EDIT, IDC_BASIC_LENGTH_SPIN, IDC_BASIC_FEED_EDIT, IDC_BASIC_FEED_SPIN})
            EXPECT_FALSE(Item(id).IsEnabled());

        // A roll unlocks the feed again but does not bring back the 60: it shows the 4.0 mm that
        // the card had.
        ChooseMedium(L"25 mm roll");
        EXPECT_TRUE(Item(IDC_BASIC_FEED_SPIN).IsEnabled());
        EXPECT_EQ(PanelItem(IDC_PANEL_FEED).Text(), L"4.0 mm");
        ChooseMedium(L"Address 28 x 89 mm");
    });
    EXPECT_EQ(PaperOf(result), (Paper{504, 280, 890, 35}));
}

TEST_F(MediumList, ALabelFormatIsFoundBehindOnesThatAreNotListed)
{
    Use(kDesktopModel);
    // The first record is left out of the list but still counts in the numbering. Jam jar is third
    // in the file, hence index 3 and paper 319 below.
    printer->SetLabelFormats({MakeLabelFormat("Other category", 501, 3000, 300, 1),
                              MakeLabelFormat("Envelope", 504, 1000, 1000),
                              MakeLabelFormat("Jam jar", 502, 6000, 1000)});
    const DriverDevMode result = Work([&] {
        // Eight media of the model and the two formats that are listed.
        EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Entries().size(), 10U);
        ChooseMedium(L"Envelope");
        // Medium 504 has a fixed size, so its 89.0 and 3.0 mm win over the 10.0 and 10.0 mm stored
        // in the format.
        EXPECT_EQ(ShownSize(), (Texts{L"Envelope", L"28.0 mm", L"89.0", L"3.0"}));

        // The least length that goes with this feed must not lengthen the format.
        ChooseMedium(L"58 mm roll");
        Enter(IDC_BASIC_FEED_EDIT, L"50");
        ChooseMedium(L"Jam jar");
        EXPECT_EQ(ShownSize(), (Texts{L"Jam jar", L"40.0 mm", L"60.0", L"10.0"}));
        EXPECT_FALSE(Item(IDC_BASIC_LENGTH_EDIT).IsEnabled());
    });
    EXPECT_EQ(PaperOf(result), (Paper{319, 400, 600, 118}));
    EXPECT_EQ(result.Private.LabelFormatIndex, 3);
}

TEST_F(MediumList, FollowsWhatTheLabelFormatToolDoesMeanwhile)
{
    Use(kShippingModel);
    // The default medium's place in the table is then not its place in the list.
    printer->EditModel("default-paper = 521", "default-paper = 524");
    const LabelFormatRecord jar = MakeLabelFormat("Jam jar", 523, 6000);
    // Chooses the second of two formats, then rewrites the file while the window is still open, so
    // that the choice has to be found again in the new file.
    const auto chooseJarThenKeep = [&](const LabelFormats& kept) {
        printer->SetLabelFormats({MakeLabelFormat("Box", 523, 9000), jar});
        return PaperOf(Work([&] {
            ChooseMedium(L"Jam jar");
            printer->SetLabelFormats(kept);
        }));
    };
    // Without Box, Jam jar moves from place 2 to place 1, so the paper is 317 and not 318. A
    // remembered place would point past the end of the file.
    EXPECT_EQ(chooseJarThenKeep({jar}), (Paper{317, 760, 600, 24}));
    // With no format left, the default medium as edited above takes over with its own 102.0 x 50.0
    // mm.
    EXPECT_EQ(chooseJarThenKeep({}), (Paper{524, 1020, 500, 24}));
}

TEST_F(MediumList, KeepsItsLabelFormatsWhileAnotherProgramHoldsTheirFile)
{
    // Only a file that is gone takes the formats away.
    for (const bool held : {true, false}) {
        Use(kDesktopModel);
        printer->SetLabelFormats(
            {MakeLabelFormat("Envelope", 504, 1000, 1000), MakeLabelFormat("Jam jar", 502, 6000, 1000)});
        // Declared outside the script, the handle outlives the window; declared inside the loop,
        // it is closed before the next round writes the file.
        UniqueHandle holder;
        const DriverDevMode result = Work([&] {
            ChooseMedium(L"Jam jar");
            if (held)
                holder.reset(CreateFileW(printer->LabelFormatFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
            else
                std::filesystem::remove(printer->LabelFormatFile());
            Item(IDC_BASIC_MEDIA_LIST).Focus();
            user->Press(VK_F4);
            // Counted with the list dropped down: eight media, plus the two formats if the file is
            // merely locked.
            EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Entries().size(), held ? 10U : 8U);
            user->Press(VK_F4);
        });
        EXPECT_EQ((std::array<int, 2>{result.Public.dmPaperSize, result.Private.LabelFormatIndex}),
                  (held ? std::array{318, 2} : std::array{501, 0}));
    }
}

TEST_F(HeldLabelFormats, LeaveTheDeviceModeItsOwnFormat)
{
    // Without the file the merge took the format for an unknown paper, and OK gave the default 58 mm roll.
    for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Inch}) {
        for (const bool embedded : {false, true}) {
            SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(unit) << (embedded ? ", embedded" : ""));
            ConfirmUntouched(unit, embedded);
        }
    }
}

// The alias is the same class, but gtest takes the suite name from the word in TEST_F, so this is
// a suite of its own and can repeat the test name above.
TEST_F(HeldLabelFormatsInGermany, LeaveTheDeviceModeItsOwnFormat)
{
    for (const bool embedded : {false, true})
        ConfirmUntouched(LengthUnit::Inch, embedded);
}

TEST_F(MediumList, OpensOnTheLabelFormatOrTheMediumOfACustomSize)
{
    Use(kShippingModel);
    printer->SetLabelFormats({MakeLabelFormat("Jam jar", 523, 6000)});
    input.Public.dmPaperSize = 317;
    EXPECT_EQ(PaperOf(Work([] {})), (Paper{317, 760, 600, 24}));

    input.Public.dmPaperSize = kCustomPaperId;
    // The custom size names no medium. The width of 76.0 mm leads to medium 523, and the length of
    // 123.4 mm is kept as it is.
    input.Public.dmPaperWidth = 760;
    input.Public.dmPaperLength = 1234;
    EXPECT_EQ(PaperOf(Work([] {})), (Paper{523, 760, 1234, 24}));
}

TEST_F(MediumList, KeepsItsMediaWhenTheModelCannotBeReadAgain)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        printer->EditModel("name = 25 mm roll", "name = Narrow roll");
        ChooseMedium(L"40 mm roll");
        // The choice before this line has already made use of the renamed medium. Finding Narrow
        // roll after the model is broken shows that the last readable list is kept, not the one
        // from when the window opened.
        printer->EditModel("[model]", "[broken]");
        ChooseMedium(L"Narrow roll");
    });
    EXPECT_EQ(PaperOf(result), (Paper{503, 250, 1000, 35}));
}

TEST_F(MediumList, KeepsNamesInOrderInARightToLeftLayout)
{
    Use(kDesktopModel);
    Work([&] {
        const HWND sheet = GetParent(Item(IDC_BASIC_MEDIA_LIST).Handle());
        // This replaces the whole extended style, so WS_EX_CONTROLPARENT is given again beside the
        // layout flag; without it the Tab key would no longer reach the controls inside the sheet.
        user->Call([=] { SetWindowLongPtrW(sheet, GWL_EXSTYLE, WS_EX_LAYOUTRTL | WS_EX_CONTROLPARENT); });
        Item(IDC_BASIC_MEDIA_LIST).Focus();
        user->Press(VK_F4);
        // The left-to-right mark in front keeps the leading number from being moved to the other
        // end of the name. The literal is in two pieces because a hex escape takes in every hex
        // digit that follows, and would swallow the 40.
        EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Entries().at(1), L"\x202A"
                                                              L"40 mm roll");
        user->Press(VK_F4);
    });
}

} // namespace
