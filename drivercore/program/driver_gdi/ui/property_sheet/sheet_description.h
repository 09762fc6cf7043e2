// Describing a sheet and its option items to the common property-sheet library, which keeps pointers to all of it.
#pragma once

#include "ui/context/printer_context.h"

#include <span>
#include <vector>

struct OptionParameter {
    wchar_t* Data = nullptr; // a text on the context's heap, or a push button's callback
    ULONG_PTR IconId = 0;    // the lower limit in an up-down arrow's second parameter
    LPARAM Value = 0;        // the upper limit there
    BYTE Style = 0;
};

// An item without parameters is a heading, whose selection is its icon.
struct OptionItem {
    wchar_t* Name = nullptr; // on the context's heap
    BYTE Level = 1;
    DWORD Flags = OPTIF_CALLBACK;
    ULONG_PTR UserData = 0;
    LONG Selection = 0;
    DWORD HelpIndex = 0;
    BYTE Type = TVOT_2STATES;
    std::vector<OptionParameter> Parameters = {};
};

// A text of the resource module that lives as long as the context.
wchar_t* SheetText(PrinterContext& context, UINT id);

// A description on the context's heap with the items and all that the sheets have in common. The caller adds its
// instance and its pages.
COMPROPSHEETUI& DescribeSheet(PrinterContext& context, std::span<const OptionItem> items, _CPSUICALLBACK callback);

// False when the printer has no forms or the library refuses the sheet.
bool AddDescribedSheet(PrinterContext& context, COMPROPSHEETUI& description);
