/*
 * Tests the Basic tab through the real preferences window, and the rules behind it directly. The
 * window tests type, click and spin in a script given to Work, compare the tab with the summary
 * panel beside it, and then check the returned settings. Lengths go through three forms: text in
 * the current unit, tenths of a millimetre in the public part, and dots for the feed. The tests of
 * the rules at the end need no window and no printer, as they build their settings and model data
 * themselves.
 */
#include "resource_module/dialogs/advanced_sheet.h"
#include "tests/ui/main_window/fixture.h"
#include "tests/ui/recording_tool.h"
#include "ui/sheets/basic/basic_rules.h"

namespace {

using BasicTab = MainWindowTest;
using BasicTabInGermany = MainWindowTest;

TEST_F(BasicTab, ReturnsEverySettingAndSumsThemUp)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        // Taken before any change, as each of the three pictures has to follow the settings made
        // below.
        const Picture copies = Item(IDC_BASIC_COPIES_PICTURE).Capture();
        const Picture label = PanelItem(IDC_PANEL_LAYOUT_PICTURE).Capture();
        const Picture cuts = PanelItem(IDC_PANEL_CUT_PICTURE).Capture();
        ChooseMedium(L"40 mm roll");
        Enter(IDC_BASIC_LENGTH_EDIT, L"72.5");
        Enter(IDC_BASIC_FEED_EDIT, L"5");
        Enter(IDC_BASIC_COPIES_EDIT, L"12");
        Enter(IDC_BASIC_CUT_INTERVAL_EDIT, L"4");
        // Clicks toggle. Cut at end is on at the start, so its click switches it off, while Cut
        // every is left alone and stays on; the last check expects 0 and 1 for them.
        for (const wchar_t* name : {L"Landscape", L"Rotate 180\u00B0", L"Collate", L"Reverse order", L"Cut at end",
                                    L"Mirror image", L"Trim blank end"})
            window->Named(name).Click();

        // This model has no peeler, so the panel hides that line instead of showing it as off.
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_WIDTH, IDC_PANEL_LENGTH, IDC_PANEL_FEED, IDC_PANEL_COPIES,
                              IDC_PANEL_CUT_REAR_BLANK, IDC_PANEL_PEELER}),
                  (Texts{L"Media: 40 mm roll", L"40.0 mm", L"72.5 mm", L"5.0 mm", L"Copies: 12", L"Trim blank end: On",
                         L"(hidden)"}));
        EXPECT_FALSE(Item(IDC_BASIC_COPIES_PICTURE).Capture() == copies);
        EXPECT_FALSE(PanelItem(IDC_PANEL_LAYOUT_PICTURE).Capture() == label);
        EXPECT_FALSE(PanelItem(IDC_PANEL_CUT_PICTURE).Capture() == cuts);
    });
    const PrivateDevMode& settings = result.Private;
    // Paper identifier, width and length in tenths of a millimetre, and feed in dots. The 72.5 mm
    // typed become 725, and 5 mm at 300 dpi are 5 / 25.4 * 300, or 59 dots.
    EXPECT_EQ(PaperOf(result), (Paper{502, 400, 725, 59}));
    EXPECT_EQ(result.Public.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(result.Public.dmCopies, 12);
    // The plus yields a value, so EXPECT_EQ binds its reference to that copy and not to the field.
    EXPECT_EQ(+settings.CutEveryNum, 4U);
    // This model's labels are upright at 180 degrees.
    EXPECT_EQ(settings.RotateDegree, 0);
    EXPECT_EQ((std::array<int, 6>{settings.Collate, settings.ReverseOrder, settings.CutEvery, settings.CutAtEnd,
                                  settings.Mirror, settings.CutRearBlank}),
              (std::array{1, 1, 1, 0, 1, 1}));
}

TEST_F(BasicTab, DefaultsBringBackTheSheetAndThePanel)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        // Covers the whole layout area, so one comparison after Defaults shows that nothing drawn
        // there was left behind.
        const Picture panel = PanelItem(IDC_PANEL_LAYOUT_AREA).Capture();
        ChooseMedium(L"Shelf 50 x 30 mm");
        Enter(IDC_BASIC_COPIES_EDIT, L"12");
        for (const wchar_t* name : {L"Landscape", L"Rotate 180\u00B0", L"Collate", L"Cut every", L"Mirror image"})
            window->Named(name).Click();
        // The click above has switched Cut every off, and its interval goes with it.
        EXPECT_FALSE(Item(IDC_BASIC_CUT_INTERVAL_EDIT).IsEnabled());

        Item(IDC_BASIC_DEFAULTS).Click();
        // Defaults leads back to the settings the window opened with, so nothing remains to be
        // applied.
        EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());
        EXPECT_TRUE(Item(IDC_BASIC_LENGTH_EDIT).IsEnabled());
        EXPECT_TRUE(PanelItem(IDC_PANEL_LAYOUT_AREA).Capture() == panel);
    });
    // The 58 mm roll at 100 mm; 35 dots are the default feed of 3 mm at 300 dpi.
    EXPECT_EQ(PaperOf(result), (Paper{501, 580, 1000, 35}));
}

TEST_F(BasicTab, UndoesInvalidTypingAndLimitsWhatIsCommitted)
{
    // Accepted is the text right after typing, Committed the text once the focus has left. In
    // 4x5.6.7 the letter and the second point are refused, leaving 45.67, which is then cut to
    // 45.6 and not rounded up. Each edit also has a longest text: 1.2345 loses its point and its
    // fifth digit as a number of copies.
    const struct {
        int Edit;
        const wchar_t* Typed;
        const wchar_t* Accepted;
        const wchar_t* Committed;
    } cases[] = {
        {IDC_BASIC_LENGTH_EDIT, L"2", L"2", L"12.7"},
        {IDC_BASIC_LENGTH_EDIT, L"1234567", L"123456", L"1000.0"},
        {IDC_BASIC_LENGTH_EDIT, L"4x5.6.7", L"45.67", L"45.6"},
        {IDC_BASIC_LENGTH_EDIT, L"", L"", L"12.7"},
        {IDC_BASIC_FEED_EDIT, L"1-", L"1", L"3.0"},
        {IDC_BASIC_FEED_EDIT, L"999999", L"99999", L"127.0"},
        {IDC_BASIC_COPIES_EDIT, L"0", L"0", L"1"},
        {IDC_BASIC_COPIES_EDIT, L"1.2345", L"1234", L"1234"},
        {IDC_BASIC_CUT_INTERVAL_EDIT, L"0", L"0", L"1"},
        {IDC_BASIC_CUT_INTERVAL_EDIT, L"9a87", L"98", L"98"},
    };
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        // All cases run in one window, so their order counts. The last length is committed as
        // 12.7, and the feed that later grows to 127.0 pushes it up.
        for (const auto& [edit, typed, accepted, committed] : cases) {
            Item(edit).Type(typed);
            EXPECT_EQ(Item(edit).Text(), accepted);
            user->Press(VK_TAB);
            EXPECT_EQ(Item(edit).Text(), committed);
        }
        // Twice the feed and half a millimetre.
        EXPECT_EQ(Item(IDC_BASIC_LENGTH_EDIT).Text(), L"254.6");
        // Return is pressed with the focus still in the edit, so here no Tab has committed the 0.
        // The settings must still come back with one copy.
        Item(IDC_BASIC_COPIES_EDIT).Type(L"0");
        user->Press(VK_RETURN);
    });
    EXPECT_EQ(PaperOf(result), (Paper{501, 580, 2546, 1500}));
    EXPECT_EQ(result.Public.dmCopies, 1);
}

TEST_F(BasicTab, ArrowsStepWithinTheLimits)
{
    // The rows build on each other. A step is 0.01 inches: the length goes from 3.94 to 3.91. The
    // feed climbs from 0.12 to 0.14, and four steps down end at its lower limit of 0.12 instead of
    // 0.10. One copy cannot become fewer, so two steps up then give 3.
    const struct {
        int Spin;
        int Steps;
        int Edit;
        const wchar_t* Text;
    } cases[] = {
        {IDC_BASIC_LENGTH_SPIN, -3, IDC_BASIC_LENGTH_EDIT, L"3.91"},
        {IDC_BASIC_FEED_SPIN, 2, IDC_BASIC_FEED_EDIT, L"0.14"},
        {IDC_BASIC_FEED_SPIN, -4, IDC_BASIC_FEED_EDIT, L"0.12"},
        {IDC_BASIC_COPIES_SPIN, -1, IDC_BASIC_COPIES_EDIT, L"1"},
        {IDC_BASIC_COPIES_SPIN, 2, IDC_BASIC_COPIES_EDIT, L"3"},
        {IDC_BASIC_CUT_INTERVAL_SPIN, 1, IDC_BASIC_CUT_INTERVAL_EDIT, L"2"},
    };
    Use(kDesktopModel, LengthUnit::Inch);
    const DriverDevMode result = Work([&] {
        for (const auto& [spin, steps, edit, text] : cases) {
            Item(spin).Spin(steps);
            EXPECT_EQ(Item(edit).Text(), text);
        }
        // The panel has to follow the arrows as it follows typing, and show inches as well, in the
        // name of the medium too.
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_WIDTH, IDC_PANEL_LENGTH, IDC_PANEL_FEED}),
                  (Texts{L"Media: 2.3\" roll", L"2.28 in", L"3.91 in", L"0.12 in"}));
    });
    // The feed is back at its first text, so it is still 35 dots and not the 36 of 0.12 inches.
    EXPECT_EQ(PaperOf(result), (Paper{501, 580, 993, 35}));
}

TEST_F(BasicTabInGermany, TakesAndShowsTheComma)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        // Here the comma is the decimal sign and the point is refused like a letter, so 4.2,5
        // becomes 42,5 and is returned as 425 tenths of a millimetre.
        EXPECT_EQ(Enter(IDC_BASIC_LENGTH_EDIT, L"4.2,5"), L"42,5");
        EXPECT_EQ(PanelTexts({IDC_PANEL_WIDTH, IDC_PANEL_LENGTH, IDC_PANEL_FEED}),
                  (Texts{L"58,0 mm", L"42,5 mm", L"3,0 mm"}));
    });
    EXPECT_EQ(result.Public.dmPaperLength, 425);
}

TEST_F(BasicTab, EveryOptionOfAModelHasAVisibleBoxOfItsOwn)
{
    // The ampersands mark the access keys. They are part of the compared text, so a changed key
    // fails the test as well.
    const std::pair<const wchar_t*, Texts> cases[] = {
        {kDesktopModel, {L"Cut &every", L"Cu&t at end", L"M&irror image", L"Trim blan&k end"}},
        {kShippingModel,
         {L"Cut &every", L"Cu&t at end", L"M&irror image", L"Trim blan&k end", L"Peel off eac&h label"}},
        {kTapeModel, {L"M&irror image", L"Trim blan&k end"}},
        {kReelModel, {L"Cu&t at end", L"M&irror image"}},
    };
    for (const auto& [model, options] : cases) {
        Use(model);
        Work([&] {
            Texts shown;
            // Goes through the whole range of option boxes and collects the visible ones in the
            // order of their identifiers, so a box too many, a missing one and a wrong order all
            // show.
            for (int id = IDC_BASIC_OPTION_FIRST; id <= IDC_BASIC_OPTION_LAST; ++id) {
                if (Item(id).IsVisible())
                    shown.push_back(Item(id).Text());
            }
            EXPECT_EQ(shown, options);
            // The interval belongs to Cut every, which is first in the list of each model that has
            // it. The tape and reel models must hide the edit.
            EXPECT_EQ(Item(IDC_BASIC_CUT_INTERVAL_EDIT).IsVisible(), options[0] == L"Cut &every");
        });
    }
}

TEST_F(BasicTab, OnlyDieCutLabelsArePeeled)
{
    Use(kShippingModel);
    const DriverDevMode result = Work([&] {
        const Window peeler = window->Named(L"Peel off each label");
        // Ticked while a die-cut label is chosen, since the roll chosen next disables the box.
        peeler.Click();
        EXPECT_EQ(PanelItem(IDC_PANEL_PEELER).Text(), L"Peel off each label: On");
        const Picture inEffect = PanelItem(IDC_PANEL_PEELER).Capture();
        ChooseMedium(L"76 mm roll");
        // The roll suspends the option without clearing it. After the return to a die-cut label
        // nobody ticks the box again, and yet the result has to be 1.
        EXPECT_FALSE(peeler.IsEnabled());
        EXPECT_FALSE(PanelItem(IDC_PANEL_PEELER).Capture() == inEffect);
        ChooseMedium(L"Carton 102 x 50 mm");
    });
    EXPECT_EQ(result.Private.PeelerFunction, 1);
}

TEST_F(BasicTab, TheTapeModelHasStripsTubesAndFlags)
{
    Use(kTapeModel);
    const DriverDevMode result = Work([&] {
        for (const wchar_t* medium : {L"PVC tube 7 mm", L"Cable flag 22 x 48 mm"}) {
            // Tubes and flags are tried first, because mirroring must be available again for the
            // strips that follow.
            ChooseMedium(medium);
            EXPECT_FALSE(window->Named(L"Mirror image").IsEnabled());
        }
        ChooseMedium(L"32 mm tape, 3 strips");
        window->Named(L"Mirror image").Click();
        EXPECT_EQ(PanelItem(IDC_PANEL_WIDTH).Text(), L"32.0 mm");
        // Rotated strips have no picture of their own.
        EXPECT_LT(PanelItem(IDC_PANEL_LENGTH).Area().left, PanelItem(IDC_PANEL_FEED).Area().left);
        Item(IDC_BASIC_ROTATE).Click();
    });
    EXPECT_EQ(result.Public.dmPaperSize, 545);
    // Three strips are stored as the two splits between them.
    EXPECT_EQ(result.Private.SplitCount, 2);
    EXPECT_EQ(result.Private.Mirror, 1);
    EXPECT_EQ(result.Private.RotateDegree, 0);
}

TEST_F(BasicTab, TheReelModelShowsALabelWithoutAFeed)
{
    Use(kReelModel);
    Work([&] {
        // 10 mm is below the shortest length of this model and is raised to 50.0 as soon as it is
        // committed.
        EXPECT_EQ(Enter(IDC_BASIC_LENGTH_EDIT, L"10"), L"50.0");
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_LENGTH, IDC_PANEL_FEED}),
                  (Texts{L"Label: Packing tape 48 mm", L"50.0 mm", L""}));
    });
}

TEST_F(BasicTab, StartsThePaperSettingToolForThePrinter)
{
    Use(kDesktopModel, LengthUnit::Inch, L"Desk \"A\"");
    const RecordingTool tool(*printer, L"PaperSettingExeName");
    Work([&] {
        Item(IDC_BASIC_PAPER_SETTING).Click();
        // The tool gets the printer's name as one quoted argument with its inner quotes escaped,
        // and /i because the settings are in inches.
        EXPECT_EQ(tool.WaitForLaunch().Parameters, LR"("Desk \"A\"" /i)");
    });
}

TEST_F(BasicTab, LeavesAPaperSettingToolWithoutAFolderUnstarted)
{
    Use(kDesktopModel);
    const ToolWithoutFolder named(*printer, L"PaperSettingExeName");
    // This tool is named in the usual way and does start, which makes it the marker for the time
    // the other would have needed.
    const RecordingTool formats(*printer, L"LabelFormatExeName");
    Work([&] {
        Item(IDC_BASIC_PAPER_SETTING).Click();
        EXPECT_TRUE(Item(IDC_BASIC_PAPER_SETTING).IsEnabled());
        // A tool that is started after it shows when the other would have run.
        GoTo(L"Advanced");
        Item(IDC_ADVANCED_LABEL_FORMAT_TOOL).Click();
        formats.WaitForLaunch();
    });
    EXPECT_FALSE(named.HasRun());
}

TEST(BasicRules, TheCopiesPictureShowsTheOrder)
{
    // Indexed by three bits: 1 for a single copy, 2 for collated, 4 for reversed. Key 6 is two
    // collated copies in reverse order, picture 146. With a single copy collating makes no
    // difference, so keys 1 and 3 share picture 140, and 5 and 7 share 141.
    constexpr int kPictures[] = {142, 140, 144, 140, 145, 141, 146, 141};
    for (int key = 0; key < std::ssize(kPictures); ++key) {
        DriverDevMode devMode{};
        devMode.Public.dmCopies = (key & 1) != 0 ? 1 : 2;
        devMode.Private.Collate = (key & 2) != 0;
        devMode.Private.ReverseOrder = (key & 4) != 0;
        EXPECT_EQ(CopiesPictureId(devMode), kPictures[key]) << key;
    }
}

TEST(BasicRules, TheFeedKeepsItsLengthAtTheDefaultResolution)
{
    ModelBlock block{};
    block.Resolutions[0] = 360;
    const SpoolerPrinter noPrinter(nullptr);
    // At 720 dpi 85 dots are as long as 42.5 at 360 dpi, rounded up to 43. A stored resolution of
    // 0 gives no ratio to convert by, so the feed keeps its 85 dots and only the resolution is
    // replaced.
    for (const auto& [dpi, feedDots] : {std::pair(720, 43), {0, 85}}) {
        DriverDevMode devMode{};
        devMode.Public.dmYResolution = static_cast<short>(dpi);
        devMode.Private.Feed = 85;
        ResetResolution(devMode, ModelCapabilities(SetupPaths(noPrinter), ModelInfo(noPrinter, nullptr, block)));
        EXPECT_EQ(+devMode.Private.Feed, feedDots);
        EXPECT_EQ(devMode.Public.dmYResolution, 360);
    }
}

TEST(BasicRules, TubesAndSpecialSheetsAreNotCutButFlagsAlwaysAre)
{
    // The last row combines a flag with a special sheet, to show that the flag prevails: cutting
    // at intervals stays available although the tape row above loses it on a special sheet.
    // Cutting at the end is not offered for the flag.
    const struct {
        MediaKind Medium;
        bool SpecialSheet;
        std::array<bool, 3> CutEveryIntervalAndAtEnd;
    } cases[] = {
        {MediaKind::Tape, false, {true, true, true}},
        {MediaKind::Tape, true, {false, false, false}},
        {MediaKind::PvcTube, false, {false, false, true}},
        {MediaKind::DieCutFlag, true, {true, true, false}},
    };
    for (const auto& [medium, specialSheet, expected] : cases) {
        PrivateDevMode settings{};
        // Switched on because the interval is disabled without it, which would hide the effect of
        // the medium.
        settings.CutEvery = 1;
        settings.FeedSpecialSheet = specialSheet;
        const OptionStates enabled = EnabledOptions(settings, medium, false, false);
        EXPECT_EQ((std::array{enabled.CutEvery, enabled.CutInterval, enabled.CutAtEnd}), expected);
    }
}

} // namespace
