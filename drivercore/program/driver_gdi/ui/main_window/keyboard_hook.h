// The main settings window is modeless inside the property sheet's message loop, which knows nothing of it. A message
// hook gives it a dialog's keyboard handling, and Ctrl+Tab between its sheets.
#pragma once

#include "core/base/handles.h"
#include "ui/main_window/sheet_tab_control.h"

class KeyboardHook {
public:
    explicit KeyboardHook(const SheetTabControl& tabs) : tabs_(tabs) {}
    ~KeyboardHook() { Remove(); }

    void Install(HWND mainWindow);
    void Remove();

    // Keys are left alone while the window is inactive or one of its menus is open.
    void SetActive(bool active);
    void SetMenuLoop(bool open) { menuLoop_ = open; }

private:
    static LRESULT CALLBACK MainDlgMessageHook(int code, WPARAM removal, LPARAM message);

    bool TakesKey(MSG& message) const;

    const SheetTabControl& tabs_;
    HWND window_ = nullptr;
    UniqueOf<HHOOK, UnhookWindowsHookEx> hook_;
    bool menuLoop_ = false;
};
