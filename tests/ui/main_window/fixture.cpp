/*
 * Drives the real preferences dialog for the window tests. Use installs a printer and fills the
 * input; one of the Work functions then opens the dialog, points the user, window and page members
 * at what is on screen, and runs the script. The lookups rely on those members, so they belong
 * inside a script.
 */
#include "tests/ui/main_window/fixture.h"

#include "resource_module/dialogs/document_page.h"

#include <algorithm>

void MainWindowTest::Use(const wchar_t* model, LengthUnit unit, const wchar_t* name, const wchar_t* port)
{
    printer.emplace(model, name, port);
    input = DefaultsIn(*printer, unit);
}

// A script may close the window itself, for instance with Enter, so the button is pressed only if
// the window still exists. Either way the dialog must have ended with that button's answer.
DriverDevMode MainWindowTest::Work(const std::function<void()>& script, int button)
{
    const auto work = [&](User& each) {
        user = &each;
        window = each.WaitForWindowWith(IDC_MAIN_BANNER);
        script();
        if (window->Exists())
            window->Item(button).Click();
    };
    const auto result = ShowPreferences(*printer, input, SheetMode::Alone, work, DM_USER_DEFAULT);
    EXPECT_EQ(result.Answer, button);
    return result.DevMode;
}

DriverDevMode MainWindowTest::WorkEmbedded(const std::function<void()>& script)
{
    const auto work = [&](User& each) {
        user = &each;
        page = OpenDocumentPage(each);
        script();
        page->Item(IDOK).Click();
    };
    return ShowPreferences(*printer, input, SheetMode::Embedded, work, DM_USER_DEFAULT).DevMode;
}

DriverDevMode MainWindowTest::WorkFromPage(const std::function<void()>& script)
{
    return WorkEmbedded([&] {
        OpenFromPage();
        script();
        window->Item(IDOK).Click();
    });
}

void MainWindowTest::OpenFromPage()
{
    page->Item(IDC_PAGE_MORE_SETTINGS).Click();
    window = user->WaitForWindowWith(IDC_MAIN_BANNER);
}

// Looks on the sheets first, so an id that the panel shares with a sheet gives the sheet's
// control; PanelItem reaches the other.
Window MainWindowTest::Item(int id) const
{
    const auto onSheet = window->Item(IDC_MAIN_TABS).FindItem(id);
    return onSheet ? *onSheet : window->Item(id);
}

Texts MainWindowTest::TextsOf(std::initializer_list<int> ids) const
{
    Texts texts;
    for (const int id : ids)
        texts.push_back(Item(id).Text());
    return texts;
}

std::wstring MainWindowTest::Enter(int id, std::wstring_view text) const
{
    Item(id).Type(text);
    user->Press(VK_TAB);
    return Item(id).Text();
}

Texts MainWindowTest::ShownSize() const
{
    return TextsOf({IDC_BASIC_MEDIA_LIST, IDC_BASIC_MEDIA_WIDTH, IDC_BASIC_LENGTH_EDIT, IDC_BASIC_FEED_EDIT});
}

Window MainWindowTest::PanelItem(int id) const
{
    // The panel is found as the parent of its support button, and must itself be among the
    // window's controls, since the search result is used at once.
    const HWND panel = GetParent(window->Item(IDC_PANEL_SUPPORT).Handle());
    const auto controls = window->Controls();
    return std::ranges::find(controls, panel, &Window::Handle)->Item(id);
}

Texts MainWindowTest::PanelTexts(std::initializer_list<int> ids) const
{
    Texts texts;
    for (const int id : ids)
        texts.push_back(PanelItem(id).IsVisible() ? PanelItem(id).Text() : L"(hidden)");
    return texts;
}

MainWindowTest::Paper MainWindowTest::PaperOf(const DriverDevMode& mode)
{
    return {mode.Public.dmPaperSize, mode.Public.dmPaperWidth, mode.Public.dmPaperLength, mode.Private.Feed};
}
