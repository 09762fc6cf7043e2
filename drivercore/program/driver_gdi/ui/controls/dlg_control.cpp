#include "ui/controls/dlg_control.h"

namespace {

void MoveControlTo(const DlgControl& control, const RECT& place)
{
    MoveWindow(control.Window(), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

} // namespace

bool DlgControl::Attach(int id, HWND parent)
{
    window_ = GetDlgItem(parent, id);
    parent_ = window_ ? parent : nullptr;
    return window_ != nullptr;
}

LRESULT DlgControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return window_ ? SendMessageW(window_, message, wParam, lParam) : 0;
}

std::wstring DlgControl::Text() const
{
    return WindowText(window_);
}

void DlgControl::SetText(const std::wstring& text) const
{
    SetWindowTextW(window_, text.c_str());
}

UINT DlgControl::GetCheck() const
{
    return window_ ? static_cast<UINT>(Send(BM_GETCHECK)) : BST_INDETERMINATE;
}

void DlgControl::SetCheck(bool checked) const
{
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void DlgControl::Enable(bool enabled) const
{
    EnableWindow(window_, enabled);
}

void DlgControl::Show(bool shown) const
{
    ShowWindow(window_, shown ? SW_SHOW : SW_HIDE);
}

void DlgControl::Offer(bool offered) const
{
    Show(offered);
    Enable(offered);
}

void DlgControl::SetStaticAlign(LONG_PTR alignment) const
{
    constexpr LONG_PTR kAlignmentBits = SS_CENTER | SS_RIGHT;
    SetWindowLongPtrW(window_, GWL_STYLE, (GetWindowLongPtrW(window_, GWL_STYLE) & ~kAlignmentBits) | alignment);
}

std::optional<RECT> DlgControl::Placement() const
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!window_ || !GetWindowPlacement(window_, &placement))
        return std::nullopt;
    return placement.rcNormalPosition;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void MakeControlParent(HWND window)
{
    SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

void InvalidateControlRect(const DlgControl& control, bool erase)
{
    if (const auto place = control.Placement())
        InvalidateRect(control.Parent(), &*place, erase);
}

bool MoveControlToPlacementOf(const DlgControl& target, const DlgControl& source)
{
    const auto place = source.Placement();
    if (place)
        MoveControlTo(target, *place);
    return place.has_value();
}

void MoveControlBy(const DlgControl& control, int downPixels)
{
    if (auto place = control.Placement()) {
        OffsetRect(&*place, 0, downPixels);
        MoveControlTo(control, *place);
    }
}
