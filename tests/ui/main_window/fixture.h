// The fixture of the tests that work the main settings window.
#pragma once

#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/dialogs/printer_info_sheet.h"
#include "tests/ui/preferences.h"

using Texts = std::vector<std::wstring>;

class MainWindowTest : public testing::Test {
protected:
    // Installs the printer, and starts from its defaults in that unit.
    void Use(const wchar_t* model, LengthUnit unit = LengthUnit::Millimetre, const wchar_t* name = L"Label 1",
             const wchar_t* port = L"USB001");

    // Works the window, which stands alone and has an Apply button, and presses the button unless it is closed by then.
    DriverDevMode Work(const std::function<void()>& script, int button = IDOK);
    // The script starts on the document page, and ends with the main window closed. The sheet is then confirmed.
    DriverDevMode WorkEmbedded(const std::function<void()>& script);
    // The script works the window opened from the document page, which is then confirmed with it.
    DriverDevMode WorkFromPage(const std::function<void()>& script);
    void OpenFromPage();

    Window Item(int id) const;
    Texts TextsOf(std::initializer_list<int> ids) const;
    void GoTo(std::wstring_view tab) const { window->Item(IDC_MAIN_TABS).Select(tab); }
    void ChooseMedium(std::wstring_view name) const { Item(IDC_BASIC_MEDIA_LIST).Select(name); }
    // What the edit shows after the text was typed and the focus has moved on.
    std::wstring Enter(int id, std::wstring_view text) const;

    // The basic sheet's medium, width, length and feed.
    Texts ShownSize() const;

    // The panel's ids are also used on the sheets.
    Window PanelItem(int id) const;
    Texts PanelTexts(std::initializer_list<int> ids) const;

    // The paper's id, width and length, and the feed in dots.
    using Paper = std::array<int, 4>;
    static Paper PaperOf(const DriverDevMode& mode);

    std::optional<TestPrinter> printer;
    DriverDevMode input{};
    User* user = nullptr;
    std::optional<Window> window;
    std::optional<Window> page; // the property sheet of an embedded window
};
