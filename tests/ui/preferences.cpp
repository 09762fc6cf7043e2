/*
 * Runs DocumentPropertiesW under Operate while the caller's script works the sheet, and gathers
 * the answer and the confirmed settings in one result.
 */
#include "tests/ui/preferences.h"

#include "tools/automation/host_page.h"

PreferencesResult ShowPreferences(const TestPrinter& printer, DriverDevMode input, SheetMode sheetMode,
                                  const std::function<void(User&)>& script, DWORD extraMode)
{
    // Stands outside the lambda and ahead of Operate, so the host page is there before the sheet
    // opens and outlives it.
    std::optional<HostPage> hostPage;
    if (sheetMode == SheetMode::Embedded)
        hostPage.emplace();
    PreferencesResult result;
    const auto application = [&] {
        result.Answer = DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), &result.DevMode.Public,
                                            &input.Public, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER | extraMode);
    };
    Operate(application, script);
    // Wine's spooler passes on the library's word for it.
    if (result.Answer == CPSUI_CANCEL)
        result.Answer = IDCANCEL;
    return result;
}

Window OpenDocumentPage(User& user)
{
    const Window sheet = user.WaitForWindow();
    sheet.TabControl().Select(L"Label");
    return sheet;
}

DriverDevMode DefaultsIn(const TestPrinter& printer, LengthUnit unit)
{
    DriverDevMode devMode = printer.DefaultDevMode();
    // Tests that compare texts in millimetres or inches depend on this unit, so it replaces the
    // one in the printer's defaults.
    devMode.Private.Unit = unit;
    return devMode;
}
