/*
 * Finds windows and controls and works them from another thread, with real mouse and keyboard
 * input where a user would use it. Messages reach the windows' thread through Send; a click first
 * checks that the control is visible, enabled and not covered. Window holds just a pointer to the
 * thread and a handle, so it can outlive what it refers to. Problems end in Fail, which throws
 * with the window's id and text.
 */
#include "tools/automation/window.h"

#include "core/base/strings.h"
#include "tools/automation/input.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kMaxTextLength = 1024;

BOOL CALLBACK CollectHandle(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// enumerate(callback, parameter) is one of the functions that list windows.
template <class Enumerate>
std::vector<Window> ListWindows(UiThread& thread, Enumerate enumerate)
{
    std::vector<HWND> handles;
    enumerate(CollectHandle, reinterpret_cast<LPARAM>(&handles));
    std::vector<Window> windows;
    windows.reserve(handles.size());
    for (const HWND handle : handles)
        windows.emplace_back(thread, handle);
    return windows;
}

template <class Predicate>
std::optional<Window> FindFirst(const std::vector<Window>& windows, Predicate predicate)
{
    const auto found = std::ranges::find_if(windows, predicate);
    return found == windows.end() ? std::nullopt : std::optional(*found);
}

POINT CentreOf(const RECT& area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

RECT ClientArea(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

} // namespace

std::vector<Window> VisibleWindows(UiThread& thread)
{
    auto windows = ListWindows(thread, std::bind_front(EnumThreadWindows, thread.Id()));
    std::erase_if(windows, [](const Window& window) {
        // A window without a client area offers nothing to work, and a tooltip could otherwise
        // stand in front of the window that a script waits for.
        const RECT inside = ClientArea(window.Handle());
        return !window.IsVisible() || IsRectEmpty(&inside) || window.IsOfClass(TOOLTIPS_CLASSW);
    });
    return windows;
}

std::vector<Window> Window::Controls() const
{
    return ListWindows(*thread_, std::bind_front(EnumChildWindows, handle_));
}

std::optional<Window> Window::FindItem(int id) const
{
    auto controls = Controls();
    // Stable, so that controls of equal visibility keep the order of enumeration; a hidden one is
    // still found when no visible one has the id.
    std::ranges::stable_partition(controls, &Window::IsVisible);
    return FindFirst(controls, [id](const Window& control) { return control.Id() == id; });
}

Window Window::Item(int id) const
{
    if (const auto item = FindItem(id))
        return *item;
    Fail("has no control " + std::to_string(id));
}

std::optional<Window> Window::FindNamed(std::wstring_view text) const
{
    return FindFirst(Controls(), [text](const Window& control) {
        std::wstring shown = control.Text();
        // "&Print" is found as "Print"; a doubled ampersand goes too, so "A && B" has to be asked
        // for with two spaces between the letters.
        std::erase(shown, L'&');
        return control.IsVisible() && shown == text;
    });
}

Window Window::Named(std::wstring_view text) const
{
    if (const auto control = FindNamed(text))
        return *control;
    Fail("does not show \"" + WideToAnsiAcp(text) + '"');
}

Window Window::TabControl() const
{
    if (const auto tabs = FindFirst(Controls(), [](const Window& each) { return each.IsOfClass(WC_TABCONTROLW); }))
        return *tabs;
    Fail("has no tabs");
}

bool Window::IsOfClass(const wchar_t* name) const
{
    wchar_t actual[kMaxTextLength] = {};
    GetClassNameW(handle_, actual, kMaxTextLength);
    return EqualsIgnoringCase(actual, name);
}

std::wstring Window::Text() const
{
    wchar_t text[kMaxTextLength] = {};
    // WM_GETTEXT returns the number of characters copied, at most 1023 here, as the terminator
    // takes one place.
    return {text, static_cast<std::size_t>(Send(WM_GETTEXT, kMaxTextLength, reinterpret_cast<LPARAM>(text)))};
}

RECT Window::Area() const
{
    RECT area{};
    GetWindowRect(handle_, &area);
    return area;
}

std::vector<std::wstring> Window::Entries() const
{
    const bool tabs = IsOfClass(WC_TABCONTROLW);
    std::vector<std::wstring> entries;
    for (LRESULT index = 0, count = Send(tabs ? TCM_GETITEMCOUNT : CB_GETCOUNT); index < count; ++index) {
        wchar_t text[kMaxTextLength] = {};
        TCITEMW tab{TCIF_TEXT, 0, 0, text, kMaxTextLength, 0, 0};
        if (tabs)
            Send(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&tab));
        else
            Send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

int Window::Selection() const
{
    // Both messages answer -1 when nothing is selected.
    return static_cast<int>(Send(IsOfClass(WC_TABCONTROLW) ? TCM_GETCURSEL : CB_GETCURSEL));
}

Picture Window::Capture() const
{
    // Wine draws the title bar of a program's first window as inactive.
    if (handle_ == GetForegroundWindow())
        Send(WM_NCACTIVATE, TRUE);
    Picture picture;
    // Waits for pending painting, which would otherwise be missing from the picture.
    thread_->Settle();
    thread_->Call([&] { picture = CapturePicture(handle_); });
    if (picture.Pixels.empty())
        Fail("cannot be captured");
    return picture;
}

void Window::Click() const
{
    Click(CentreOf(ClientArea(handle_)));
}

void Window::Click(POINT point) const
{
    RequireUsable();
    ClientToScreen(handle_, &point);
    HWND hit = nullptr;
    thread_->Call([&] { hit = WindowFromPoint(point); });
    // A hit on a child counts as a hit on the window, as with the edit field inside a combo box.
    if (hit != handle_ && !IsChild(handle_, hit))
        Fail("is covered by window " + std::to_string(GetDlgCtrlID(hit)));
    SendClick(*thread_, point);
}

void Window::Check(bool checked) const
{
    if (IsChecked() != checked)
        Click();
}

void Window::Focus() const
{
    RequireUsable();
    // Unlike SetFocus, this also lets the dialog update its default button; TRUE says that wParam
    // is a handle.
    PostMessageW(GetAncestor(handle_, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(handle_), TRUE);
    thread_->Settle();
}

void Window::Type(std::wstring_view text) const
{
    Focus();
    // 0 to -1 selects the whole text, so that the first character typed replaces it. With nothing
    // to type, the Delete key has to remove it.
    Send(EM_SETSEL, 0, -1);
    if (text.empty())
        SendKeys(*thread_, {VK_DELETE});
    else
        SendText(*thread_, text);
}

void Window::Spin(int steps) const
{
    const RECT area = ClientArea(handle_);
    // For an area 20 high, a positive count clicks at 5 and a negative one at 15, the middle of
    // either half.
    for (int step = 0; step < std::abs(steps); ++step)
        Click({area.right / 2, area.bottom * (steps > 0 ? 1 : 3) / 4});
}

void Window::Select(int index) const
{
    if (index < 0 || index >= std::ssize(Entries()))
        Fail("has no entry " + std::to_string(index));
    RECT entry{};
    if (IsOfClass(WC_TABCONTROLW)) {
        Send(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
        Click(CentreOf(entry));
        return;
    }

    // With the mouse, since the arrow keys would also choose every entry on the way.
    Click();
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    // The opened list is a window of its own, not a child of the combo box.
    Send(CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&parts));
    const Window list(*thread_, parts.hwndList);
    // Scrolled first, since an entry out of view has its rectangle outside the list, where the
    // click would miss.
    list.Send(LB_SETTOPINDEX, index);
    list.Send(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
    list.Click(CentreOf(entry));
}

void Window::Select(std::wstring_view entry) const
{
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end())
        Fail("does not offer \"" + WideToAnsiAcp(entry) + '"');
    Select(static_cast<int>(found - entries.begin()));
}

void Window::Close() const
{
    RequireUsable();
    // Posted, because closing may open a question; through Send, Call would not return until that
    // was answered.
    PostMessageW(handle_, WM_SYSCOMMAND, SC_CLOSE, 0);
    thread_->Settle();
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (!Exists())
        Fail("is gone");
    LRESULT answer = 0;
    thread_->Call([&] { answer = SendMessageW(handle_, message, wParam, lParam); });
    return answer;
}

void Window::RequireUsable() const
{
    if (!IsVisible())
        Fail(Exists() ? "is hidden" : "is gone");
    // IsWindowEnabled tells of the window's own state alone, so each parent is asked, up to the
    // desktop.
    for (HWND window = handle_; window != GetDesktopWindow(); window = GetAncestor(window, GA_PARENT)) {
        if (!IsWindowEnabled(window))
            Fail(window == handle_ ? "is disabled" : "lies in a disabled window");
    }
}

void Window::Fail(const std::string& problem) const
{
    // Text goes through Send, which calls Fail for a window that is gone; without this test the
    // two would call each other without end.
    const std::string text = Exists() ? WideToAnsiAcp(Text()) : "";
    throw std::runtime_error("window " + std::to_string(Id()) + " \"" + text + "\" " + problem);
}
