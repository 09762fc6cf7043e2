// Opens a printer's properties through the built module.
#pragma once

#include "tests/support/test_printer.h"
#include "tools/automation/user.h"

// The script gets the sheet's frame and has to close it. Returns what PrinterProperties does.
inline bool UseProperties(const TestPrinter& printer, const std::function<void(User&, const Window&)>& script)
{
    bool confirmed = false;
    Operate([&] { confirmed = DRIVER_ENTRY(printer.Module(), PrinterProperties)(nullptr, printer.Handle()); },
            [&](User& user) { script(user, user.WaitForWindow()); });
    return confirmed;
}
