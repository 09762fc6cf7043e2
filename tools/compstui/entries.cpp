/*
 * Runs a Sheet for the caller's function, with the page last given to SetHostPage in front, and
 * finds the user data of a page by its window.
 */
#include "core/base/guard.h"
#include "tools/compstui/sheet.h"
#include "tools/compstui/stand_in.h"

namespace {

// Only the pointer is kept, so the page must last until the sheets that use it have run.
const PROPSHEETPAGEW* hostPage = nullptr;

} // namespace

void WINAPI SetHostPage(const PROPSHEETPAGEW* page)
{
    hostPage = page;
}

LONG APIENTRY CommonPropertySheetUIW(HWND owner, PFNPROPSHEETUI function, LPARAM parameter, LPDWORD result)
{
    return Guarded(LONG{ERR_CPSUI_ALLOCMEM_FAILED}, [&] {
        Sheet sheet(function, parameter);
        const LONG outcome = sheet.Run(owner, hostPage);
        if (result)
            *result = sheet.Result();
        return outcome;
    });
}

ULONG_PTR APIENTRY GetCPSUIUserData(HWND window)
{
    const Page* page = Page::Of(window);
    return page ? page->UserData() : 0;
}
