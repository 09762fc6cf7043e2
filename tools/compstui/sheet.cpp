/*
 * Runs a property sheet whose pages are supplied by callback functions. Run has the first caller
 * initialise, and callers come back through ComPropSheet to add pages, descriptions or further
 * callers. Show then wraps the pages for PropertySheetW, and OnApply passes on the results while
 * the frame is open. Results and the closing DESTROY calls go through callers_ from the last added
 * to the first. The addresses of pages, descriptions and callers serve as handles, so nothing may
 * move them before Run is over.
 */
#include "tools/compstui/sheet.h"

#include "tools/compstui/options_page.h"

#include <commctrl.h>

#include <algorithm>
#include <ranges>

namespace {

// Makes up for where Wine's frame differs from Windows's.
LRESULT CALLBACK FrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == PSM_PRESSBUTTON && wParam == PSBTN_APPLYNOW)
        return PropSheet_Apply(frame);

    const LRESULT answer = DefSubclassProc(frame, message, wParam, lParam);
    if (message == WM_ACTIVATE)
        SendMessageW(PropSheet_GetCurrentPageHwnd(frame), message, wParam, lParam);
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(frame, FrameProcedure, 0);
    return answer;
}

// The frame's callback has no parameter to bring it.
thread_local const wchar_t* openingTitle = nullptr;

// PropertySheetW calls this on the thread that called it, so it finds the title that Show left in
// openingTitle.
int CALLBACK OnFrameEvent(HWND frame, UINT event, LPARAM)
{
    if (event == PSCB_INITIALIZED) {
        // Wine would set the title only after the first page has been initialised.
        SetWindowTextW(frame, openingTitle);
        SetWindowSubclass(frame, FrameProcedure, 0, 0);
    }
    return 0;
}

PROPSHEETPAGEW DefinitionOf(const DLGPAGE& page, HINSTANCE caller)
{
    PROPSHEETPAGEW definition{};
    definition.dwSize = sizeof definition;
    definition.dwFlags = page.pTabName ? PSP_USETITLE : PSP_DEFAULT;
    definition.hInstance = caller;
    definition.pszTemplate = MAKEINTRESOURCEW(page.DlgTemplateID);
    definition.pszTitle = page.pTabName;
    definition.pfnDlgProc = page.DlgProc;
    return definition;
}

} // namespace

Sheet::Sheet(PFNPROPSHEETUI function, LPARAM parameter)
{
    AddCaller(function, parameter);
}

Sheet::Caller& Sheet::AddCaller(PFNPROPSHEETUI function, LPARAM parameter)
{
    const PROPSHEETUI_INFO info{
        sizeof info, PROPSHEETUI_INFO_VERSION, PSUIINFO_UNICODE, 0, this, ComPropSheet, parameter, 0, 0};
    // Init may add more callers while a reference to this one is in use, so callers_ has to keep
    // references valid as it grows.
    return callers_.emplace_back(Caller{function, info});
}

LONG Sheet::Run(HWND owner, const PROPSHEETPAGEW* hostPage)
{
    if (hostPage)
        AddPage(*hostPage);
    // Counted before the callers add theirs, so that CPSFUNC_GET_PAGECOUNT and the check in Show
    // leave the host's page out.
    hostPageCount_ = pages_.size();

    const LONG outcome = callers_.front().Init() ? Show(owner) : ERR_CPSUI_GETLASTERROR;
    // Show returns CPSUI_CANCEL only once it has found pages, so back() has one to give.
    if (outcome == CPSUI_CANCEL)
        SetResult(pages_.back().get(), CPSUI_CANCEL);
    for (Caller& caller : callers_ | std::views::reverse)
        caller.Call(PROPSHEETUI_REASON_DESTROY, caller.Initialised);
    return outcome;
}

LONG_PTR CALLBACK Sheet::ComPropSheet(HANDLE handle, UINT function, LPARAM first, LPARAM second)
{
    Sheet& sheet = *static_cast<Sheet*>(handle);
    switch (function) {
    case CPSFUNC_ADD_PROPSHEETPAGEW:
        return reinterpret_cast<LONG_PTR>(sheet.AddPage(*reinterpret_cast<const PROPSHEETPAGEW*>(first)));
    case CPSFUNC_ADD_PCOMPROPSHEETUIW:
        return reinterpret_cast<LONG_PTR>(
            sheet.AddDescription(*reinterpret_cast<const COMPROPSHEETUI*>(first), reinterpret_cast<DWORD*>(second)));
    case CPSFUNC_ADD_PFNPROPSHEETUIW: {
        Caller& caller = sheet.AddCaller(reinterpret_cast<PFNPROPSHEETUI>(first), second);
        // A caller that fails to initialise stays in callers_ and still gets its DESTROY call in
        // Run.
        return caller.Init() ? reinterpret_cast<LONG_PTR>(&caller) : 0;
    }
    case CPSFUNC_GET_PAGECOUNT:
        return static_cast<LONG_PTR>(sheet.pages_.size() - sheet.hostPageCount_);
    default:
        return 0;
    }
}

HANDLE Sheet::AddPage(const PROPSHEETPAGEW& definition, ULONG_PTR userData)
{
    return pages_.emplace_back(std::make_unique<Page>(definition, userData)).get();
}

HANDLE Sheet::AddDescription(const COMPROPSHEETUI& source, DWORD* pageCountOrError)
{
    const Description checked(source);
    const auto fault = checked.Fault();
    // Carries the fault's code on failure, otherwise the number of pages: 1 for the standard page,
    // or cDlgPage, say 3, for the caller's own.
    if (pageCountOrError)
        *pageCountOrError = fault.value_or(checked.HasStandardPage() ? 1 : source.cDlgPage);
    if (fault)
        return nullptr;

    // OptionsPage refers to this stored copy, because checked ends with the call.
    Description& description = descriptions_.emplace_back(checked);
    if (description.HasStandardPage())
        pages_.push_back(std::make_unique<OptionsPage>(description));
    for (const DLGPAGE& page : description.OwnPages())
        AddPage(DefinitionOf(page, source.hInstCaller), source.UserData);
    return &description;
}

LONG Sheet::Show(HWND owner)
{
    if (pages_.size() == hostPageCount_)
        return ERR_CPSUI_NO_PROPSHEETPAGE;
    PROPSHEETUI_INFO_HEADER header{};
    header.cbSize = sizeof header;
    header.hWndParent = owner;
    if (!callers_.back().Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header)))
        return ERR_CPSUI_GETLASTERROR;

    std::vector<PROPSHEETPAGEW> definitions;
    definitions.reserve(pages_.size());
    for (const auto& page : pages_)
        definitions.push_back(page->Attach(std::bind_front(&Sheet::OnApply, this)));
    // Both frame and openingTitle point into this string, so it has to live until PropertySheetW
    // returns.
    const std::wstring title = Title(header);

    PROPSHEETHEADERW frame{};
    frame.dwSize = sizeof frame;
    frame.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOCONTEXTHELP |
                    (header.Flags & PSUIHDRF_NOAPPLYNOW ? PSH_NOAPPLYNOW : 0);
    frame.hwndParent = header.hWndParent;
    frame.hInstance = header.hInst;
    frame.pszCaption = openingTitle = title.c_str();
    frame.nPages = static_cast<UINT>(definitions.size());
    frame.ppsp = definitions.data();
    frame.pfnCallback = OnFrameEvent;

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (PropertySheetW(&frame) < 0)
        return ERR_CPSUI_GETLASTERROR;
    return confirmed_ ? CPSUI_OK : CPSUI_CANCEL;
}

std::wstring Sheet::Title(const PROPSHEETUI_INFO_HEADER& header) const
{
    std::wstring title = L"Printer";
    // A null pTitle fails this test too, so the title falls to the first description's item name.
    // LP-420 becomes LP-420 Properties when PSUIHDRF_PROPTITLE is set.
    if (!IS_INTRESOURCE(header.pTitle))
        title = header.pTitle;
    else if (!descriptions_.empty())
        title = descriptions_.front().Text(descriptions_.front()->pOptItemName);
    return header.Flags & PSUIHDRF_PROPTITLE ? title + L" Properties" : title;
}

bool Sheet::OnApply(const Page& page, bool closing)
{
    // The pages that have been shown are asked in turn, and the caller hears of it once, after the last.
    const auto reversed = pages_ | std::views::reverse;
    // If pages 1, 2 and 4 have been shown, the calls for 1 and 2 end here and that for 4 goes on.
    // The search always finds a page, since the one that calls has a window.
    if (std::ranges::find_if(reversed, &Page::Window)->get() != &page)
        return true;

    if (descriptions_.empty())
        SetResult(pages_.back().get(), CPSUI_OK);
    for (Description& description : descriptions_) {
        CPSUICBPARAM parameter = description.CallbackParameter(CPSUICB_REASON_APPLYNOW, page.Window());
        // False keeps the sheet open; the descriptions after this one are not asked.
        if (description.CallBack(parameter) == CPSUICB_ACTION_NO_APPLY_EXIT)
            return false;
        SetResult(&description, static_cast<LRESULT>(parameter.Result));
    }
    // Apply passes false and OK true, so Apply followed by Cancel still makes Show return
    // CPSUI_CANCEL.
    confirmed_ = closing;
    return true;
}

bool Sheet::Caller::Call(WORD reason, LPARAM parameter)
{
    Info.Reason = reason;
    return Function(&Info, parameter) > 0;
}

void Sheet::SetResult(HANDLE source, LRESULT result)
{
    SETRESULT_INFO info{sizeof info, 0, source, result};
    for (Caller& caller : callers_ | std::views::reverse) {
        caller.Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&info));
        // This caller's own Result is what the next one is told, with this caller as the source.
        // If A added B, B hears of the page's result and A of B's.
        info = {sizeof info, 0, &caller, static_cast<LRESULT>(caller.Info.Result)};
    }
}
