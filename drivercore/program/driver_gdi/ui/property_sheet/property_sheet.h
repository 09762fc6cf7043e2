// What the document sheet and the device sheet do alike when the common property-sheet library calls them.
#pragma once

#include "ui/context/printer_context.h"

// One call of a sheet function. The context lives from the sheet's initialisation to its destruction, as the
// library's user data.
class PropertySheet {
public:
    virtual ~PropertySheet() = default;

    // 1 for success, -1 for a failure, an unknown reason or a context that is not valid.
    LONG Answer(PROPSHEETUI_INFO& info, LPARAM parameter) noexcept;

protected:
    PropertySheet(HANDLE printer, wchar_t* printerName, const DEVMODEW* devMode)
        : printer_(printer), printerName_(printerName), devMode_(devMode)
    {
    }

private:
    // Hands the library the sheet's pages. The context knows the library's function and handle by then.
    virtual bool AddPages(PrinterContext& context) = 0;
    // The user has confirmed the sheet. False when what was confirmed cannot be handed to the caller.
    virtual bool Confirm(PrinterContext& context) = 0;
    // The context is about to be destroyed.
    virtual void End(PrinterContext&) {}

    bool Dispatch(PROPSHEETUI_INFO& info, LPARAM parameter);
    bool Init(PROPSHEETUI_INFO& info);
    void FillInfoHeader(PROPSHEETUI_INFO_HEADER& header) const;

    HANDLE printer_;
    wchar_t* printerName_;
    const DEVMODEW* devMode_;
};

// Answers a sheet's callback: nothing without a valid context or the permission to change, and the reasons of Apply
// and of reverted items in the library's way. The handler is told of every reason before that.
LONG AnswerSheetCallback(CPSUICBPARAM* call, void (*handler)(PrinterContext&, const CPSUICBPARAM&) = nullptr) noexcept;
