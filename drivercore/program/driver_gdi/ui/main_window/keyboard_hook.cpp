#include "ui/main_window/keyboard_hook.h"

#include "core/base/guard.h"

namespace {

// That of the main settings window that is the active window.
const KeyboardHook* activeHook = nullptr;

bool IsKeyDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

void KeyboardHook::Install(HWND mainWindow)
{
    window_ = mainWindow;
    hook_.reset(SetWindowsHookExW(WH_GETMESSAGE, MainDlgMessageHook, nullptr, GetCurrentThreadId()));
}

void KeyboardHook::Remove()
{
    SetActive(false);
    hook_.reset();
}

void KeyboardHook::SetActive(bool active)
{
    if (active)
        activeHook = this;
    else if (activeHook == this)
        activeHook = nullptr;
}

LRESULT CALLBACK KeyboardHook::MainDlgMessageHook(int code, WPARAM removal, LPARAM message)
{
    if (code >= 0 && removal == PM_REMOVE && activeHook) {
        MSG& taken = *reinterpret_cast<MSG*>(message);
        if (Guarded(false, [&] { return activeHook->TakesKey(taken); })) {
            taken.message = WM_NULL;
            taken.wParam = 0;
            taken.lParam = 0;
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

bool KeyboardHook::TakesKey(MSG& message) const
{
    if (menuLoop_ || message.message < WM_KEYDOWN || message.message > WM_UNICHAR)
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && IsKeyDown(VK_CONTROL)) {
        tabs_.SelectNeighbour(IsKeyDown(VK_SHIFT));
        return true;
    }
    // The sheets are control parents, so the main window's handling reaches them. A sheet's own would keep Tab, Enter
    // and Escape from the window's buttons.
    return IsDialogMessageW(window_, &message);
}
