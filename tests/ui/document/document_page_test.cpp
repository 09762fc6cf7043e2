/*
 * Drives the document page inside a preferences sheet and checks the device mode that comes back.
 * A test hands a script to Work, which opens the sheet on the fixture's input, runs the script on
 * the controls and then presses a button. Paper sizes are in tenths of a millimetre and feeds in
 * dots, 300 to the inch on the desktop model, so many expected values show whether a setting took
 * a detour through the rounded text of an edit. The shipping tests build on the main window's
 * fixture instead.
 */
#include "core/base/bytes.h"
#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/dialogs/crop_print_sheet.h"
#include "resource_module/dialogs/document_page.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/dialogs/other_sheet.h"
#include "tests/support/raw_model.h"
#include "tests/ui/main_window/fixture.h"
#include "tests/ui/preferences.h"
#include "ui/document/page_edits.h"

#include <commctrl.h>

namespace {

class Page : public testing::Test {
protected:
    explicit Page(LengthUnit unit = LengthUnit::Millimetre) : input(DefaultsIn(printer, unit)) {}

    // Works the page and then presses a button of the sheet.
    DriverDevMode Work(const std::function<void()>& script, int button = IDOK)
    {
        // user and sheet are set before the script runs, because Item, Enter and the other helpers
        // go through them. Those helpers belong inside a script.
        const auto result = ShowPreferences(printer, input, SheetMode::Embedded, [&](User& each) {
            user = &each;
            sheet = OpenDocumentPage(each);
            script();
            // A script may have closed the sheet by itself, for example by sending PSBTN_OK, and
            // then there is no button left to click.
            if (sheet->Exists())
                Item(button).Click();
        });
        EXPECT_EQ(result.Answer, button);
        return result.DevMode;
    }

    Window Item(int id) const { return sheet->Item(id); }

    // What the edit shows after the text was typed and the focus has moved on.
    std::wstring Enter(int id, std::wstring_view text) const
    {
        Item(id).Type(text);
        // Leaving the edit makes the page validate the text, so the caller gets the corrected
        // form: 22.38 comes back as 22.3.
        user->Press(VK_TAB);
        return Item(id).Text();
    }

    Texts LengthAndFeed() const { return {Item(IDC_PAGE_LENGTH_EDIT).Text(), Item(IDC_PAGE_FEED_EDIT).Text()}; }

    Texts UnitsAndRanges() const
    {
        return {Item(IDC_PAGE_LENGTH_UNIT).Text(), Item(IDC_PAGE_LENGTH_RANGE).Text(), Item(IDC_PAGE_FEED_UNIT).Text(),
                Item(IDC_PAGE_FEED_RANGE).Text()};
    }

    Window OpenMainWindow() const
    {
        user->Press({VK_MENU, 'S'});
        return user->WaitForWindowWith(IDC_MAIN_TABS);
    }

    // The message presses the button without a click, so the edit that was typed in keeps the
    // focus.
    void Apply() const { sheet->Send(PSM_PRESSBUTTON, PSBTN_APPLYNOW); }

    // The paper's id, width and length, and the feed in dots.
    static std::array<int, 4> SizeOf(const DriverDevMode& mode)
    {
        // At 300 dots to the inch a feed of 25.4 mm is 300, and 3.0 mm is 35.4 and so rounds to
        // 35.
        return {mode.Public.dmPaperSize, mode.Public.dmPaperWidth, mode.Public.dmPaperLength, mode.Private.Feed};
    }

    // Must be declared before input, which the constructor fills from the defaults of this
    // printer.
    TestPrinter printer{kDesktopModel};
    DriverDevMode input;
    User* user = nullptr;
    std::optional<Window> sheet;
};

struct PageInInches : Page {
    PageInInches() : Page(LengthUnit::Inch) {}

    // The paper, its length, the job header's length and the feed in dots, after an entry of one of the lists.
    std::array<int, 4> Choose(int list, std::wstring_view entry)
    {
        // Label formats take paper ids from 317 on in the order of the file, so Jam jar is 318.
        // Their lengths and feeds are in hundredths of a millimetre: 6000 becomes a paper length
        // of 600 tenths, and 1000 a feed of 10.0 mm or 118 dots.
        printer.SetLabelFormats(
            {MakeLabelFormat("Envelope", 504, 1000, 1000), MakeLabelFormat("Jam jar", 502, 6000, 1000)});
        const DriverDevMode result = Work([&] { Item(list).Select(entry); });
        return {result.Public.dmPaperSize, result.Public.dmPaperLength,
                static_cast<int>(result.Private.JobHeader.JobLength), result.Private.Feed};
    }
};

using PageInGermany = Page;
using PageInInchesInGermany = PageInInches;

TEST_F(Page, ShowsTheSettingsAndReturnsItsSwitches)
{
    input.Public.dmPaperSize = 502;
    input.Public.dmCopies = 3;
    input.Private.Collate = 1;
    const DriverDevMode result = Work([&] {
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Entries().size(), 8U);
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Selection(), 1);
        EXPECT_EQ(Item(IDC_PAGE_FORMAT_LIST).Entries(), Texts{L"(None)"});
        // The stored feed of 35 dots is 2.96 mm and shows as 3.0.
        EXPECT_EQ(LengthAndFeed(), (Texts{L"100.0", L"3.0"}));
        EXPECT_EQ(UnitsAndRanges(), (Texts{L"mm", L"12.7 - 1000.0", L"mm", L"3.0 - 127.0"}));
        EXPECT_EQ(Item(IDC_PAGE_COPIES_EDIT).Text(), L"3");
        EXPECT_TRUE(Item(IDC_PAGE_PORTRAIT).IsChecked());
        Item(IDC_PAGE_LANDSCAPE).Click();
        Item(IDC_PAGE_COLLATE).Click();
        // Alt+V switches the reverse order on without a click. Collate opened as 1, so the click
        // before it switches that off.
        user->Press({VK_MENU, 'V'});
    });
    EXPECT_EQ(std::tuple(result.Public.dmOrientation, result.Private.Collate, result.Private.ReverseOrder),
              std::tuple(2, 0, 1));
    EXPECT_STREQ(result.Public.dmFormName, L"40 mm roll");
}

TEST_F(PageInInches, TabbingThroughChangesNothing)
{
    // The result is compared with that of an untouched OK, not with the input, so that fields
    // which OK itself fills in do not count. The shown texts are rounded: 3.94 inches would be
    // 1001 tenths of a millimetre and 0.12 inch 36 dots. Getting 1000 and 35 shows that passing
    // through an edit does not read its text back.
    const DriverDevMode untouched = Work([] {});
    const DriverDevMode result = Work([&] {
        Item(IDC_PAGE_ROLL_CATEGORY).Focus();
        for (const int id : {IDC_PAGE_MEDIA_LIST, IDC_PAGE_FORMAT_LIST, IDC_PAGE_LENGTH_EDIT, IDC_PAGE_FEED_EDIT,
                             IDC_PAGE_PORTRAIT, IDC_PAGE_COPIES_EDIT, IDC_PAGE_COLLATE, IDC_PAGE_REVERSE_ORDER,
                             IDC_PAGE_REFRESH, IDC_PAGE_MORE_SETTINGS}) {
            user->Press(VK_TAB);
            EXPECT_EQ(user->Focused().Id(), id);
        }
        EXPECT_EQ(LengthAndFeed(), (Texts{L"3.94", L"0.12"}));
        EXPECT_EQ(UnitsAndRanges(), (Texts{L"in", L"0.50 - 39.37", L"in", L"0.12 - 5.00"}));
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 1000, 35}));
    EXPECT_TRUE(std::ranges::equal(BytesOf(result), BytesOf(untouched)));
}

TEST_F(Page, ValidatesWhatIsTyped)
{
    // Surplus decimals are cut, not rounded, and letters after the number are ignored. A length
    // without digits becomes the minimum. 4294967400 is 104 more than 2 to the power of 32, so a
    // number that wrapped around would pass as a valid 104 mm; it has to end at the maximum. The
    // cases run in this order on one sheet, and OK returns the last length, feed and copies.
    const std::tuple<int, std::wstring, std::wstring> cases[] = {
        {IDC_PAGE_LENGTH_EDIT, L"20", L"20.0"},
        {IDC_PAGE_LENGTH_EDIT, L"22.38", L"22.3"},
        {IDC_PAGE_LENGTH_EDIT, L"0000040mm", L"40.0"},
        {IDC_PAGE_LENGTH_EDIT, L"x", L"12.7"},
        {IDC_PAGE_LENGTH_EDIT, L"4294967400", L"1000.0"},
        {IDC_PAGE_FEED_EDIT, L"200", L"127.0"},
        {IDC_PAGE_FEED_EDIT, L"1", L"3.0"},
        {IDC_PAGE_COPIES_EDIT, L"0", L"1"},
        {IDC_PAGE_COPIES_EDIT, L"12000", L"9999"},
        {IDC_PAGE_COPIES_EDIT, L"many", L"9999"},
    };
    const DriverDevMode result = Work([&] {
        for (const auto& [id, typed, shown] : cases)
            EXPECT_EQ(Enter(id, typed), shown);
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 10000, 35}));
    EXPECT_EQ(result.Public.dmCopies, 9999);
}

TEST_F(Page, ALargerFeedIsKeptAndRaisesTheLength)
{
    // The feed outranks the length. 20.0 mm is valid at first, but a feed of 25.4 mm lifts the
    // minimum to 51.4 mm, and the length is raised to it instead of the feed being cut back.
    const DriverDevMode result = Work([&] {
        Enter(IDC_PAGE_LENGTH_EDIT, L"20");
        Enter(IDC_PAGE_FEED_EDIT, L"25.4");
        EXPECT_EQ(LengthAndFeed(), (Texts{L"51.4", L"25.4"}));
        EXPECT_EQ(Item(IDC_PAGE_LENGTH_RANGE).Text(), L"51.4 - 1000.0");
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 514, 300}));
    EXPECT_EQ(+result.Private.JobHeader.JobFeed, 300);
}

TEST_F(PageInInches, ConfirmsInTenthsOfAMillimetre)
{
    // Reading stops at the second point, so 1.5.9 is 1.50. One inch becomes 254 tenths of a
    // millimetre for the paper and 300 dots in the job header. The Refresh run below opens with
    // 100.0 mm, shown as 3.94 inches; taken from that text it is 100.08 mm, which gives 1001.
    const DriverDevMode result = Work([&] {
        EXPECT_EQ(Enter(IDC_PAGE_LENGTH_EDIT, L"1.5.9"), L"1.50");
        EXPECT_EQ(Enter(IDC_PAGE_FEED_EDIT, L".2"), L"0.20");
        EXPECT_EQ(Enter(IDC_PAGE_LENGTH_EDIT, L"1"), L"1.00");
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 254, 60}));
    EXPECT_EQ(std::tuple(+result.Private.LabelLength, +result.Private.JobHeader.JobLength), std::tuple(254U, 300U));

    // Refresh makes the shown length count.
    EXPECT_EQ(Work([&] { Item(IDC_PAGE_REFRESH).Click(); }).Public.dmPaperLength, 1001);
}

TEST_F(PageInInches, AChosenFixedSizeOrLabelFormatIsTheirOwn)
{
    // Through hundredths of an inch they came back as 88.9 mm and as 59.9 mm with 117 dots.
    EXPECT_EQ(Choose(IDC_PAGE_MEDIA_LIST, L"Address 1.1\" x 3.5\""), (std::array{504, 890, 1051, 35}));
    // 60.0 mm shows as 2.36 inches, which reads back as 59.9 mm, and 118 dots show as 0.39 inch,
    // which reads back as 117. The third value is the job header's length: 60.0 mm are 709 dots.
    EXPECT_EQ(Choose(IDC_PAGE_FORMAT_LIST, L"Jam jar"), (std::array{318, 600, 709, 118}));
}

TEST_F(PageInInches, AChosenSizeStaysExactOnTheMediumOfFreeLengthThatFollows)
{
    // The texts that a choice leaves were taken as typed: 88.9 mm, and 59.9 mm with 117 dots.
    printer.SetLabelFormats({MakeLabelFormat("Jam jar", 502, 6000, 1000)});
    // The roll takes over the 890 of the fixed size chosen before it. Typing 0.12 repeats the text
    // already shown, so it is no edit and the feed stays at 35 dots instead of becoming 36.
    const DriverDevMode roll = Work([&] {
        Item(IDC_PAGE_MEDIA_LIST).Select(L"Address 1.1\" x 3.5\"");
        Item(IDC_PAGE_MEDIA_LIST).Select(L"1.6\" roll");
        Enter(IDC_PAGE_FEED_EDIT, L"0.12");
    });
    EXPECT_EQ(SizeOf(roll), (std::array{502, 400, 890, 35}));
    // Going back to (None) returns the paper to its medium 502 but keeps the exact length and feed
    // that the format brought.
    const DriverDevMode released = Work([&] {
        Item(IDC_PAGE_FORMAT_LIST).Select(L"Jam jar");
        Item(IDC_PAGE_FORMAT_LIST).Select(L"(None)");
    });
    EXPECT_EQ(SizeOf(released), (std::array{502, 400, 600, 118}));
}

// The alias puts the same fixture under a second suite name, so a test filter can pick out the
// tests that expect a German region. The result must equal that of the other region, although the
// edits show a comma.
TEST_F(PageInInchesInGermany, AChosenLabelFormatIsItsOwn)
{
    EXPECT_EQ(Choose(IDC_PAGE_FORMAT_LIST, L"Jam jar"), (std::array{318, 600, 709, 118}));
}

TEST_F(PageInGermany, UsesTheComma)
{
    const DriverDevMode result = Work([&] {
        EXPECT_EQ(UnitsAndRanges(), (Texts{L"mm", L"12,7 - 1000,0", L"mm", L"3,0 - 127,0"}));
        // The point is no decimal separator here and ends the number, so 5.9 is read as 5, while
        // 42,5 keeps its decimal.
        EXPECT_EQ(Enter(IDC_PAGE_FEED_EDIT, L"5.9"), L"5,0");
        EXPECT_EQ(Enter(IDC_PAGE_LENGTH_EDIT, L"42,5"), L"42,5");
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 425, 59}));
}

TEST_F(Page, APauseValidatesWithoutLeavingTheEdit)
{
    Work([&] {
        // No Tab follows, so the page must validate after a pause while the edit keeps the focus.
        // The test waits for the text because the change comes later than the typing; 5 is below
        // the minimum of 12.7.
        const Window length = Item(IDC_PAGE_LENGTH_EDIT);
        length.Type(L"5");
        user->WaitUntil([&] { return length.Text() == L"12.7"; }, "the length to be raised");
        EXPECT_EQ(user->Focused(), length);
    });
}

TEST_F(Page, ConfirmingCommitsTheEditThatHasTheFocus)
{
    const auto typeAndApply = [&](int id, std::wstring_view text) {
        // Work would press OK after the script, which could hide an Apply that missed the text.
        // Here the sheet is closed right after Apply. user is not set on this way, so the script
        // keeps to Item and Apply, which need just the sheet.
        return ShowPreferences(printer, input, SheetMode::Embedded,
                               [&](User& each) {
                                   sheet = OpenDocumentPage(each);
                                   Item(id).Type(text);
                                   Apply();
                                   sheet->Close();
                               })
            .DevMode;
    };
    EXPECT_EQ(typeAndApply(IDC_PAGE_LENGTH_EDIT, L"80").Public.dmPaperLength, 800);
    EXPECT_EQ(+typeAndApply(IDC_PAGE_FEED_EDIT, L"10").Private.Feed, 118);
    EXPECT_EQ(typeAndApply(IDC_PAGE_COPIES_EDIT, L"12").Public.dmCopies, 12);
}

TEST_F(Page, EditsCountFromTheLastApply)
{
    // After Apply, edits must be compared with 80 and 10 and no longer with the values at opening.
    // Otherwise 100 and 3 would look untouched, and the applied 800 and 118 would come back.
    const auto applyAndTypeBack = [&] {
        Enter(IDC_PAGE_LENGTH_EDIT, L"80");
        Enter(IDC_PAGE_FEED_EDIT, L"10");
        Apply();
        Enter(IDC_PAGE_LENGTH_EDIT, L"100");
        Enter(IDC_PAGE_FEED_EDIT, L"3");
    };
    EXPECT_EQ(SizeOf(Work(applyAndTypeBack)), (std::array{501, 580, 1000, 35}));

    printer.SetDefaultSetting(L"SaveSetting", 1);
    // Cancel drops what was typed after Apply, but not what Apply took: both the returned device
    // mode and the printer's defaults hold 800 and 118.
    EXPECT_EQ(SizeOf(Work(applyAndTypeBack, IDCANCEL)), (std::array{501, 580, 800, 118}));
    EXPECT_EQ(SizeOf(printer.DefaultDevMode()), (std::array{501, 580, 800, 118}));
}

TEST_F(Page, ScrollBarsStepTheirOwnEdit)
{
    const DriverDevMode result = Work([&] {
        const auto clickArrow = [&](int id, bool right) {
            // The point is relative to the scroll bar, four pixels from its left or right end,
            // where the arrows are. One step is 0.1 mm, and a feed of 3.1 mm is 36.6 dots, rounded
            // to 37.
            const RECT area = Item(id).Area();
            Item(id).Click({right ? area.right - area.left - 4 : 4, (area.bottom - area.top) / 2});
        };
        clickArrow(IDC_PAGE_LENGTH_SCROLL, false);
        clickArrow(IDC_PAGE_FEED_SCROLL, true);
        EXPECT_EQ(LengthAndFeed(), (Texts{L"99.9", L"3.1"}));
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 999, 37}));
}

TEST(PageScrolling, StaysWithinTheLimits)
{
    // The length is 8 between the limits 5 and 40, and 33 is the position of the thumb. A page is
    // ten steps, so SB_PAGEDOWN gives 18, while 8 less 10 would fall below the lower limit and
    // stops at 5. SB_ENDSCROLL has to leave the length as it is.
    for (const auto [request, expected] : {std::array{SB_LINEUP, 7},
                                           {SB_LINEDOWN, 9},
                                           {SB_PAGEUP, 5},
                                           {SB_PAGEDOWN, 18},
                                           {SB_THUMBTRACK, 33},
                                           {SB_TOP, 5},
                                           {SB_BOTTOM, 40},
                                           {SB_ENDSCROLL, 8}})
        EXPECT_EQ(static_cast<int>(ScrolledLength({8, 5, 40}, request, 33)), expected) << request;
}

TEST_F(Page, AMediumOfFixedSizeBringsItsOwnSize)
{
    const DriverDevMode result = Work([&] {
        Item(IDC_PAGE_MEDIA_LIST).Select(L"Badge card 54 x 86 mm");
        EXPECT_EQ(LengthAndFeed(), (Texts{L"86.0", L"4.0"}));
        // The card has a fixed length, so the 50 gives way to 86.0 as soon as the focus leaves.
        EXPECT_EQ(Enter(IDC_PAGE_LENGTH_EDIT, L"50"), L"86.0");

        Item(IDC_PAGE_MEDIA_LIST).Select(L"Address 28 x 89 mm");
        EXPECT_EQ(LengthAndFeed(), (Texts{L"89.0", L"3.0"}));
        for (const int id : {IDC_PAGE_LENGTH_EDIT, IDC_PAGE_LENGTH_SCROLL, IDC_PAGE_FEED_EDIT, IDC_PAGE_FEED_SCROLL})
            EXPECT_FALSE(Item(id).IsEnabled()) << id;
        for (const int id : {IDC_PAGE_LENGTH_UNIT, IDC_PAGE_LENGTH_RANGE, IDC_PAGE_FEED_UNIT, IDC_PAGE_FEED_RANGE})
            EXPECT_TRUE(Item(id).IsEnabled()) << id;
    });
    EXPECT_EQ(SizeOf(result), (std::array{504, 280, 890, 35}));
    EXPECT_EQ(+result.Private.JobHeader.JobPaperId, 504);
}

TEST_F(Page, ALabelFormatHoldsUntilItsSizeIsChanged)
{
    // The first format is not listed, so positions in the list are not those in the file.
    printer.SetLabelFormats({MakeLabelFormat("Other", 501, 2000, 300, 1), MakeLabelFormat("Jar", 502, 6000, 1000)});
    const auto chooseJar = [&] {
        EXPECT_EQ(Item(IDC_PAGE_FORMAT_LIST).Entries(), (Texts{L"(None)", L"Jar"}));
        Item(IDC_PAGE_FORMAT_LIST).Select(L"Jar");
        EXPECT_EQ(LengthAndFeed(), (Texts{L"60.0", L"10.0"}));
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Selection(), 1);
        // Entering the text already shown is no change, so the format holds. Its paper is 318 for
        // the second place in the file, although Jar is entry 1 of the list.
        Enter(IDC_PAGE_LENGTH_EDIT, L"60.0");
    };
    input = Work(chooseJar);
    EXPECT_EQ(SizeOf(input), (std::array{318, 400, 600, 118}));
    EXPECT_STREQ(input.Public.dmFormName, L"Jar");

    const DriverDevMode released = Work([&] {
        EXPECT_EQ(Item(IDC_PAGE_FORMAT_LIST).Selection(), 1);
        // A different length releases the format: the paper falls back to the medium 502 with the
        // new 700, and the format's feed of 118 dots stays.
        Enter(IDC_PAGE_LENGTH_EDIT, L"70");
        EXPECT_EQ(Item(IDC_PAGE_FORMAT_LIST).Selection(), 0);
    });
    EXPECT_EQ(SizeOf(released), (std::array{502, 400, 700, 118}));
    EXPECT_EQ(released.Private.LabelFormatIndex, 0);
    EXPECT_EQ(SizeOf(Work([&] { Item(IDC_PAGE_FORMAT_LIST).Select(L"(None)"); })), (std::array{502, 400, 600, 118}));
}

TEST_F(Page, ChoosesTheNamedMediumWhenSomeAreNotListed)
{
    // In this family tapes have a category of their own. A data file may not describe such a model, but another
    // companion module can.
    RawModel raw(printer);
    raw.Block.ModelId = 0x2333;
    raw.Records[1].Kind = MediaKind::Tape;
    raw.Publish();
    const auto chooseNarrowRoll = [&] {
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Entries().at(1), L"25 mm roll");
        // Record 1 is now a tape and missing from this list, so entry 1 is record 2. Using the
        // position as a record number would choose paper 502 instead of 503.
        Item(IDC_PAGE_MEDIA_LIST).Select(1);
    };
    input = Work(chooseNarrowRoll);
    EXPECT_EQ(SizeOf(input), (std::array{503, 250, 1000, 35}));

    input.Public.dmPaperSize = 502;
    input.Private.TapeCategory = 1;
    // This index counts records, not list entries: 2 is the 25 mm roll, which appears at position
    // 1 once the roll category is chosen.
    input.Private.Category0MediaIndex = 2;
    const DriverDevMode result = Work([&] {
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Entries(), Texts{L"40 mm roll"});
        Item(IDC_PAGE_ROLL_CATEGORY).Click();
        EXPECT_EQ(Item(IDC_PAGE_MEDIA_LIST).Selection(), 1);
    });
    EXPECT_EQ(SizeOf(result), (std::array{503, 250, 1000, 35}));
}

TEST_F(Page, HandsItsEditsToTheMainWindowAndShowsWhatComesBack)
{
    const DriverDevMode result = Work([&] {
        // The feed is typed without a Tab, so opening the main window has to take it over first.
        Item(IDC_PAGE_FEED_EDIT).Type(L"25.4");
        const Window main = OpenMainWindow();
        EXPECT_EQ(main.Item(IDC_BASIC_FEED_EDIT).Text(), L"25.4");
        main.Item(IDC_BASIC_MEDIA_LIST).Select(L"40 mm roll");
        main.Item(IDC_BASIC_LENGTH_EDIT).Type(L"127");
        main.Item(IDC_BASIC_COPIES_EDIT).Type(L"4");
        main.Item(IDC_MAIN_TABS).Select(2);
        main.Item(IDC_OTHER_INCHES).Click();
        main.Item(IDOK).Click();

        // The unit chosen in the main window now applies to the page: 127 mm are 5.00 inches, and
        // the minimum of 51.4 mm that goes with this feed shows as 2.02.
        EXPECT_EQ(LengthAndFeed(), (Texts{L"5.00", L"1.00"}));
        EXPECT_EQ(UnitsAndRanges(), (Texts{L"in", L"2.02 - 39.37", L"in", L"0.12 - 5.00"}));
        EXPECT_EQ(Item(IDC_PAGE_COPIES_EDIT).Text(), L"4");
    });
    EXPECT_EQ(result.Public.dmCopies, 4);
    EXPECT_EQ(std::tuple(result.Public.dmPaperLength, +result.Private.Feed), std::tuple(1270, 300));
}

TEST_F(Page, ConfirmingTheSheetTakesWhatTheOpenMainWindowShows)
{
    const DriverDevMode result = Work([&] {
        Item(IDC_PAGE_LENGTH_EDIT).Focus();
        const Window main = OpenMainWindow();
        main.Item(IDC_BASIC_COPIES_EDIT).Type(L"4");
        main.Item(IDC_BASIC_FEED_EDIT).Type(L"10");
        main.Item(IDC_BASIC_LENGTH_EDIT).Type(L"80");
        // SetActiveWindow works on windows of the calling thread, so it is run through the user's
        // Call. Activating the sheet leaves the focus in the main window's length edit, and
        // PSBTN_OK must still take the 80 typed there.
        user->Call([&] { SetActiveWindow(sheet->Handle()); });
        EXPECT_EQ(user->Focused().Id(), IDC_BASIC_LENGTH_EDIT);
        sheet->Send(PSM_PRESSBUTTON, PSBTN_OK);
        user->WaitUntil([&] { return !sheet->Exists(); }, "the sheet to close");
    });
    EXPECT_EQ(SizeOf(result), (std::array{501, 580, 800, 118}));
    EXPECT_EQ(result.Public.dmCopies, 4);
}

class ShippingPage : public MainWindowTest {
protected:
    ShippingPage() { Use(kShippingModel); }

    Texts ListedMedia()
    {
        Texts listed;
        WorkEmbedded([&] { listed = page->Item(IDC_PAGE_MEDIA_LIST).Entries(); });
        return listed;
    }

    // The order of the parts counts, because the tests compare the lists entry by entry.
    static Texts Joined(std::initializer_list<Texts> parts)
    {
        Texts joined;
        for (const Texts& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    }

    // A device mode that the United States made on the roll of a full 4 inches, with crop printing on or off. What
    // the page selects and whether it lists a medium of that print area, and what its untouched OK returns.
    struct Opened {
        std::wstring Selected;
        bool ListsFullWidth;
        DriverDevMode Result;
    };
    Opened OpenFromTheUnitedStates(LengthUnit unit, bool cropPrinting)
    {
        input.Private.Unit = unit;
        input.Private.Adjust4Inch = 1;
        input.Private.Feed = 80;
        input.Public.dmPaperSize = 466;
        input.Private.CropPrint = cropPrinting ? CropMode::OnProduct : CropMode::OffProduct;
        // With crop printing on, the paper becomes the crop page, and the roll 466 is then named
        // in CropSave alone.
        input.Private.CropSave.PaperSize = 466;
        if (cropPrinting)
            input.Public.dmPaperSize = kCropPaperId;
        Opened opened;
        opened.Result = WorkEmbedded([&] {
            const Window list = page->Item(IDC_PAGE_MEDIA_LIST);
            opened.Selected = list.Text();
            opened.ListsFullWidth =
                std::ranges::any_of(list.Entries(), [](const std::wstring& name) { return name.ends_with(L"(full)"); });
        });
        return opened;
    }

    // These two and the two below are the same media without and with the adjustment; one pair
    // takes the place of the other at the head of the list.
    const Texts ordinary{L"Shipping 102 x 150 mm", L"102 mm roll"};
    const Texts adjusted{L"Shipping 102 x 150 mm (full)", L"102 mm roll (full)"};
    const Texts others{L"76 mm roll", L"Carton 102 x 50 mm", L"Product 76 x 44 mm", L"Price 50 x 16 mm"};
};

using ShippingPageInGermany = ShippingPage;

TEST_F(ShippingPage, ListsTheMediaThatTheBasicSheetLists)
{
    // OffProduct and OffShipping both leave crop printing off, while OnProduct adds the crop page
    // at the end. In these cases Adjust4Inch decides between the ordinary and the full names.
    const struct {
        std::uint8_t Adjust4Inch;
        CropMode Crop;
        short Paper;
        Texts Listed;
    } cases[] = {
        {1, CropMode::OffProduct, 465, Joined({adjusted, others})},
        {0, CropMode::OffShipping, 521, Joined({ordinary, others})},
        {1, CropMode::OnProduct, kCropPaperId, Joined({adjusted, others, {L"Page for crop printing"}})},
    };
    for (const auto& [adjust4Inch, crop, paper, listed] : cases) {
        input.Private.Adjust4Inch = adjust4Inch;
        input.Private.CropPrint = crop;
        input.Public.dmPaperSize = paper;
        EXPECT_EQ(ListedMedia(), listed) << paper;
    }
}

TEST_F(ShippingPageInGermany, ListsTheOrdinaryVariants)
{
    EXPECT_EQ(ListedMedia(), Joined({ordinary, others}));
}

TEST_F(ShippingPage, KeepsTheAdjustmentOfADeviceModeFromTheUnitedStates)
{
    for (const bool cropPrinting : {false, true}) {
        const Opened opened = OpenFromTheUnitedStates(LengthUnit::Millimetre, cropPrinting);
        EXPECT_TRUE(opened.ListsFullWidth) << cropPrinting;
        EXPECT_EQ(std::tuple(opened.Result.Public.dmPaperSize, opened.Result.Private.Adjust4Inch),
                  std::tuple(cropPrinting ? 472 : 466, 1))
            << cropPrinting;
    }
}

TEST_F(ShippingPageInGermany, OpensADeviceModeFromTheUnitedStatesWithoutTheAdjustment)
{
    // In this region the adjustment is dropped: the full roll 466 becomes its ordinary counterpart
    // 522 and keeps its feed of 80 dots. The unit changes the name in the list but not the paper.
    const struct {
        LengthUnit Unit;
        bool CropPrinting;
        std::wstring Selected;
        short Paper;
        int Feed;
    } cases[] = {
        {LengthUnit::Millimetre, false, L"102 mm roll", 522, 80},
        {LengthUnit::Inch, false, L"4\" roll", 522, 80},
        // The crop page feeds by its end margin, as every medium of fixed size.
        {LengthUnit::Millimetre, true, L"Page for crop printing", 472, 24},
    };
    for (const auto& [unit, cropPrinting, selected, paper, feed] : cases) {
        const Opened opened = OpenFromTheUnitedStates(unit, cropPrinting);
        EXPECT_EQ(opened.Selected, selected);
        EXPECT_FALSE(opened.ListsFullWidth) << selected;
        EXPECT_EQ(std::tuple(opened.Result.Public.dmPaperSize, opened.Result.Private.Adjust4Inch,
                             +opened.Result.Private.Feed),
                  std::tuple(paper, 0, feed))
            << selected;
    }
}

TEST_F(ShippingPage, LeavesThePaperToTheCropSheetWhileCropPrintingIsOn)
{
    input.Public.dmPaperSize = kCropPaperId;
    input.Private.CropPrint = CropMode::OnProduct;
    // These are the settings that return when crop printing is switched off: the 76 mm roll 523
    // with its length of 800 and feed of 80, the mirroring and the halftone. Designated fields
    // must follow the order in which the structure declares them.
    input.Private.CropSave = {.PaperSize = 523,
                              .Mirror = 1,
                              .CutRearBlank = 0,
                              .Halftone = HalftoneMethod::Dither,
                              .RotateDegree = 180,
                              .LabelLength = 800,
                              .Feed = 80};
    const DriverDevMode result = WorkEmbedded([&] {
        for (const int id : {IDC_PAGE_MEDIA_LIST, IDC_PAGE_FORMAT_LIST})
            EXPECT_FALSE(page->Item(id).IsEnabled()) << id;
        OpenFromPage();
        GoTo(L"Crop Print");
        Item(IDC_CROP_ENABLE).Click();
        Item(IDOK).Click();
        EXPECT_EQ(page->Item(IDC_PAGE_MEDIA_LIST).Text(), L"76 mm roll");
        for (const int id : {IDC_PAGE_MEDIA_LIST, IDC_PAGE_FORMAT_LIST})
            EXPECT_TRUE(page->Item(id).IsEnabled()) << id;
    });
    EXPECT_EQ(PaperOf(result), (Paper{523, 760, 800, 80}));
    EXPECT_EQ(std::tuple(result.Private.Mirror, result.Private.Halftone), std::tuple(1, HalftoneMethod::Dither));
}

TEST(PageAlone, LeavesOnlyTheMainWindowToBeSeen)
{
    const TestPrinter printer(kDesktopModel);
    // The user sees a single window in this mode, and its OK ends the whole call, with no button
    // of the page left to press.
    const auto result = ShowPreferences(printer, printer.DefaultDevMode(), SheetMode::Alone, [](User& user) {
        const Window main = user.WaitForWindowWith(IDC_MAIN_TABS);
        EXPECT_EQ(user.Windows(), std::vector{main});
        main.Item(IDC_BASIC_COPIES_EDIT).Type(L"4");
        main.Item(IDOK).Click();
    });
    EXPECT_EQ(result.DevMode.Public.dmCopies, 4);
}

} // namespace
