// A window or a control as the user sees and works it. An action returns when the windows have dealt with it, which
// includes opening a dialog. One that a user could not take, as on a hidden or disabled control, throws
// std::runtime_error.
#pragma once

#include "tools/automation/picture.h"
#include "tools/automation/ui_thread.h"

#include <optional>
#include <string>
#include <vector>

class Window {
public:
    Window(UiThread& thread, HWND handle) : thread_(&thread), handle_(handle) {}

    HWND Handle() const { return handle_; }
    int Id() const { return GetDlgCtrlID(handle_); }
    bool operator==(const Window&) const = default;

    // Controls are found at any depth. Of several with one id, a visible one is preferred.
    std::vector<Window> Controls() const;
    std::optional<Window> FindItem(int id) const;
    Window Item(int id) const;
    // The visible control with that text, not counting the ampersand of an access key; and the one after such a label.
    std::optional<Window> FindNamed(std::wstring_view text) const;
    Window Named(std::wstring_view text) const;
    Window Labelled(std::wstring_view label) const { return Named(label).Next(); }
    Window Next() const { return {*thread_, GetWindow(handle_, GW_HWNDNEXT)}; }
    Window TabControl() const;

    bool Exists() const { return IsWindow(handle_); }
    bool IsVisible() const { return IsWindowVisible(handle_); }
    bool IsEnabled() const { return IsWindowEnabled(handle_); }
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    bool IsOfClass(const wchar_t* name) const;
    std::wstring Text() const;
    // In screen coordinates.
    RECT Area() const;
    // Of a drop-down list or a tab control.
    std::vector<std::wstring> Entries() const;
    int Selection() const;

    Picture Capture() const;
    void SaveScreenshot(const std::filesystem::path& file) const { SavePng(Capture(), file); }

    void Click() const;
    // At a point of the client area.
    void Click(POINT point) const;
    // Clicks a check box unless it is in that state.
    void Check(bool checked = true) const;
    // Moves the focus here as the Tab key would.
    void Focus() const;
    // Types over the text of an edit and leaves the focus in it.
    void Type(std::wstring_view text) const;
    // Clicks the upper arrow of an up-down control that often, or the lower one for a negative count.
    void Spin(int steps) const;
    // Picks an entry of a drop-down list, or clicks a tab.
    void Select(int index) const;
    void Select(std::wstring_view entry) const;
    // As the button in the title bar does.
    void Close() const;

    // For what only a message can ask.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    void RequireUsable() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    UiThread* thread_;
    HWND handle_;
};

// The top-level windows of the thread that a user can see, from front to back.
std::vector<Window> VisibleWindows(UiThread& thread);
