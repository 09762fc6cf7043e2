/*
 * Turns the reasons with which the library calls a sheet function into steps of a printer
 * context's life. Init creates the context and parks it in the library's UserData, the later calls
 * fetch it from there, and the destroy call deletes it. AnswerSheetCallback serves the callbacks
 * of single items, which find the context through their own UserData.
 */
#include "ui/property_sheet/property_sheet.h"

#include "core/base/guard.h"
#include "core/entries/module_entry.h"

namespace {

// What the caller hears when the confirmed settings could not be handed out, as from a call without a sheet.
constexpr LRESULT kNotHandedOut = -1;

} // namespace

LONG PropertySheet::Answer(PROPSHEETUI_INFO& info, LPARAM parameter) noexcept
{
    return Guarded(false, [&] { return Dispatch(info, parameter); }) ? 1 : -1;
}

bool PropertySheet::Dispatch(PROPSHEETUI_INFO& info, LPARAM parameter)
{
    // Comes before the lookup, since UserData holds no context until Init has stored it.
    if (info.Reason == PROPSHEETUI_REASON_INIT)
        return Init(info);
    PrinterContext* context = PrinterContextOf(info.UserData);
    if (!context)
        return false;

    // A sheet may have been open for long, and the printer changed meanwhile.
    context->Printer.Forget();
    if (info.Reason == PROPSHEETUI_REASON_GET_INFO_HEADER && parameter) {
        FillInfoHeader(*reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter));
    } else if (info.Reason == PROPSHEETUI_REASON_SET_RESULT && parameter) {
        const LRESULT result = reinterpret_cast<const SETRESULT_INFO*>(parameter)->Result;
        // Confirm runs only for CPSUI_OK; a cancelled sheet passes its result on unchanged. If
        // Confirm fails, the result becomes -1 and Answer returns -1 too.
        const bool handedOut = result != CPSUI_OK || Confirm(*context);
        info.Result = handedOut ? result : kNotHandedOut;
        return handedOut;
    } else if (info.Reason == PROPSHEETUI_REASON_DESTROY) {
        // Deletes the context at the end of this block, so End still works with a live one.
        const std::unique_ptr<PrinterContext> owner(context);
        info.UserData = 0;
        End(*context);
    } else {
        return false;
    }
    return true;
}

bool PropertySheet::Init(PROPSHEETUI_INFO& info)
{
    auto context = CreatePrinterContext(printer_, devMode_);
    if (!context || !info.pfnComPropSheet)
        return false;
    context->ComPropSheetFn = info.pfnComPropSheet;
    context->ComPropSheetHandle = info.hComPropSheet;
    if (!AddPages(*context))
        return false;
    // Ownership passes to the library only once the pages are added; on the earlier returns the
    // unique_ptr deletes the context.
    info.UserData = reinterpret_cast<ULONG_PTR>(context.release());
    info.Result = CPSUI_CANCEL;
    return true;
}

void PropertySheet::FillInfoHeader(PROPSHEETUI_INFO_HEADER& header) const
{
    header.Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
    header.pTitle = printerName_;
    header.hInst = ModuleHandle();
    header.IconID = IDI_CPSUI_POSTSCRIPT;
}

LONG AnswerSheetCallback(CPSUICBPARAM* call, void (*handler)(PrinterContext&, const CPSUICBPARAM&)) noexcept
{
    return Guarded(CPSUICB_ACTION_NONE, [=]() -> LONG {
        PrinterContext* context = call ? PrinterContextOf(call->UserData) : nullptr;
        if (!context || !context->MayChange)
            return CPSUICB_ACTION_NONE;
        // Runs before the reason is judged, so on Apply the handler has done its work when the
        // items are reported as applied.
        if (handler)
            handler(*context, *call);
        if (call->Reason == CPSUICB_REASON_APPLYNOW) {
            call->Result = CPSUI_OK;
            return CPSUICB_ACTION_ITEMS_APPLIED;
        }
        return call->Reason == CPSUICB_REASON_ITEMS_REVERTED ? CPSUICB_ACTION_OPTIF_CHANGED : CPSUICB_ACTION_NONE;
    });
}
