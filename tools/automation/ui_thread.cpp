/*
 * Lets another thread run work on the thread that owns the windows and learn when that thread is
 * idle. Requests are posted to a message-only window, so whichever message loop the thread is in,
 * a modal dialog's included, dispatches them to Procedure, which sets answered_ when done. The
 * asking thread waits for that event or for finished_. One request has to be answered before the
 * next is made, as they share the one event.
 */
#include "tools/automation/ui_thread.h"

#include <cstdio>
#include <stdexcept>

namespace {

constexpr UINT kCallMessage = WM_APP;
constexpr UINT kSettleMessage = WM_APP + 1;
constexpr UINT_PTR kIdleTimer = 1;

// Generous, since it only ever runs out for a thread that hangs.
constexpr DWORD kAnswerTimeoutMs = 90'000;

} // namespace

UiThread::UiThread()
    : id_(GetCurrentThreadId()), answered_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      finished_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      mailbox_(CreateWindowW(L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
{
    if (!answered_ || !finished_ || !mailbox_)
        throw std::runtime_error("could not create a window; is there a display?");
    // The object comes first, because the procedure looks it up here.
    SetWindowLongPtrW(mailbox_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(mailbox_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

void UiThread::Finish()
{
    // This event is created with manual reset and nothing resets it, so later waits see the finish
    // as well.
    SetEvent(finished_.get());
}

bool UiThread::FinishesWithin(std::chrono::milliseconds time) const
{
    return WaitForSingleObject(finished_.get(), static_cast<DWORD>(time.count())) == WAIT_OBJECT_0;
}

void UiThread::Settle()
{
    Ask(kSettleMessage, nullptr);
}

void UiThread::Call(const std::function<void()>& action)
{
    if (!Ask(kCallMessage, &action))
        throw std::runtime_error("the windows have closed already");
}

bool UiThread::Ask(UINT message, const void* argument)
{
    PostMessageW(mailbox_.get(), message, 0, reinterpret_cast<LPARAM>(argument));
    const HANDLE events[] = {answered_.get(), finished_.get()};
    const DWORD outcome = WaitForMultipleObjects(2, events, FALSE, kAnswerTimeoutMs);
    if (outcome == WAIT_TIMEOUT)
        AbandonHungProcess("the windows' thread hangs, or never stops painting");
    // If both events are set, the lower index wins, so an answer counts even when the thread has
    // finished since.
    return outcome == WAIT_OBJECT_0;
}

LRESULT CALLBACK UiThread::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kSettleMessage:
        // A timer's message is only made up when the queue holds nothing else.
        SetTimer(window, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
        // No answer yet; WM_TIMER gives it below.
        return 0;
    case WM_TIMER:
        KillTimer(window, kIdleTimer);
        break;
    case kCallMessage:
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        break;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
    SetEvent(reinterpret_cast<UiThread*>(GetWindowLongPtrW(window, GWLP_USERDATA))->answered_.get());
    return 0;
}

void AbandonHungProcess(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    // TerminateProcess does not flush the C streams, so this has to happen first.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}
