/*
 * Checks how the Other sheet acts on the rest of the window and on the device mode. The unit
 * buttons convert the sizes on show, the 4-inch box switches between the full and the ordinary
 * variant of a medium, and the defaults button puts settings back. Scripts that need a certain
 * medium or size set it first, then go to the Other tab, since a change there has to carry over to
 * what was entered before. The size fields are read while the window is open, the device mode
 * after it has closed.
 */
#include "resource_module/dialogs/other_sheet.h"
#include "tests/ui/main_window/fixture.h"

namespace {

// Has to be the exact caption: one test takes not finding this text as proof that the box is
// absent.
constexpr wchar_t k4InchBox[] = L"Adjust 4-inch print area";

using OtherTab = MainWindowTest;
using OtherTabInGermany = MainWindowTest;

TEST_F(OtherTab, AUnitChangeKeepsTheMediumAndConvertsItsSize)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        ChooseMedium(L"40 mm roll");
        Enter(IDC_BASIC_FEED_EDIT, L"10");
        GoTo(L"Other");
        Item(IDC_OTHER_INCHES).Click();
        // The second click on the same unit must change nothing; converting again would turn 3.94
        // into 0.16.
        Item(IDC_OTHER_INCHES).Click();
        EXPECT_EQ(ShownSize(), (Texts{L"1.6\" roll", L"1.57 in", L"3.94", L"0.39"}));
        EXPECT_EQ(TextsOf({IDC_BASIC_LENGTH_UNIT, IDC_BASIC_FEED_UNIT}), (Texts{L"in", L"in"}));
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_LENGTH}), (Texts{L"Media: 1.6\" roll", L"3.94 in"}));

        Item(IDC_OTHER_MILLIMETRES).Click();
        // The conversion starts from the rounded figures on show, so small shifts are expected:
        // 100.0 mm became 3.94 in, which is 100.076 mm and shows as 100.1, and 0.39 in is 9.906 mm
        // and shows as 9.9.
        EXPECT_EQ(ShownSize(), (Texts{L"40 mm roll", L"40.0 mm", L"100.1", L"9.9"}));
        Item(IDC_OTHER_INCHES).Click();
    });
    // 3.94 in is 1001 tenths of a millimetre, and 0.39 in at 300 dots to the inch is 117 dots.
    EXPECT_EQ(PaperOf(result), (Paper{502, 400, 1001, 117}));
    EXPECT_EQ(result.Private.Unit, LengthUnit::Inch);
}

TEST_F(OtherTab, The4InchBoxAndDefaultsSwitchTheMediumButKeepATypedLength)
{
    Use(kShippingModel, LengthUnit::Inch);
    const DriverDevMode result = Work([&] {
        ChooseMedium(L"4\" roll (full)");
        Enter(IDC_BASIC_LENGTH_EDIT, L"2.5");
        GoTo(L"Other");
        window->Named(k4InchBox).Click();
        // The box was ticked, so the click clears it and the ordinary variant takes the place of
        // the full one, while the typed 2.50 stays.
        EXPECT_EQ(ShownSize(), (Texts{L"4\" roll", L"4.02 in", L"2.50", L"0.12"}));
        EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Entries().at(0), L"Shipping 4\" x 5.9\"");

        // The defaults tick the box again and so bring back the full variant, but they leave the
        // typed length alone.
        Item(IDC_OTHER_DEFAULTS).Click();
        EXPECT_EQ(ShownSize(), (Texts{L"4\" roll (full)", L"4.02 in", L"2.50", L"0.12"}));
        window->Named(k4InchBox).Click();
    });
    // 2.5 in is 63.5 mm, hence 635.
    EXPECT_EQ(PaperOf(result), (Paper{522, 1020, 635, 24}));
    EXPECT_EQ(result.Private.Adjust4Inch, 0);

    input = result;
    // The window now opens with the box cleared. The defaults button on the Basic sheet must tick
    // it as well, or the medium and the box would disagree.
    Work([&] {
        Item(IDC_BASIC_DEFAULTS).Click();
        EXPECT_EQ(Item(IDC_BASIC_MEDIA_LIST).Text(), L"Shipping 4\" x 5.9\" (full)");
        GoTo(L"Other");
        EXPECT_TRUE(window->Named(k4InchBox).IsChecked());
    });
}

TEST_F(OtherTab, The4InchBoxKeepsATypedFeedThatTheOtherVariantAllows)
{
    const struct {
        LengthUnit Unit;
        bool Embedded;
        const wchar_t* Typed;
        const wchar_t* Shown;
        int FeedDots;
    } cases[] = {
        {LengthUnit::Millimetre, false, L"10", L"10.0", 80},
        {LengthUnit::Millimetre, true, L"10", L"10.0", 80},
        {LengthUnit::Millimetre, false, L"4", L"5.0", 40}, // the ordinary roll's end margin
        {LengthUnit::Inch, false, L"0.5", L"0.50", 102},
    };
    for (const auto& [unit, embedded, typed, shown, feedDots] : cases) {
        Use(kShippingModel, unit);
        // Gives the ordinary roll a larger end margin than the full one, so that a feed of 4 mm is
        // allowed before the switch but not after it. The lines after the margin are part of the
        // search text to single out this medium.
        printer->EditModel("end-margin = 3\nmax-feed = 127\nflags = ordinary-4-inch",
                           "end-margin = 5\nmax-feed = 127\nflags = ordinary-4-inch");
        // The medium's name depends on the unit, so each case has to pick it by the matching one.
        // Typed feeds that the ordinary roll allows must survive the click; 4 is raised to 5.0.
        const auto untick = [&] {
            ChooseMedium(unit == LengthUnit::Inch ? L"4\" roll (full)" : L"102 mm roll (full)");
            Enter(IDC_BASIC_FEED_EDIT, typed);
            GoTo(L"Other");
            window->Named(k4InchBox).Click();
            EXPECT_EQ(Item(IDC_BASIC_FEED_EDIT).Text(), shown);
        };
        const auto fromPage = [&] {
            OpenFromPage();
            untick();
            Item(IDOK).Click();
        };
        const DriverDevMode result = embedded ? WorkEmbedded(fromPage) : Work(untick);
        // The feeds follow from about 8 dots to a millimetre: 10 mm gives 80 and 5 mm gives 40.
        // Half an inch at 203 dots to the inch is 101.5, which rounds up to 102.
        EXPECT_EQ((std::array<int, 2>{result.Public.dmPaperSize, result.Private.Feed}), (std::array{522, feedDots}))
            << typed << embedded;
    }
}

TEST_F(OtherTab, The4InchBoxIsOnShowOnAModelThatAlsoArrangesFontStrokes)
{
    Use(kShippingModel);
    printer->EditModel("fine-quality", "arrange-font-stroke");
    const DriverDevMode result = Work([&] {
        GoTo(L"Other");
        window->Named(k4InchBox).Click();
    });
    EXPECT_EQ(result.Public.dmPaperSize, 521);
}

TEST_F(OtherTabInGermany, HasNo4InchBoxAndSwitchesTheAdjustmentOff)
{
    Use(kShippingModel);
    // The mode arrives with the adjustment on. As there is no box to clear it with, the window
    // itself has to switch it off.
    input.Private.Adjust4Inch = 1;
    const DriverDevMode result = Work([&] {
        GoTo(L"Other");
        EXPECT_FALSE(window->FindNamed(k4InchBox));
        EXPECT_FALSE(Item(IDC_OTHER_ADJUST_4_INCH_HINT).IsVisible());
    });
    EXPECT_EQ(result.Private.Adjust4Inch, 0);
    EXPECT_EQ(result.Public.dmPaperSize, 521);
}

TEST_F(OtherTabInGermany, OpensOnTheOrdinaryVariantOfAFullWidthMedium)
{
    for (const bool embedded : {false, true}) {
        Use(kShippingModel);
        printer->EditModel("capabilities = crop-print adjust-4-inch", "capabilities = adjust-4-inch");
        printer->EditModel("crop-output-paper = 521\n", "");
        // A mode that was saved on the full variant: paper 466 with the adjustment on. It has to
        // open as the ordinary 102 mm roll, paper 522, and keep its feed of 80 dots, shown as 10,0
        // mm.
        input.Public.dmPaperSize = 466;
        input.Private.MediaIndex = 3;
        input.Private.Adjust4Inch = 1;
        input.Private.Feed = 80;
        const auto untouched = [&] {
            EXPECT_EQ(ShownSize(), (Texts{L"102 mm roll", L"102,0 mm", L"150,0", L"10,0"})) << embedded;
        };
        const auto fromPage = [&] {
            OpenFromPage();
            untouched();
            Item(IDOK).Click();
        };
        const DriverDevMode result = embedded ? WorkEmbedded(fromPage) : Work(untouched);
        EXPECT_EQ((std::array<int, 3>{result.Public.dmPaperSize, result.Private.Feed, result.Private.Adjust4Inch}),
                  (std::array{522, 80, 0}))
            << embedded;
    }
}

TEST_F(OtherTab, TheStartOptionDependsOnTheModelAndThePort)
{
    const struct {
        const wchar_t* Model;
        const wchar_t* Port;
        int Radio;
        bool Offered;
        std::array<int, 2> StartPrintingAndWait;
    } cases[] = {
        {kDesktopModel, L"USB001", IDC_OTHER_START_AT_ONCE, true, {0, 0}},
        {kDesktopModel, L"LPT1:", IDC_OTHER_START_AT_ONCE, false, {1, 0}},
        {kShippingModel, L"LPT1:", IDC_OTHER_START_LATER, true, {1, 1}},
        {kReelModel, L"USB001", IDC_OTHER_START_AT_ONCE, false, {1, 0}},
    };
    for (const auto& row : cases) {
        Use(row.Model, LengthUnit::Millimetre, L"Label 1", row.Port);
        const DriverDevMode result = Work([&] {
            GoTo(L"Other");
            const Window radio = Item(row.Radio);
            // Hidden and greyed both count as not offered.
            EXPECT_EQ(radio.IsVisible() && radio.IsEnabled(), row.Offered);
            if (row.Offered)
                radio.Click();
        });
        // Where the option is not offered the result is {1, 0}, which differs from both choices:
        // at once gives {0, 0} and later gives {1, 1}.
        EXPECT_EQ((std::array<int, 2>{result.Private.StartPrinting, result.Private.SetWaitTime}),
                  row.StartPrintingAndWait);
    }
}

TEST_F(OtherTab, DefaultsAlsoResetTheSettingsThatHaveNoControl)
{
    Use(kReelModel);
    input.Private.ThickenThinLine = 1;
    input.Private.ImproveCooling = 1;
    // Passing through the window without a click keeps the setting, so the zeros below come from
    // the defaults button.
    EXPECT_EQ(Work([] {}).Private.ImproveCooling, 1);
    const DriverDevMode result = Work([&] {
        GoTo(L"Other");
        Item(IDC_OTHER_DEFAULTS).Click();
    });
    EXPECT_EQ(result.Private.ThickenThinLine + result.Private.ImproveCooling, 0);
    // The defaults also replace the millimetres that Use sets when no unit is given.
    EXPECT_EQ(result.Private.Unit, LengthUnit::Inch);
}

} // namespace
