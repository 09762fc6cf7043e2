// Opens the printing preferences through the spooler, as an application does, while a script works them.
#pragma once

#include "tests/support/test_printer.h"
#include "tools/automation/user.h"

// Alone, the main settings window stands for the whole sheet. Embedded, the application has a page in it too.
enum class SheetMode { Alone, Embedded };

struct PreferencesResult {
    LONG Answer = 0;         // IDOK, IDCANCEL or a negative error
    DriverDevMode DevMode{}; // all zero unless something was confirmed
};

// The script has to close the sheet. DM_USER_DEFAULT as the extra mode gives the main settings window its Apply.
PreferencesResult ShowPreferences(const TestPrinter& printer, DriverDevMode input, SheetMode sheetMode,
                                  const std::function<void(User&)>& script, DWORD extraMode = 0);

// Brings the driver's page of an embedded sheet to the front, and returns the sheet.
Window OpenDocumentPage(User& user);

DriverDevMode DefaultsIn(const TestPrinter& printer, LengthUnit unit);
