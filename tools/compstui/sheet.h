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
    DWORD Result() const { return static_cast<DWORD>(callers_.front().Info.Result); }

private:
    struct Caller {
        PFNPROPSHEETUI Function;
        PROPSHEETUI_INFO Info;
        bool Initialised = false;

        bool Call(WORD reason, LPARAM parameter);
        bool Init() { return Initialised = Call(PROPSHEETUI_REASON_INIT, Info.lParamInit); }
    };

    Caller& AddCaller(PFNPROPSHEETUI function, LPARAM parameter);
    static LONG_PTR CALLBACK ComPropSheet(HANDLE sheet, UINT function, LPARAM first, LPARAM second);
    HANDLE AddPage(const PROPSHEETPAGEW& definition, ULONG_PTR userData = 0);
    HANDLE AddDescription(const COMPROPSHEETUI& source, DWORD* pageCountOrError);

    LONG Show(HWND owner);
    std::wstring Title(const PROPSHEETUI_INFO_HEADER& header) const;
    bool OnApply(const Page& page, bool closing);

    void SetResult(HANDLE source, LRESULT result);

    // Each was added by the one before it, as the spooler's function adds the driver's.
    std::list<Caller> callers_;
    std::list<Description> descriptions_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t hostPageCount_ = 0;
    bool confirmed_ = false;
};
