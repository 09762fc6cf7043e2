/*
 * Finds the functions of compstui.dll at run time, so that a missing library or export becomes an
 * ordinary failure result, -1 or null.
 */
#include "ui/property_sheet/library.h"

namespace {
constexpr wchar_t kLibraryName[] = L"compstui.dll";
} // namespace

LONG CallCommonPropertySheetUI(HWND owner, PFNPROPSHEETUI sheetFunction, LPARAM header)
{
    // Held until the function returns, so the library stays loaded while the sheet is shown.
    const UniqueModule library(LoadLibraryW(kLibraryName));
    const auto show =
        library ? FindExport<decltype(CommonPropertySheetUIW)>(library.get(), "CommonPropertySheetUIW") : nullptr;
    // Stands as the result unless the library writes another.
    DWORD result = CPSUI_CANCEL;
    if (!show || show(owner, sheetFunction, header, &result) < 0)
        return -1;
    return static_cast<LONG>(result);
}

PrinterContext* PrinterContextOfPage(HWND page)
{
    // Whoever shows the sheet holds the library for as long as its pages exist.
    const HMODULE library = GetModuleHandleW(kLibraryName);
    const auto userDataOf = library ? FindExport<decltype(GetCPSUIUserData)>(library, "GetCPSUIUserData") : nullptr;
    return userDataOf ? PrinterContextOf(userDataOf(page)) : nullptr;
}
