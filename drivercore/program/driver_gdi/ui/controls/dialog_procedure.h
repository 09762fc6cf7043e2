// What every dialog procedure does first: find the dialog's object, and keep exceptions away from Windows.
#pragma once

#include "core/base/guard.h"

#include <windows.h>

#include <functional>

struct DialogMessage {
    HWND Window;
    UINT Id;
    WPARAM WParam;
    LPARAM LParam;

    // Of WM_COMMAND.
    int ControlId() const { return LOWORD(WParam); }
    int NotificationCode() const { return HIWORD(WParam); }

    // Of WM_NOTIFY.
    template <class Structure = NMHDR>
    const Structure& Notification() const
    {
        return *reinterpret_cast<const Structure*>(LParam);
    }
};

// Null before WM_INITDIALOG.
template <class Object>
Object* DialogObject(HWND dialog)
{
    return reinterpret_cast<Object*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
}

// Keeps the object that comes with WM_INITDIALOG and answers handler(object, message) from then on. The answer is
// FALSE without an object and after an exception.
template <class Object, class Handler = decltype(&Object::OnMessage)>
INT_PTR DispatchDialogMessage(const DialogMessage& message, Handler handler = &Object::OnMessage) noexcept
{
    if (message.Id == WM_INITDIALOG)
        SetWindowLongPtrW(message.Window, GWLP_USERDATA, message.LParam);
    auto* const object = DialogObject<Object>(message.Window);
    if (!object)
        return FALSE;
    return Guarded(FALSE, [&]() -> INT_PTR { return std::invoke(handler, *object, message); });
}
