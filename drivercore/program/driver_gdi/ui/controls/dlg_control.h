// A control of a dialog. One that the template lacks takes every call without effect.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class DlgControl {
public:
    DlgControl() = default;
    DlgControl(HWND parent, int id) { Attach(id, parent); }

    bool Attach(int id, HWND parent);

    explicit operator bool() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    HWND Parent() const { return parent_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::wstring Text() const;
    void SetText(const std::wstring& text) const;

    // BST_INDETERMINATE without a window.
    UINT GetCheck() const;
    bool IsChecked() const { return GetCheck() == BST_CHECKED; }
    void SetCheck(bool checked) const;

    void Enable(bool enabled) const;
    void Show(bool shown) const;
    // Shows and enables the control, or hides and disables it.
    void Offer(bool offered) const;

    // SS_LEFT, SS_CENTER or SS_RIGHT.
    void SetStaticAlign(LONG_PTR alignment) const;

    // In the parent's client coordinates.
    std::optional<RECT> Placement() const;

private:
    HWND window_ = nullptr;
    HWND parent_ = nullptr;
};

std::wstring WindowText(HWND window);

// Makes Tab and the access keys reach the window's children from its parent.
void MakeControlParent(HWND window);

// Has the parent paint the control's place again.
void InvalidateControlRect(const DlgControl& control, bool erase = false);

bool MoveControlToPlacementOf(const DlgControl& target, const DlgControl& source);
void MoveControlBy(const DlgControl& control, int downPixels);
