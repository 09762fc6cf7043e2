/*
 * Keeps a list of sheets parallel to the tabs of a tab control and switches between them. Init
 * must run first, because it attaches the control and measures the area in which PlaceSheet puts
 * each sheet. PlaceSheet shows nothing: a sheet appears only through SelectSheet, which
 * SelectNeighbour also uses.
 */
#include "ui/main_window/sheet_tab_control.h"

#include "ui/controls/drawing.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace {

// At 96 dpi. The display area is measured before there are tabs.
constexpr int kTabRowPixels = 18;

} // namespace

void SheetTabControl::Init(int id, HWND mainWindow)
{
    tabs_.Attach(id, mainWindow);
    MakeControlParent(Window());
    SetWindowLongPtrW(Window(), GWL_STYLE, GetWindowLongPtrW(Window(), GWL_STYLE) | TCS_FOCUSNEVER);
    GetClientRect(Window(), &displayArea_);
    tabs_.Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&displayArea_));
}

void SheetTabControl::PlaceSheet(std::wstring title, HWND sheet, int defaultsButtonId)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    tabs_.Send(TCM_INSERTITEMW, sheets_.size(), reinterpret_cast<LPARAM>(&item));
    // Stored even when the sheet is null, so that positions in sheets_ keep matching the tab
    // indexes.
    sheets_.push_back({sheet, defaultsButtonId});
    if (!sheet)
        return;

    EnableThemeDialogTexture(sheet, ETDT_ENABLETAB);
    const int top = displayArea_.top + ScaleToDpi(kTabRowPixels, GetLogPixelsY(Window()));
    MoveWindow(sheet, displayArea_.left, top, displayArea_.right - displayArea_.left, displayArea_.bottom - top, FALSE);
}

int SheetTabControl::Selection() const
{
    return static_cast<int>(tabs_.Send(TCM_GETCURSEL));
}

HWND SheetTabControl::SelectedSheet() const
{
    // Without a selection the index is -1, which becomes a huge unsigned number and fails the
    // bounds check.
    const auto index = static_cast<std::size_t>(Selection());
    return index < sheets_.size() ? sheets_[index].Window : nullptr;
}

void SheetTabControl::SelectSheet(int index) const
{
    if (index < 0 || index >= std::ssize(sheets_))
        return;
    tabs_.Send(TCM_SETCURSEL, index);
    const auto [selected, defaultsButtonId] = sheets_[index];
    // A disabled window cannot give its controls the focus, so this comes before the move. The
    // search below starts at the last control in tab order and so wraps round to the first.
    EnableWindow(selected, TRUE);
    ShowWindow(selected, SW_SHOW);
    // The focus moves on while the earlier sheet still takes input, so that an edit there is committed.
    if (const HWND first = GetNextDlgTabItem(selected, GetDlgItem(selected, defaultsButtonId), FALSE))
        SendMessageW(tabs_.Parent(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    for (const Sheet& sheet : sheets_) {
        if (sheet.Window != selected) {
            ShowWindow(sheet.Window, SW_HIDE);
            EnableWindow(sheet.Window, FALSE);
        }
    }
}

void SheetTabControl::SelectNeighbour(bool backwards) const
{
    const auto count = static_cast<int>(sheets_.size());
    // Adding count keeps the sum from going negative: with four tabs, going back from 0 gives (0 +
    // 4 - 1) % 4 = 3.
    if (count > 0)
        SelectSheet((Selection() + count + (backwards ? -1 : 1)) % count);
}
