/*
 * Tests the Crop Print tab and above all what it does to the other tabs: while it is on, it
 * replaces the medium and several settings, and switching it off has to bring them back. The
 * settings to restore must survive in what Work returns, so several tests feed one window's result
 * into the next as input. Others edit the model file to give the printer a narrow head or narrow
 * media, and check that a stored choice which cannot be shown is still kept. The rule for wide
 * output sizes is tested without a window.
 */
#include "resource_module/dialogs/advanced_sheet.h"
#include "resource_module/dialogs/crop_print_sheet.h"
#include "resource_module/dialogs/crop_warning_dialog.h"
#include "resource_module/dialogs/other_sheet.h"
#include "tests/ui/main_window/fixture.h"
#include "ui/sheets/crop/crop_settings.h"

namespace {

class CropTab : public MainWindowTest {
protected:
    CropTab() { Use(kShippingModel); }

    void SwitchCropPrinting() const
    {
        // A click toggles, so the same helper switches crop printing off when it is on. It leaves
        // the Crop Print tab in front.
        GoTo(L"Crop Print");
        Item(IDC_CROP_ENABLE).Click();
    }

    // The settings that crop printing overrides.
    static std::array<int, 4> Overridden(const DriverDevMode& mode)
    {
        // In the order mirror, trim, halftone, rotation. Among the halftones expected below, 0 is
        // dither, 1 is binary and 3 is this model's default. Crop printing itself forces 0, 0, 1,
        // 180.
        const PrivateDevMode& settings = mode.Private;
        return {settings.Mirror, settings.CutRearBlank, static_cast<int>(settings.Halftone), settings.RotateDegree};
    }

    // Crop printing switched on over the 76 mm roll at 80 mm with a 10 mm feed, mirrored and dithered.
    DriverDevMode CropPrintingOverARoll()
    {
        // Everything is set before crop printing comes on, since it disables the controls used
        // here. The caller gets settings with crop printing active and the roll's values kept
        // behind it.
        return Work([&] {
            ChooseMedium(L"76 mm roll");
            Enter(IDC_BASIC_LENGTH_EDIT, L"80");
            Enter(IDC_BASIC_FEED_EDIT, L"10");
            window->Named(L"Mirror image").Click();
            GoTo(L"Advanced");
            Item(IDC_ADVANCED_DITHER).Click();
            SwitchCropPrinting();
        });
    }
};

TEST_F(CropTab, OverridesTheOtherSheetsUntilItIsSwitchedOffAgainLater)
{
    // The result becomes the input of the second window, so what is restored there has to travel
    // within the settings.
    input = Work([&] {
        ChooseMedium(L"76 mm roll");
        Enter(IDC_BASIC_LENGTH_EDIT, L"80");
        Enter(IDC_BASIC_FEED_EDIT, L"10");
        window->Named(L"Mirror image").Click();
        Item(IDC_BASIC_ROTATE).Click();
        // The output size can be chosen only while crop printing is on, hence the switch before
        // the selection.
        EXPECT_FALSE(Item(IDC_CROP_OUTPUT_SIZE_LIST).IsEnabled());

        SwitchCropPrinting();
        const Picture vertical = Item(IDC_CROP_PICTURE).Capture();
        Item(IDC_CROP_OUTPUT_SIZE_LIST).Select(L"Product 76 x 44 mm");
        Item(IDC_CROP_ORDER_HORIZONTAL).Click();
        EXPECT_FALSE(Item(IDC_CROP_PICTURE).Capture() == vertical);
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_WIDTH, IDC_PANEL_LENGTH, IDC_PANEL_HALFTONE}),
                  (Texts{L"Media: Page for crop printing", L"(hidden)", L"(hidden)", L"Halftone: Binary"}));
        for (const int id : {IDC_BASIC_MEDIA_LIST, IDC_BASIC_ROTATE, IDC_BASIC_OPTION_4, IDC_ADVANCED_DITHER})
            EXPECT_FALSE(Item(id).IsEnabled()) << id;
    });
    // The page is A4 in tenths of a millimetre. Its 24 dots are a feed of 3 mm at 203 dpi, not the
    // 10 mm entered for the roll.
    EXPECT_EQ(PaperOf(input), (Paper{472, 2100, 2970, 24}));
    EXPECT_EQ(Overridden(input), (std::array{0, 0, 1, 180}));
    EXPECT_EQ(input.Private.CropPrint, CropMode::OnProduct);
    EXPECT_EQ(+input.Private.CropOutputPaperSize, 525);
    EXPECT_EQ(input.Private.CropPrintPrintOrder, 1);

    const DriverDevMode result = Work([&] {
        EXPECT_TRUE(Item(IDC_CROP_ORDER_HORIZONTAL).IsChecked());
        SwitchCropPrinting();
        EXPECT_EQ(PanelTexts({IDC_PANEL_MEDIA, IDC_PANEL_LENGTH}), (Texts{L"Media: 76 mm roll", L"80.0 mm"}));
    });
    // The roll is back with its own values: 80 mm long, and 10 mm of feed as 80 dots. Mirroring,
    // the default halftone and the rotation chosen before return too.
    EXPECT_EQ(PaperOf(result), (Paper{523, 760, 800, 80}));
    EXPECT_EQ(Overridden(result), (std::array{1, 0, 3, 0}));
}

TEST_F(CropTab, OpeningItOnAnApplicationsPaperKeepsWhatSwitchingItOffBringsBack)
{
    const DriverDevMode cropOn = CropPrintingOverARoll();
    const auto look = [&] {
        GoTo(L"Crop Print");
        EXPECT_TRUE(Item(IDC_CROP_ENABLE).IsChecked());
    };
    for (const bool embedded : {false, true}) {
        for (const int button : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(testing::Message() << (embedded ? "embedded, " : "alone, ") << button);
            // The merge leaves crop printing on under the paper that an application names.
            input = cropOn;
            // The same paper as the roll underneath, so only the stored crop mode tells that crop
            // printing is on.
            input.Public.dmPaperSize = 523;
            // This window is merely opened and confirmed. It must put the crop paper back without
            // taking the current overridden values for those to be restored later.
            input = embedded ? WorkFromPage(look) : Work(look);
            EXPECT_EQ(input.Public.dmPaperSize, kCropPaperId);

            // What was applied counts, whether the window is then confirmed or cancelled.
            const DriverDevMode result = Work(
                [&] {
                    SwitchCropPrinting();
                    Item(IDC_MAIN_APPLY).Click();
                },
                button);
            // The same is expected for OK and Cancel, because Apply came first in both. The
            // halftone is 0 for the dither chosen over the roll, and the rotation 180 as nobody
            // changed it.
            EXPECT_EQ(PaperOf(result), (Paper{523, 760, 800, 80}));
            EXPECT_EQ(Overridden(result), (std::array{1, 0, 0, 180}));
        }
    }
}

TEST_F(CropTab, SwitchedOffAfterItCameOnWithoutItBringsBackThePrintersSettings)
{
    // Crop printing was not switched on in a window here, so no earlier settings are at hand.
    // Switching it off has to fall back on the 102 x 150 mm label with its default feed and
    // settings.
    const auto switchedOff = [&] {
        const DriverDevMode result = Work([&] { SwitchCropPrinting(); });
        EXPECT_EQ(PaperOf(result), (Paper{465, 1020, 1500, 24}));
        EXPECT_EQ(Overridden(result), (std::array{0, 0, 3, 180}));
        EXPECT_EQ(result.Private.CropPrint, CropMode::OffProduct);
    };
    input.Public.dmPaperSize = 472; // an application's choice
    switchedOff();
    printer->SetDefaultSetting(L"PaperSize", 472); // what the default settings captured
    printer->SetDefaultSetting(L"CropPrint", 2);
    // Read again after both changes, so the input is made from defaults that have crop printing in
    // them. Even then the label and not the crop page has to come back.
    input = printer->DefaultDevMode();
    input.Private.Unit = LengthUnit::Millimetre;
    switchedOff();
}

TEST_F(CropTab, ALongLabelInInchesComesBackWhole)
{
    input.Private.Unit = LengthUnit::Inch;
    const DriverDevMode result = Work([&] {
        ChooseMedium(L"3\" roll");
        Enter(IDC_BASIC_LENGTH_EDIT, L"100");
        SwitchCropPrinting();
        SwitchCropPrinting();
    });
    // 100 inches are 100 * 254 tenths of a millimetre. The value has to survive the way there and
    // back in full, and still fits the short that holds it.
    EXPECT_EQ(result.Public.dmPaperLength, 25400);
}

TEST_F(CropTab, TheFirstLengthCanBeTypedAgainAfterwards)
{
    input.Public.dmPaperSize = 523;
    const DriverDevMode result = Work([&] {
        // This first length is the one that crop printing sets aside and restores. The 150 typed
        // later has to replace it, also in the private part of the settings.
        Enter(IDC_BASIC_LENGTH_EDIT, L"80");
        SwitchCropPrinting();
        SwitchCropPrinting();
        GoTo(L"Basic");
        Enter(IDC_BASIC_LENGTH_EDIT, L"150");
    });
    EXPECT_EQ(+result.Private.LabelLength, 1500U);
}

TEST_F(CropTab, ShippingLabelsWarnAndLeaveOnlyWideSizes)
{
    const DriverDevMode result = Work([&] {
        SwitchCropPrinting();
        Item(IDC_CROP_OUTPUT_SIZE_LIST).Select(L"76 mm roll");
        // Only OK counts the ticked box.
        for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
            // The second round shows that the box ticked before Escape did not count, as the
            // warning has to appear again.
            Item(IDC_CROP_SHIPPING_LABEL).Click();
            const Window warning = user->WaitForWindowWith(IDC_CROP_WARNING_SUPPRESS);
            EXPECT_EQ(warning.Text(), L"Corvane LP-420");
            warning.Item(IDC_CROP_WARNING_SUPPRESS).Click();
            user->Press(key);
            // Goes back to product labels, so that the next click on shipping labels is a change
            // once more.
            Item(IDC_CROP_PRODUCT_LABEL).Click();
        }
        // After OK with the box ticked no warning comes up, and the script can go straight on to
        // another tab.
        Item(IDC_CROP_SHIPPING_LABEL).Click();
        GoTo(L"Other");
        Item(IDC_OTHER_INCHES).Click();
        // The 76 mm roll selected above is too narrow for a shipping label and drops out of the
        // list, so the choice moves to paper 521. The entries are also renamed in the new unit.
        EXPECT_EQ(Item(IDC_CROP_OUTPUT_SIZE_LIST).Entries(),
                  (Texts{L"Shipping 4\" x 5.9\"", L"4\" roll", L"Carton 4\" x 2\""}));
    });
    EXPECT_EQ(result.Private.CropPrint, CropMode::OnShipping);
    EXPECT_EQ(result.Private.CropWarningSuppressed, 1);
    EXPECT_EQ(+result.Private.CropOutputPaperSize, 521);
}

TEST_F(CropTab, EverySheetsDefaultsButTheOtherOnesSwitchItOff)
{
    for (const auto& [tab, button] : {std::pair(L"Basic", IDC_BASIC_DEFAULTS),
                                      {L"Advanced", IDC_ADVANCED_DEFAULTS},
                                      {L"Other", IDC_OTHER_DEFAULTS},
                                      {L"Crop Print", IDC_CROP_DEFAULTS}}) {
        // The input is not replaced by the result, so each tab starts with crop printing off and
        // switches it on itself.
        const DriverDevMode result = Work([&] {
            SwitchCropPrinting();
            GoTo(tab);
            Item(button).Click();
        });
        // The paper has to agree with the mode: the crop page 472 while it stays on, the shipping
        // label 465 once Defaults has switched it off.
        const bool staysOn = button == IDC_OTHER_DEFAULTS;
        EXPECT_EQ(IsCropOn(result.Private.CropPrint), staysOn) << tab;
        EXPECT_EQ(result.Public.dmPaperSize, staysOn ? 472 : 465) << tab;
    }
}

TEST_F(CropTab, DefaultsResetTheLabelTypeTheOrderAndTheSize)
{
    // Gives the model another default size, so the 525 expected at the end can be told from the
    // usual 521.
    printer->EditModel("crop-output-paper = 521", "crop-output-paper = 525");
    input.Public.dmPaperSize = kCropPaperId;
    input.Private.CropPrint = CropMode::OnShipping;
    input.Private.CropPrintPrintOrder = 1;
    const DriverDevMode result = Work([&] {
        GoTo(L"Crop Print");
        Item(IDC_CROP_DEFAULTS).Click();
    });
    EXPECT_EQ(result.Private.CropPrint, CropMode::OffProduct);
    EXPECT_EQ(result.Private.CropPrintPrintOrder, 0);
    EXPECT_EQ(+result.Private.CropOutputPaperSize, 525);
}

TEST_F(CropTab, ANarrowHeadOffersOnlyProductLabelsButKeepsAStoredShippingLabel)
{
    // Reduces the head to 710 dots, less than the 788 that a shipping label needs at 203 dpi.
    printer->EditModel("head-dots = 832", "head-dots = 710");
    for (const CropMode stored : {CropMode::OffShipping, CropMode::OnShipping}) {
        input.Private.CropPrint = stored;
        const DriverDevMode result = Work([&] {
            GoTo(L"Crop Print");
            EXPECT_TRUE(Item(IDC_CROP_PRODUCT_LABEL).IsChecked());
            EXPECT_FALSE(Item(IDC_CROP_SHIPPING_LABEL).IsVisible());
            EXPECT_EQ(Item(IDC_CROP_OUTPUT_SIZE_LABEL).Area().top, Item(IDC_CROP_PRODUCT_LABEL).Area().top);
        });
        // The tab shows a product label, yet confirming without a click must return the stored
        // mode, both with crop printing on and with it off.
        EXPECT_EQ(result.Private.CropPrint, stored);
    }
}

TEST_F(CropTab, ThePanelShowsTheLabelTypeThatANarrowHeadShows)
{
    input.Public.dmPaperSize = kCropPaperId;
    // Opens a window with the given mode and returns the panel's picture. The optional is needed
    // because the picture is taken inside the script but used after the window has closed.
    const auto panelPicture = [&](CropMode stored, bool embedded = false) {
        input.Private.CropPrint = stored;
        std::optional<Picture> picture;
        const auto look = [&] {
            GoTo(L"Crop Print");
            picture = PanelItem(IDC_PANEL_LAYOUT_PICTURE).Capture();
        };
        embedded ? WorkFromPage(look) : Work(look);
        return *picture;
    };
    // Has to be taken before the head is narrowed, which makes the shipping picture unavailable.
    const Picture wideShipping = panelPicture(CropMode::OnShipping);

    printer->EditModel("head-dots = 832", "head-dots = 710");
    const Picture product = panelPicture(CropMode::OnProduct);
    // Without this difference the comparisons below would prove nothing, as they expect a stored
    // shipping label to look like a product label.
    EXPECT_FALSE(product == wideShipping);
    for (const bool embedded : {false, true})
        EXPECT_TRUE(panelPicture(CropMode::OnShipping, embedded) == product) << embedded;
}

TEST_F(CropTab, OpeningKeepsAStoredShippingLabelAndItsSizeWhenNoMediumIsWideEnough)
{
    // Each of the five media of 102 mm becomes too narrow for a shipping label.
    for (int medium = 0; medium < 5; ++medium)
        printer->EditModel("width = 102", "width = 90");
    input.Public.dmPaperSize = kCropPaperId;
    // Opens the tab, lets the caller check it and confirms without a change. Whatever the tab
    // could show, the stored mode and output size 521 have to come back.
    const auto openAndConfirm = [&](CropMode stored, const std::function<void()>& look) {
        input.Private.CropPrint = stored;
        const DriverDevMode result = Work([&] {
            GoTo(L"Crop Print");
            look();
        });
        EXPECT_EQ(result.Private.CropPrint, stored);
        EXPECT_EQ(+result.Private.CropOutputPaperSize, 521);
    };

    // A wide head offers shipping labels, but none of these sizes.
    openAndConfirm(CropMode::OnShipping, [&] { EXPECT_EQ(Item(IDC_CROP_OUTPUT_SIZE_LIST).Entries(), Texts{}); });

    // A narrow head shows the product label, with its picture and all the sizes.
    printer->EditModel("head-dots = 832", "head-dots = 710");
    // Filled by the next call and compared in the one after, so the order of these two calls
    // matters.
    std::optional<Picture> productLabel;
    openAndConfirm(CropMode::OnProduct, [&] { productLabel = Item(IDC_CROP_PICTURE).Capture(); });
    openAndConfirm(CropMode::OnShipping, [&] {
        EXPECT_TRUE(Item(IDC_CROP_PICTURE).Capture() == productLabel);
        // All six sizes are listed for the product label that is shown, and the stored size is
        // still the selected one.
        EXPECT_EQ(Item(IDC_CROP_OUTPUT_SIZE_LIST).Entries().size(), 6U);
        EXPECT_EQ(Item(IDC_CROP_OUTPUT_SIZE_LIST).Text(), L"Shipping 102 x 150 mm");
    });
}

TEST(CropRules, ShippingLabelsNeedAlmostFourPrintableInches)
{
    const struct {
        short Dpi;
        std::int16_t PrintableDots;
        // The limit lies at 3.88 inches: 1164 dots at 300 dpi, and 787.64 at 203 dpi, so 787 fail
        // and 788 pass. The last case shows that 360 dpi has no such limit, since even 100 dots
        // are offered.
        bool Offered;
    } cases[] = {{300, 1163, false}, {300, 1164, true}, {203, 787, false}, {203, 788, true}, {360, 100, true}};
    for (const auto& [dpi, printableDots, offered] : cases) {
        MediaRecord record{};
        record.PaperId = 521;
        record.Width.PrintableDots = printableDots;
        EXPECT_EQ(IsCropOutputSize(record, CropMode::OnShipping, dpi), offered) << printableDots;
        // Product labels have no least width, so each record is offered for them, also those
        // refused above.
        EXPECT_TRUE(IsCropOutputSize(record, CropMode::OnProduct, dpi)) << printableDots;
    }
}

} // namespace
