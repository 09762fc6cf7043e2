// One property sheet, from the caller's PROPSHEETUI_REASON_INIT to its PROPSHEETUI_REASON_DESTROY.
#pragma once

#include "tools/compstui/description.h"
#include "tools/compstui/page.h"

#include <list>
#include <memory>
#include <vector>

class Sheet {
public:
    Sheet(PFNPROPSHEETUI function, LPARAM parameter);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // CPSUI_OK, CPSUI_CANCEL or one of the ERR_CPSUI_ codes.
    LONG Run(HWND owner, const PROPSHEETPAGEW* hostPage);

    // What the caller's function has left as its result.
    DWORD Result() const { return static_cast<DWORD>(info_.Result); }

private:
    static LONG_PTR CALLBACK ComPropSheet(HANDLE sheet, UINT function, LPARAM first, LPARAM second);
    HANDLE AddPage(const PROPSHEETPAGEW& definition, ULONG_PTR userData = 0);
    HANDLE AddDescription(const COMPROPSHEETUI& source, DWORD* pageCountOrError);

    LONG Show(HWND owner);
    std::wstring Title(const PROPSHEETUI_INFO_HEADER& header) const;
    bool OnApply(const Page& page, bool closing);

    LONG CallFunction(WORD reason, LPARAM parameter);
    void SetResult(HANDLE source, LRESULT result);

    PFNPROPSHEETUI function_;
    PROPSHEETUI_INFO info_{};
    std::list<Description> descriptions_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t hostPageCount_ = 0;
    bool confirmed_ = false;
};
