/*
 * Works the main settings window as a user would, by clicks, typing and keys, and checks the
 * device mode that comes back. Most tests call Use, then run a script alone or embedded in the
 * document page; the tests of exact sizes do both, because the two ways hand over their result
 * differently. Paper lengths come back in tenths of a millimetre, feeds and job lengths in dots. A
 * script that ends by closing the window leaves nothing for the fixture to press.
 */
#include "core/base/bytes.h"
#include "resource_module/dialogs/advanced_sheet.h"
#include "resource_module/dialogs/crop_print_sheet.h"
#include "resource_module/dialogs/document_page.h"
#include "resource_module/dialogs/other_sheet.h"
#include "tests/ui/main_window/fixture.h"
#include "ui/controls/dialog_procedure.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace {

using MainWindow = MainWindowTest;
using MainWindowKeys = MainWindowTest;
using EmbeddedWindow = MainWindowTest;

class ChosenSize : public MainWindowTest {
protected:
    // In inches, with two label formats. Alone, the script's choice is applied and then confirmed; embedded, it is
    // made in the window opened from the page, and the sheet is confirmed. Gives the paper, its length, the job
    // header's length and the feed in dots.
    std::array<int, 4> ChooseInInches(const wchar_t* model, bool cropPrinting, bool embedded,
                                      const std::function<void()>& choose)
    {
        // Use has to come first: it replaces the input by the printer's defaults, which would wipe
        // out the crop settings made below.
        Use(model, LengthUnit::Inch);
        // Lengths and feeds are given here in hundredths of a millimetre: 6000 comes back as 600
        // tenths, and a feed of 1000 as 118 dots. Formats get paper ids from 317 on in list order,
        // so "Jam jar" is 318.
        printer->SetLabelFormats(
            {MakeLabelFormat("Envelope", 504, 1000, 1000), MakeLabelFormat("Jam jar", 502, 6000, 1000)});
        if (cropPrinting) {
            input.Public.dmPaperSize = kCropPaperId;
            input.Private.CropPrint = CropMode::OnProduct;
        }
        const DriverDevMode result = embedded ? WorkEmbedded([&] {
            OpenFromPage();
            choose();
            Item(IDOK).Click();
        })
                                              : Work([&] {
                                                    choose();
                                                    Item(IDC_MAIN_APPLY).Click();
                                                });
        return {result.Public.dmPaperSize, result.Public.dmPaperLength,
                static_cast<int>(result.Private.JobHeader.JobLength), result.Private.Feed};
    }
};

using ChosenSizeInGermany = ChosenSize;

// Going through the tabs loads and leaves every sheet. A value that is rewritten in passing would
// enable Apply, or return a paper size or length that differs from the input.
TEST_F(MainWindow, LookingAtEveryTabChangesNothing)
{
    for (const wchar_t* model : kSampleModels) {
        for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Inch}) {
            SCOPED_TRACE(testing::Message() << model << ", unit " << static_cast<int>(unit));
            Use(model, unit);
            const DriverDevMode result = Work([&] {
                const Texts tabs = Item(IDC_MAIN_TABS).Entries();
                // This compares pointers, not text, so it holds only while the list of models
                // contains the very pointer kShippingModel. The fourth tab is the one for crop
                // printing.
                EXPECT_EQ(tabs.size(), model == kShippingModel ? 4U : 3U);
                for (const std::wstring& tab : tabs)
                    GoTo(tab);
                EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());
            });
            EXPECT_EQ(result.Public.dmPaperSize, input.Public.dmPaperSize);
            EXPECT_EQ(result.Public.dmPaperLength, input.Public.dmPaperLength);
        }
    }
}

TEST_F(MainWindow, AnUntouchedFixedLengthComesBackExactFromInches)
{
    // Through inches the address label would come back as 88.9 mm, the label format as 39.9 mm.
    for (const bool embedded : {false, true}) {
        for (const auto& [paper, length] : {std::pair(504, 890), {317, 400}}) {
            SCOPED_TRACE(testing::Message() << paper << (embedded ? ", embedded" : ", alone"));
            Use(kDesktopModel, LengthUnit::Inch);
            printer->SetLabelFormats({MakeLabelFormat("Honey", 502, 4000)});
            // The paper is changed in the input, before the window opens, so the script has
            // nothing to do. 317 is the first label format, whose 4000 hundredths are the 400
            // tenths expected.
            input.Public.dmPaperSize = static_cast<short>(paper);
            const DriverDevMode result = embedded ? WorkEmbedded([] {}) : Work([] {});
            // The unary plus hands over LabelLength as a value instead of a reference to the
            // field, and gives it the type of the other side.
            EXPECT_EQ(std::tuple(result.Public.dmPaperSize, result.Public.dmPaperLength, +result.Private.LabelLength),
                      std::tuple(paper, length, static_cast<std::uint32_t>(length)));
        }
    }
}

TEST_F(ChosenSize, OfAFixedSizeOrALabelFormatIsTheirOwnInInches)
{
    // Through hundredths of an inch each came back a step off: 88.9 mm, 59.9 mm with 117 dots, 43.9 mm, 150.1 mm.
    const struct {
        const wchar_t* Model;
        bool CropPrinting;
        const wchar_t* Medium; // none: crop printing is switched off, which brings back the medium it replaced
        // Paper id, length in tenths of a millimetre, job length in dots, feed in dots. The
        // desktop rows fit 300 dots to the inch, the shipping rows 203: 44.0 mm are 352 dots
        // there.
        std::array<int, 4> Expected;
    } cases[] = {
        {kDesktopModel, false, L"Address 1.1\" x 3.5\"", {504, 890, 1051, 35}},
        {kDesktopModel, false, L"Jam jar", {318, 600, 709, 118}},
        {kShippingModel, false, L"Product 3\" x 1.7\"", {525, 440, 352, 24}},
        {kShippingModel, true, nullptr, {465, 1500, 1199, 24}},
    };
    for (const bool embedded : {false, true}) {
        for (const auto& [model, cropPrinting, medium, expected] : cases) {
            SCOPED_TRACE(testing::Message() << model << ", " << expected[0] << (embedded ? ", embedded" : ", alone"));
            EXPECT_EQ(ChooseInInches(model, cropPrinting, embedded,
                                     [&] {
                                         if (medium)
                                             return ChooseMedium(medium);
                                         // The input already has crop printing on in this row, so
                                         // the click switches it off.
                                         GoTo(L"Crop Print");
                                         Item(IDC_CROP_ENABLE).Click();
                                     }),
                      expected);
        }
    }
}

// The roll takes over the exact length and feed of the size chosen before it. Typing the text that
// is already shown, 3.5, counts as no change and keeps 890, while 4 inches are a new length: 1016
// tenths and 1200 dots. The feed stays at 35 dots in both.
TEST_F(ChosenSize, StaysExactOnAMediumOfFreeLengthChosenAfterItUntilALengthIsTyped)
{
    // The texts that a choice leaves were taken as typed: 88.9 mm, and 59.9 mm with 117 dots.
    const struct {
        const wchar_t* First;
        const wchar_t* Typed;
        std::array<int, 4> Expected;
    } cases[] = {
        {L"Address 1.1\" x 3.5\"", nullptr, {502, 890, 1051, 35}},
        {L"Jam jar", nullptr, {502, 600, 709, 118}},
        {L"Address 1.1\" x 3.5\"", L"3.5", {502, 890, 1051, 35}},
        {L"Address 1.1\" x 3.5\"", L"4", {502, 1016, 1200, 35}},
    };
    for (const bool embedded : {false, true}) {
        for (const auto& [first, typed, expected] : cases) {
            SCOPED_TRACE(testing::Message() << expected[1] << (embedded ? ", embedded" : ", alone"));
            EXPECT_EQ(ChooseInInches(kDesktopModel, false, embedded,
                                     [&] {
                                         ChooseMedium(first);
                                         ChooseMedium(L"1.6\" roll");
                                         if (typed)
                                             Enter(IDC_BASIC_LENGTH_EDIT, typed);
                                     }),
                      expected);
        }
    }
}

// Expects the same four numbers as the "Jam jar" row above. The alias gives the test a suite name
// of its own over the same fixture.
TEST_F(ChosenSizeInGermany, OfALabelFormatIsItsOwnInInches)
{
    for (const bool embedded : {false, true})
        EXPECT_EQ(ChooseInInches(kDesktopModel, false, embedded, [&] { ChooseMedium(L"Jam jar"); }),
                  (std::array{318, 600, 709, 118}));
}

TEST_F(MainWindow, ButtonsKeepToTheRightWithAndWithoutApply)
{
    Use(kDesktopModel);
    Work([&] {
        EXPECT_TRUE(window->Text().starts_with(L"Label 1"));
        EXPECT_EQ(Item(IDC_MAIN_APPLY).Area().right, Item(IDC_MAIN_SPARE_BUTTON).Area().right);
        EXPECT_LT(Item(IDCANCEL).Area().right, Item(IDC_MAIN_APPLY).Area().left);
        EXPECT_LT(Item(IDOK).Area().right, Item(IDCANCEL).Area().left);
    });
    // Without DM_USER_DEFAULT there is no Apply button on show, and Cancel moves to the right edge
    // that Apply had. The spare button marks that edge in both runs.
    const auto result = ShowPreferences(*printer, input, SheetMode::Alone, [](User& each) {
        const Window main = each.WaitForWindow();
        EXPECT_FALSE(main.Item(IDC_MAIN_APPLY).IsVisible());
        EXPECT_EQ(main.Item(IDCANCEL).Area().right, main.Item(IDC_MAIN_SPARE_BUTTON).Area().right);
        EXPECT_LT(main.Item(IDOK).Area().right, main.Item(IDCANCEL).Area().left);
        // Closing the window counts as Cancel.
        main.Close();
    });
    EXPECT_EQ(result.Answer, IDCANCEL);
}

TEST_F(MainWindow, ApplyFollowsTheChangesAndOkReturnsWhatWasApplied)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        Item(IDC_BASIC_COLLATE).Click();
        EXPECT_TRUE(Item(IDC_MAIN_APPLY).IsEnabled());
        // The second click restores the first state, and Apply goes grey again: it depends on how
        // the settings differ from the applied ones, not on whether something was clicked.
        Item(IDC_BASIC_COLLATE).Click();
        EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());

        Item(IDC_BASIC_LENGTH_EDIT).Type(L"55.5");
        Item(IDC_BASIC_FEED_EDIT).Type(L"10");
        Item(IDC_MAIN_APPLY).Click();
        EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());
        // Apply had the focus when it was disabled, and a disabled button cannot keep it, so the
        // focus has to move on to OK.
        EXPECT_EQ(user->Focused().Id(), IDOK);
    });
    // 55.5 mm are 555 tenths, and a feed of 10 mm is 118 dots at 300 to the inch.
    EXPECT_EQ(PaperOf(result), (Paper{501, 580, 555, 118}));
}

TEST_F(MainWindow, CancelChangesNothingSinceTheLastApply)
{
    Use(kDesktopModel);
    // Nothing was applied, so the returned structure is still zeroed, down to its size field.
    EXPECT_EQ(Work([&] { Item(IDC_BASIC_COPIES_EDIT).Type(L"7"); }, IDCANCEL).Public.dmSize, 0);

    const auto result = ShowPreferences(
        *printer, input, SheetMode::Alone,
        [](User& each) {
            const Window main = each.WaitForWindow();
            main.Item(IDC_BASIC_COPIES_EDIT).Type(L"7");
            main.Item(IDC_MAIN_APPLY).Click();
            main.Item(IDC_BASIC_COPIES_EDIT).Type(L"8");
            main.Item(IDCANCEL).Click();
        },
        DM_USER_DEFAULT);
    // Cancel drops the 8 but not the 7, which Apply had already handed over.
    EXPECT_EQ(result.DevMode.Public.dmCopies, 7);
}

TEST_F(MainWindow, WarnsOfLabelsTooShortToCutWhereTheModelAsksForIt)
{
    Use(kShippingModel);
    const DriverDevMode result = Work([&] {
        ChooseMedium(L"76 mm roll");
        Item(IDC_BASIC_LENGTH_EDIT).Type(L"19.9");
        // Yes goes back to the window with nothing saved: Apply stays enabled and the focus
        // returns to the button that raised the question. Both buttons have to ask, and ask again
        // after a Yes.
        for (const int button : {IDC_MAIN_APPLY, IDOK}) {
            Item(button).Click();
            EXPECT_TRUE(user->AnswerMessageBox(IDYES).starts_with(L"Labels shorter than 20 mm"));
            EXPECT_TRUE(Item(IDC_MAIN_APPLY).IsEnabled());
            EXPECT_EQ(user->Focused().Id(), button);
        }
        // No accepts the short label and closes the window, so 19.9 mm comes back as 199.
        Item(IDOK).Click();
        user->AnswerMessageBox(IDNO);
    });
    EXPECT_EQ(result.Public.dmPaperLength, 199);

    // A label of fixed size cannot be made longer, so its text is a plain statement and not the
    // question about the length.
    Work([&] {
        ChooseMedium(L"Price 50 x 16 mm");
        Item(IDOK).Click();
        EXPECT_EQ(user->AnswerMessageBox(), L"This label is shorter than 20 mm and can jam the cutter.");
    });

    Use(kDesktopModel);
    // This model takes 15 mm without a message; the script answers none.
    EXPECT_EQ(Work([&] { Item(IDC_BASIC_LENGTH_EDIT).Type(L"15"); }).Public.dmPaperLength, 150);
}

TEST_F(MainWindow, ThePanelOpensTheSupportDialogAndTheFocusComesBack)
{
    Use(kDesktopModel);
    Work([&] {
        Item(IDC_PANEL_SUPPORT).Click();
        // The support dialog is modal: the main window is disabled while it is open. Escape then
        // has to bring the focus back to the button that opened it.
        EXPECT_FALSE(window->IsEnabled());
        user->Press(VK_ESCAPE);
        EXPECT_EQ(user->Focused().Id(), IDC_PANEL_SUPPORT);
    });
}

TEST(DialogProcedure, KeepsAnExceptionFromWindows)
{
    struct Failing {
        // Counts the call and throws the count, so the test can tell the messages that reached the
        // object from those that did not.
        INT_PTR OnMessage(const DialogMessage&) { throw ++Messages; }
        int Messages = 0;
    } failing;
    // A message-only window is enough, since the procedure just needs a handle to keep the
    // object's address with.
    const UniqueOf<HWND, DestroyWindow> window(
        CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    for (const UINT id : {WM_SETFONT, WM_INITDIALOG, WM_PAINT})
        EXPECT_EQ(DispatchDialogMessage<Failing>({window.get(), id, 0, reinterpret_cast<LPARAM>(&failing)}), FALSE);
    // WM_SETFONT comes before WM_INITDIALOG, as it does in a real dialog, when no object is tied
    // to the window yet. It must be passed over, which leaves two calls that throw, and both must
    // end in FALSE.
    EXPECT_EQ(failing.Messages, 2);
}

// Going back from the first sheet leads to the last, which differs by model: the crop sheet exists
// for the shipping model alone. Going forward from there leads to the first again.
TEST_F(MainWindowKeys, ControlTabGoesRoundTheSheets)
{
    for (const auto& [model, lastFocus] :
         {std::pair(kDesktopModel, IDC_OTHER_MILLIMETRES), std::pair(kShippingModel, IDC_CROP_ENABLE)}) {
        Use(model);
        Work([&] {
            EXPECT_EQ(user->Focused().Id(), IDC_BASIC_MEDIA_LIST);
            Item(IDC_BASIC_COPIES_EDIT).Type(L"0");
            user->Press({VK_CONTROL, VK_SHIFT, VK_TAB});
            EXPECT_EQ(user->Focused().Id(), lastFocus);
            EXPECT_FALSE(Item(IDC_BASIC_COPIES_EDIT).IsVisible());
            // Leaving the sheet completes the edit: the 0 typed above is out of range and has
            // become 1.
            EXPECT_EQ(Item(IDC_BASIC_COPIES_EDIT).Text(), L"1");

            user->Press({VK_CONTROL, VK_TAB});
            EXPECT_EQ(user->Focused().Id(), IDC_BASIC_MEDIA_LIST);
            user->Press({VK_CONTROL, VK_TAB});
            EXPECT_EQ(Item(IDC_MAIN_TABS).Selection(), 1);
            EXPECT_EQ(user->Focused().Id(), IDC_ADVANCED_ERROR_DIFFUSION);
        });
    }
}

TEST_F(MainWindowKeys, TabVisitsTheSheetThenTheButtons)
{
    Use(kDesktopModel);
    Work([&] {
        // The list is one full round. It starts after the media list, which has the focus at
        // first, passes through the sheet, the buttons and the panel, and ends where it began.
        for (const int id :
             {IDC_BASIC_LENGTH_EDIT, IDC_BASIC_FEED_EDIT, IDC_BASIC_PAPER_SETTING, IDC_BASIC_PORTRAIT, IDC_BASIC_ROTATE,
              IDC_BASIC_COPIES_EDIT, IDC_BASIC_COLLATE, IDC_BASIC_REVERSE_ORDER, IDC_BASIC_OPTION_FIRST,
              IDC_BASIC_CUT_INTERVAL_EDIT, IDC_BASIC_OPTION_3, IDC_BASIC_OPTION_4, IDC_BASIC_OPTION_5,
              IDC_BASIC_DEFAULTS, IDOK, IDCANCEL, IDC_PANEL_SUPPORT, IDC_BASIC_MEDIA_LIST}) {
            user->Press(VK_TAB);
            EXPECT_EQ(user->Focused().Id(), id);
        }
        // One step back from the media list checks that the round closes in the other direction
        // too.
        user->Press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(user->Focused().Id(), IDC_PANEL_SUPPORT);
    });
}

TEST_F(MainWindowKeys, AccessKeysArrowsAndEnterWorkFromInsideASheet)
{
    Use(kDesktopModel);
    const DriverDevMode result = Work([&] {
        user->Press({VK_MENU, 'C'});
        user->Press(VK_UP);
        user->Press(VK_UP);
        user->Press({VK_MENU, 'I'});
        user->Press({VK_MENU, 'P'});
        user->Press(VK_RIGHT);
        user->Press({VK_MENU, 'L'});
        user->Type(L"5000");
        // Enter acts as OK although the focus is in the length edit. It also completes that edit:
        // 5000 mm is beyond the limit and comes back as 1000 mm, which is 10000 tenths.
        user->Press(VK_RETURN);
        EXPECT_FALSE(window->Exists());
    });
    EXPECT_EQ(result.Public.dmCopies, 3);
    EXPECT_EQ(result.Private.Mirror, 1);
    EXPECT_EQ(result.Public.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(result.Public.dmPaperLength, 10000);

    Work(
        [&] {
            user->Press(VK_ESCAPE);
            EXPECT_FALSE(window->Exists());
        },
        IDCANCEL);
}

TEST_F(MainWindowKeys, NoTwoControlsOnShowShareAnAccessKey)
{
    Use(kShippingModel);
    Work([&] {
        for (const std::wstring& tab : Item(IDC_MAIN_TABS).Entries()) {
            GoTo(tab);
            // A new set for each tab, because sheets are never on show together and may reuse a
            // key. The buttons outside the sheets are collected again every time, so they are
            // checked against each sheet.
            std::set<wchar_t> keys;
            for (const Window& control : window->Controls()) {
                const std::wstring text = control.IsVisible() ? control.Text() : L"";
                // Letter case makes no difference to an access key, hence the lower case. Hidden
                // controls count as having no text and so take no key.
                if (const auto mark = text.find(L'&'); mark != std::wstring::npos) {
                    EXPECT_TRUE(keys.insert(std::towlower(text[mark + 1])).second) << text;
                }
            }
        }
    });
}

TEST_F(EmbeddedWindow, CancelTakesBackEvenTheEditThatHasTheFocus)
{
    Use(kDesktopModel, LengthUnit::Inch);
    const DriverDevMode untouched = WorkEmbedded([] {});
    const DriverDevMode cancelled = WorkEmbedded([&] {
        OpenFromPage();
        ChooseMedium(L"1\" roll");
        Item(IDC_BASIC_LANDSCAPE).Click();
        Item(IDC_BASIC_LENGTH_EDIT).Type(L"2");
        Item(IDC_BASIC_FEED_EDIT).Type(L"0.5");
        // The focus is still in the feed edit, so its text has not been completed when Escape
        // arrives. Losing the focus while the window closes must not carry the 0.5 over to the
        // page, which goes on showing 0.12.
        user->Press(VK_ESCAPE);
        EXPECT_FALSE(window->Exists());
        EXPECT_EQ(page->Item(IDC_PAGE_FEED_EDIT).Text(), L"0.12");
    });
    // Comparing every byte with an untouched run also catches a field that no other check here
    // looks at.
    EXPECT_TRUE(std::ranges::equal(BytesOf(cancelled), BytesOf(untouched)));
}

// The address label leaves its exact 890 behind for the roll chosen next. Cancel has to drop that
// remembered length along with the medium, so the paper is back at 1000 tenths and 35 dots.
TEST_F(EmbeddedWindow, CancelTakesBackAChosenSize)
{
    Use(kDesktopModel, LengthUnit::Inch);
    const DriverDevMode result = WorkEmbedded([&] {
        OpenFromPage();
        ChooseMedium(L"Address 1.1\" x 3.5\"");
        ChooseMedium(L"2.3\" roll");
        Item(IDCANCEL).Click();
    });
    EXPECT_EQ(PaperOf(result), (Paper{501, 580, 1000, 35}));
}

TEST_F(EmbeddedWindow, CancelKeepsWhatWasApplied)
{
    Use(kDesktopModel);
    const DriverDevMode result = WorkEmbedded([&] {
        OpenFromPage();
        Item(IDC_BASIC_LENGTH_EDIT).Type(L"60");
        Item(IDC_MAIN_APPLY).Click();
        Item(IDC_BASIC_LENGTH_EDIT).Type(L"70");
        Item(IDCANCEL).Click();
        // The page shows the applied 60 at once, not the 70 that was cancelled.
        EXPECT_EQ(page->Item(IDC_PAGE_LENGTH_EDIT).Text(), L"60.0");
        OpenFromPage();
        // A reopened window measures changes against what was applied, so Apply starts out
        // disabled.
        EXPECT_FALSE(Item(IDC_MAIN_APPLY).IsEnabled());
        Item(IDOK).Click();
    });
    EXPECT_EQ(result.Public.dmPaperLength, 600);
}

TEST_F(EmbeddedWindow, EveryOpeningIsFreshButKeepsTheEditsMadeSoFar)
{
    Use(kShippingModel);
    const DriverDevMode result = WorkEmbedded([&] {
        OpenFromPage();
        ChooseMedium(L"76 mm roll");
        Item(IDC_BASIC_LENGTH_EDIT).Type(L"80");
        Item(IDC_BASIC_FEED_EDIT).Type(L"10");
        Item(IDOK).Click();

        OpenFromPage();
        // OK alone, without Apply, is enough for the next opening to show these values.
        EXPECT_EQ(ShownSize(), (Texts{L"76 mm roll", L"76.0 mm", L"80.0", L"10.0"}));
        EXPECT_EQ(Item(IDC_MAIN_TABS).Entries().size(), 4U);
        // One step back reaches the last sheet, so the window has opened on its first tab again.
        user->Press({VK_CONTROL, VK_SHIFT, VK_TAB});
        EXPECT_EQ(user->Focused().Id(), IDC_CROP_ENABLE);
        Item(IDOK).Click();
    });
    // The feed of 10 mm is 80 dots here, at 203 to the inch.
    EXPECT_EQ(PaperOf(result), (Paper{523, 760, 800, 80}));
}

TEST_F(EmbeddedWindow, ASecondPressOnlyActivatesItAndItsHookEndsWithIt)
{
    Use(kDesktopModel);
    WorkEmbedded([&] {
        OpenFromPage();
        // A click would only bring the open window back to the front, so the page is told directly.
        const HWND pageWindow = GetParent(page->Item(IDC_PAGE_MORE_SETTINGS).Handle());
        user->Call([=] { SendMessageW(pageWindow, WM_COMMAND, IDC_PAGE_MORE_SETTINGS, 0); });
        // The page's sheet and the one main window; a second main window would make three.
        EXPECT_EQ(user->Windows().size(), 2U);
        EXPECT_EQ(user->WaitForWindow(), *window);
        user->Press({VK_CONTROL, VK_TAB});
        EXPECT_EQ(Item(IDC_MAIN_TABS).Selection(), 1);
        Item(IDOK).Click();
    });

    // A hook that was left behind would now be called in a module that is gone.
    printer.reset();
    // This has to hold for the rest to mean anything: while the module is still loaded, a leftover
    // hook would run without trouble.
    ASSERT_EQ(GetModuleHandleW(L"CVL71Du.dll"), nullptr);
    MSG message{};
    // Without a window the message goes to this thread's own queue, and fetching it is what would
    // call a leftover hook.
    PostMessageW(nullptr, WM_APP, 0, 0);
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
}

} // namespace
