/*
 * Stands between a property sheet and a page's own dialog procedure. Attach gives the sheet a copy
 * of the definition that leads to Procedure and carries this object in lParam. At WM_INITDIALOG
 * Procedure ties the window to the Page, and later messages find it by that window and go on to
 * OnMessage. PSN_APPLY goes through OnApply, where the page may refuse before the handler is
 * asked.
 */
#include "tools/compstui/page.h"

#include <algorithm>
#include <cstring>

namespace {

// A property, because the window's user words belong to the page's own procedure.
constexpr wchar_t kPageProperty[] = L"CommonPropertySheetPage";

} // namespace

Page::Page(const PROPSHEETPAGEW& definition, ULONG_PTR userData) : userData_(userData)
{
    // The structure has grown over the years, so the caller's may be shorter or longer.
    const DWORD size = std::min<DWORD>(definition.dwSize, sizeof definition_);
    std::memcpy(&definition_, &definition, size);
    definition_.dwSize = size;
}

Page* Page::Of(HWND window)
{
    return static_cast<Page*>(GetPropW(window, kPageProperty));
}

PROPSHEETPAGEW Page::Attach(ApplyHandler onApply)
{
    onApply_ = std::move(onApply);
    PROPSHEETPAGEW wrapped = definition_;
    wrapped.dwSize = sizeof wrapped;
    wrapped.pfnDlgProc = Procedure;
    wrapped.lParam = reinterpret_cast<LPARAM>(this);
    return wrapped;
}

INT_PTR Page::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return definition_.pfnDlgProc ? definition_.pfnDlgProc(window_, message, wParam, lParam) : FALSE;
}

INT_PTR Page::OnApply(WPARAM wParam, LPARAM lParam)
{
    const bool refused = OnMessage(WM_NOTIFY, wParam, lParam) && GetWindowLongPtrW(window_, DWLP_MSGRESULT) != 0;
    if (!refused) {
        const bool applied = onApply_(*this, reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam != 0);
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, applied ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
    }
    return TRUE;
}

INT_PTR CALLBACK Page::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* page = reinterpret_cast<Page*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
        page->window_ = window;
        SetPropW(window, kPageProperty, page);
        // The page's own procedure expects the definition its caller made, with the caller's
        // lParam, not the wrapped one.
        lParam = reinterpret_cast<LPARAM>(&page->definition_);
    }
    Page* page = Of(window);
    // Messages that come before WM_INITDIALOG, such as WM_SETFONT, have no page yet.
    if (!page)
        return FALSE;
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY))
        return page->OnApply(wParam, lParam);

    const INT_PTR answer = page->OnMessage(message, wParam, lParam);
    // Done after OnMessage, so that the page still has its window for its last message.
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kPageProperty);
        page->window_ = nullptr;
    }
    return answer;
}
