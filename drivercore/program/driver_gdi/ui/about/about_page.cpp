/*
 * Adds a property page to the device sheet and fills its lines once, when the page's dialog is
 * created. AddAboutPage leaves the context's address in the page for AboutPageProc, so the context
 * must still exist by then.
 */
#include "ui/about/about_page.h"

#include "core/base/guard.h"
#include "resource_module/dialogs/about_page.h"
#include "ui/about/about_texts.h"

namespace {

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    return Guarded(FALSE, [=] {
        // At WM_INITDIALOG a page's lParam points to its PROPSHEETPAGEW, whose own lParam is the
        // context.
        const PrinterContext* context = PrinterContextOf(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
        if (!context)
            return FALSE;
        FillAboutLines(*context, page);
        return TRUE;
    });
}

} // namespace

bool AddAboutPage(PrinterContext& context)
{
    PROPSHEETPAGEW_V4 page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USETITLE;
    page.hInstance = context.ResourceModule.get();
    page.pszTemplate = ABOUT_PAGE_TEMPLATE;
    page.pszTitle = L"About";
    page.pfnDlgProc = AboutPageProc;
    page.lParam = reinterpret_cast<LPARAM>(&context);
    return context.ComPropSheetFn(context.ComPropSheetHandle, CPSFUNC_ADD_PROPSHEETPAGEW,
                                  reinterpret_cast<LPARAM>(&page), 0) != 0;
}
