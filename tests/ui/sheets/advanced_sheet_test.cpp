/*
 * Tests the Advanced tab through the real preferences window, and the colour arithmetic of its
 * sample picture directly. A window test prepares the model and the input settings, lets Work run
 * a script on the open window, and then checks the settings that Work returns. Inside the script
 * the tests compare controls, panel texts and pictures. Companion tools are replaced by recording
 * programs, which must be installed before the window opens and outlive it.
 */
#include "resource_module/dialogs/advanced_sheet.h"
#include "resource_module/dialogs/crop_print_sheet.h"
#include "resource_module/dialogs/other_sheet.h"
#include "tests/ui/main_window/fixture.h"
#include "tests/ui/recording_tool.h"
#include "ui/sheets/advanced/bright_contrast_sample.h"

namespace {

class AdvancedTab : public MainWindowTest {
protected:
    Texts Summary() const
    {
        return PanelTexts(
            {IDC_PANEL_HALFTONE, IDC_PANEL_BRIGHTNESS, IDC_PANEL_CONTRAST, IDC_PANEL_DISTRIBUTED_PRINTING});
    }

    // The spooler then holds the printer as one of another computer.
    void MakeRemote() const
    {
        // Copies the whole structure because SetPrinterW at level 2 takes a complete one; only the
        // attributes differ. Assigning them rather than adding a flag also drops the local
        // attribute.
        const auto info = GetPrinterAlloc<PRINTER_INFO_2W>(printer->Handle(), 2);
        PRINTER_INFO_2W remote = *info.Get();
        remote.Attributes = PRINTER_ATTRIBUTE_NETWORK;
        ASSERT_TRUE(SetPrinterW(printer->Handle(), 2, reinterpret_cast<BYTE*>(&remote), 0));
    }
};

TEST_F(AdvancedTab, ReturnsEverySettingAndShowsItsEffect)
{
    Use(kDesktopModel);
    // Starts away from zero, so that one Page Up has to give -20: a step of five from the stored
    // value, not from the default.
    input.Private.Brightness = -15;
    const DriverDevMode result = Work([&] {
        GoTo(L"Advanced");
        // Both pictures are taken before any change, to be compared after the settings have
        // changed.
        const Picture halftone = Item(IDC_ADVANCED_HALFTONE_PICTURE).Capture();
        const Picture sample = Item(IDC_ADVANCED_SAMPLE).Capture();
        Item(IDC_ADVANCED_BRIGHTNESS_SLIDER).Focus();
        user->Press(VK_PRIOR);
        EXPECT_TRUE(Item(IDC_MAIN_APPLY).IsEnabled());
        // Tab leads from the brightness slider to the contrast slider, where one arrow key moves
        // the contrast from 0 to 1.
        user->Press(VK_TAB);
        user->Press(VK_RIGHT);
        Item(IDC_ADVANCED_DITHER).Click();
        Item(IDC_ADVANCED_DISTRIBUTED_PRINTING).Click();

        EXPECT_EQ(TextsOf({IDC_ADVANCED_BRIGHTNESS_VALUE, IDC_ADVANCED_CONTRAST_VALUE}), (Texts{L"-20", L"  1"}));
        EXPECT_EQ(Summary(),
                  (Texts{L"Halftone: Dither", L"Brightness: -20", L"Contrast: 1", L"Distributed printing: On"}));
        EXPECT_FALSE(Item(IDC_ADVANCED_HALFTONE_PICTURE).Capture() == halftone);
        EXPECT_FALSE(Item(IDC_ADVANCED_SAMPLE).Capture() == sample);
    });
    EXPECT_EQ(result.Private.Halftone, HalftoneMethod::Dither);
    EXPECT_EQ(result.Private.Brightness, -20);
    EXPECT_EQ(result.Private.Contrast, 1);
    EXPECT_EQ(result.Private.DistributedPrinting, 1);

    // The second window opens on what the first returned. This shows that a stored setting reaches
    // the controls, and then that Defaults clears settings that came in from outside and not just
    // those changed in this window.
    input = result;
    Work([&] {
        GoTo(L"Advanced");
        EXPECT_TRUE(Item(IDC_ADVANCED_DITHER).IsChecked());
        Item(IDC_ADVANCED_DEFAULTS).Click();
        EXPECT_EQ(Summary(), (Texts{L"Halftone: Error diffusion", L"Brightness: 0", L"Contrast: 0",
                                    L"Distributed printing: Off"}));
    });
}

TEST_F(AdvancedTab, StartsItsToolsInTheCurrentUnit)
{
    // Quotes in the printer's name have to reach the tool escaped by backslashes within the quoted
    // argument.
    Use(kDesktopModel, LengthUnit::Millimetre, L"Desk \"A\"");
    const RecordingTool formats(*printer, L"LabelFormatExeName");
    const RecordingTool printers(*printer, L"DistPrintExeName");
    Work([&] {
        GoTo(L"Advanced");
        Item(IDC_ADVANCED_LABEL_FORMAT_TOOL).Click();
        EXPECT_EQ(formats.WaitForLaunch().Parameters, LR"(/p:"Desk \"A\"" /m)");
        // The tool for distributed printing can be started only once that option is ticked, as the
        // next click does.
        EXPECT_FALSE(Item(IDC_ADVANCED_DIST_PRINT_TOOL).IsEnabled());
        Item(IDC_ADVANCED_DISTRIBUTED_PRINTING).Click();

        GoTo(L"Other");
        // The unit changes while the window is open, so the second tool has to get /i although the
        // settings came in with millimetres and the first tool got /m.
        Item(IDC_OTHER_INCHES).Click();
        GoTo(L"Advanced");
        Item(IDC_ADVANCED_DIST_PRINT_TOOL).Click();
        EXPECT_EQ(printers.WaitForLaunch().Parameters, LR"("Desk \"A\"" /i)");
    });
}

TEST_F(AdvancedTab, LeavesToolsWithoutAFolderUnstarted)
{
    Use(kDesktopModel);
    const ToolWithoutFolder formats(*printer, L"LabelFormatExeName");
    const ToolWithoutFolder printers(*printer, L"DistPrintExeName");
    // This tool is named by the setup file in the usual way and does start, so it can mark the
    // time.
    const RecordingTool paper(*printer, L"PaperSettingExeName");
    Work([&] {
        GoTo(L"Advanced");
        Item(IDC_ADVANCED_DISTRIBUTED_PRINTING).Click();
        for (const int button : {IDC_ADVANCED_LABEL_FORMAT_TOOL, IDC_ADVANCED_DIST_PRINT_TOOL}) {
            Item(button).Click();
            // The button stays enabled after the click, although no tool comes of it.
            EXPECT_TRUE(Item(button).IsEnabled());
        }
        // A tool that is started after them shows when they would have run.
        GoTo(L"Basic");
        Item(IDC_BASIC_PAPER_SETTING).Click();
        paper.WaitForLaunch();
    });
    // Nothing has waited for these two, so a record written by either would still be there.
    EXPECT_FALSE(formats.HasRun());
    EXPECT_FALSE(printers.HasRun());
}

TEST_F(AdvancedTab, APrinterOfAnotherComputerCannotShareJobs)
{
    Use(kDesktopModel);
    MakeRemote();
    // The option comes in switched on and its box is disabled, so only the window itself can clear
    // it. Confirming without a change has to return 0.
    input.Private.DistributedPrinting = 1;
    const DriverDevMode result = Work([&] {
        GoTo(L"Advanced");
        EXPECT_FALSE(Item(IDC_ADVANCED_DISTRIBUTED_PRINTING).IsEnabled());
        EXPECT_FALSE(Item(IDC_ADVANCED_DIST_PRINT_TOOL).IsEnabled());
    });
    EXPECT_EQ(result.Private.DistributedPrinting, 0);
}

TEST_F(AdvancedTab, HearsAtEachRefreshWhetherThePrinterIsStillLocal)
{
    Use(kShippingModel);
    input.Private.DistributedPrinting = 1;
    const DriverDevMode result = Work([&] {
        GoTo(L"Advanced");
        EXPECT_TRUE(Item(IDC_ADVANCED_DIST_PRINT_TOOL).IsEnabled());
        // The printer changes under the open window, after the tab was first shown with the tool
        // enabled. The sheet has to ask again at the refresh below instead of relying on what it
        // learned on opening.
        MakeRemote();
        // Switching crop printing refreshes the sheet.
        GoTo(L"Crop Print");
        Item(IDC_CROP_ENABLE).Click();
        GoTo(L"Advanced");
        EXPECT_FALSE(Item(IDC_ADVANCED_DISTRIBUTED_PRINTING).IsEnabled());
        EXPECT_FALSE(Item(IDC_ADVANCED_DIST_PRINT_TOOL).IsEnabled());
    });
    EXPECT_EQ(result.Private.DistributedPrinting, 0);
}

// The expected values fit a contrast that scales the distance from 128 and a brightness that adds
// a share of 255. At contrast 20, 200 lies 72 above the middle, and 72 * 1.25 + 128 is 218; at
// -20, 72 * 0.8 + 128 is cut to 185. The last case fixes the order: brightness first takes 250 to
// the limit of 255, then contrast gives 127 * 0.8 + 128, cut to 229.
TEST(SamplePalette, FollowsBrightnessAndContrast)
{
    const struct {
        BYTE Value;
        int Brightness;
        int Contrast;
        int Adjusted;
    } cases[] = {
        {200, 0, 20, 218}, {200, 0, -20, 185}, {100, 20, 0, 151},   {100, -20, 0, 48},
        {250, 20, 0, 255}, {10, 0, 20, 0},     {250, 20, -20, 229},
    };
    for (const auto& [value, brightness, contrast, adjusted] : cases)
        EXPECT_EQ(AdjustColorChannels({0, value, 0, 0}, brightness, contrast).rgbGreen, adjusted);

    // Even without any adjustment the palette loses its colour: all three channels end at the same
    // grey.
    RGBQUAD palette[] = {{.rgbBlue = 11, .rgbGreen = 100, .rgbRed = 200, .rgbReserved = 0}};
    BrightContrastSample(0, 0).AdjustPalette(palette);
    EXPECT_EQ((std::array<int, 3>{palette[0].rgbRed, palette[0].rgbGreen, palette[0].rgbBlue}),
              (std::array{76, 76, 76}));
}

} // namespace
