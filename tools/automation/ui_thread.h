// The thread that shows the windows, as another thread sees it. Nothing here waits for ever.
#pragma once

#include "core/base/handles.h"

#include <chrono>
#include <functional>

class UiThread {
public:
    // Both are called on the thread itself.
    UiThread();
    void Finish();

    DWORD Id() const { return id_; }
    bool FinishesWithin(std::chrono::milliseconds time) const;

    // Waits until the thread has no message, input or painting left, or has finished.
    void Settle();

    // Runs a short action between two of the thread's messages. Throws when the thread has finished.
    void Call(const std::function<void()>& action);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Ask(UINT message, const void* argument);

    DWORD id_;
    UniqueHandle answered_;
    UniqueHandle finished_;
    UniqueOf<HWND, DestroyWindow> mailbox_;
};

// Ends the process, for a thread that no longer answers and so can neither be waited for nor left behind.
[[noreturn]] void AbandonHungProcess(const char* why);
